#pragma once
// The detail window, a tool window: the wall strength and stiffness tallies of
// each storey as the last run wrote them.
#include <QTabWidget>
#include <QWidget>

#include "model/project_data.h"
#include "platform/gui/text_grid_view.h"

class WallTallyWindow : public QWidget {
public:
    explicit WallTallyWindow(Project& project, QWidget* parent = nullptr);

    QTabWidget* storeyPages;
    TextGridView *tallyGrid1F, *tallyGrid2F;

protected:
    // Places the window and names its pages for the run; the tallies stay as
    // the run wrote them.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowArea();

    Project& project_;
};
