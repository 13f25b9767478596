#pragma once
// The room-name picker dialog of the plan editor.
#include <QDialog>

class TForm_Shitsu : public QDialog {
public:
    explicit TForm_Shitsu(QWidget* parent = nullptr) : QDialog(parent) {
        setWindowTitle("室名入力");
    }
};
