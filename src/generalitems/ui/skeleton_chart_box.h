#pragma once
// The chart of the 要素骨格曲線 page: the curve of the element the page shows.
#include <QWidget>

struct Project;

class SkeletonChartBox : public QWidget {
public:
    SkeletonChartBox(const Project& project, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Project& project_;
};
