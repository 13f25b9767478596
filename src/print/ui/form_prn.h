#pragma once
// The print menu, shown modally by the main menu. Each showing first brings
// the general-item texts up to date with the general-items window; the lists
// of printable sheets come with printing.
#include <QDialog>
#include <QShowEvent>

#include "app/general_items_model.h"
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
        StoreGeneralItems(project_);
        PackProjectData_V18(project_);
    }

private:
    Project& project_;
};
