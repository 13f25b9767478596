#pragma once
// The version page of the help menu: program name, version and scope.
#include <QWidget>

class TForm_Ver : public QWidget {
public:
    explicit TForm_Ver(QWidget* parent = nullptr);
};
