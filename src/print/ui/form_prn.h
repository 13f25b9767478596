#pragma once
// The print menu, shown modally by the main menu, which first takes the
// general items of the general-items window (a failed transfer keeps this
// window closed). Each showing brings the general-item texts up to date; the
// lists of printable sheets come with printing.
#include <QDialog>
#include <QShowEvent>

#include "app/project_file.h"

struct Project;

class TForm_Prn : public QDialog {
public:
    TForm_Prn(Project& project, QWidget* parent = nullptr) : QDialog(parent), project_(project) {
        setWindowTitle("   印  刷");
    }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        if (event->spontaneous()) return;
        PackProjectData_V18(project_);
    }

private:
    Project& project_;
};
