#pragma once
// The score window, a child window of the main frame. Its pages come with the
// score method; the calculation driver already switches its snow grid.
#include <QWidget>

#include "app/project_data.h"
#include "platform/gui/text_grid_view.h"

class TForm_Fes : public QWidget {
public:
    explicit TForm_Fes(Project& project, QWidget* parent = nullptr) : QWidget(parent) {
        setWindowTitle("保有評点");
        StringGrid56 = new TextGridView(project.Fes.StringGrid56, this);
        StringGrid56->setGeometry(34, 368, 919, 50);
        StringGrid56->hide();
    }
    TextGridView* StringGrid56;  // snow-load table, enabled only in the snow case
};
