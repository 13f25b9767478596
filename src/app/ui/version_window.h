#pragma once
// The version page of the help menu: program name, version and scope.
#include <QWidget>

class VersionWindow : public QWidget {
public:
    explicit VersionWindow(QWidget* parent = nullptr);
};
