#pragma once
// The plan-input window, a maximised child window of the main frame.
#include <QWidget>

class TForm_Fusezu : public QWidget {
public:
    explicit TForm_Fusezu(QWidget* parent = nullptr) : QWidget(parent) {
        setWindowTitle("プラン入力");
    }
};
