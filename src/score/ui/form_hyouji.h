#pragma once
// The detail window of the wall strength and stiffness tallies, a tool window.
#include <QWidget>

class TForm_Hyouji : public QWidget {
public:
    explicit TForm_Hyouji(QWidget* parent = nullptr) : QWidget(parent, Qt::Tool) {
        setWindowTitle("詳細表示");
        resize(985, 177);
    }
};
