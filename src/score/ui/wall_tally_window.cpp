#include "score/ui/wall_tally_window.h"

#include <QHeaderView>

#include "platform/gui/window_design.h"
#include "score/result_form_state.h"

namespace {

TextGridView* TallyGrid(TextGrid& grid, QWidget* page, int width, const std::vector<int>& widths) {
    auto* view = new TextGridView(grid, page);
    view->setGeometry(8, 16, width, 105);
    view->setFont(DesignFont(13));
    view->setFocusPolicy(Qt::NoFocus);
    view->horizontalHeader()->setMinimumSectionSize(8);
    view->SetColumnWidths(widths);
    return view;
}

}  // namespace

WallTallyWindow::WallTallyWindow(Project& project, QWidget* parent) : QWidget(parent, Qt::Tool), project_(project) {
    SetUpDesignedWindow(this, "詳細表示", {100, 478, 976, 167});
    setFont(DesignFont(16));
    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(8, 8, 969, 161);
    PageControl1->setFont(DesignFont(15));
    PageControl1->setFocusPolicy(Qt::NoFocus);
    auto* tab1 = new QWidget;
    auto* tab2 = new QWidget;
    PageControl1->addTab(tab1, " 1F 耐力剛性集計");
    PageControl1->addTab(tab2, " 2F耐力剛性集計 ");
    StringGrid11 = TallyGrid(project.WallTally.Tallies[ST_1F], tab1, 945,
                             {34, 39, 46, 47, 42, 67, 41, 43, 42, 42, 41, 42, 40, 43, 44, 45, 44, 44, 43, 44, 45, 46, 43, 45, 42});
    StringGrid21 = TallyGrid(project.WallTally.Tallies[ST_2F], tab2, 950,
                             {34, 38, 45, 51, 40, 65, 48, 43, 42, 42, 41, 42, 40, 43, 45, 44, 44, 44, 43, 44, 45, 46, 43, 45, 42});
}

void WallTallyWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    move(100, 478);
    const auto captions = WallTallyPageCaptions(project_.Snow, project_.Damping);
    PageControl1->setTabText(0, QString::fromStdString(captions[0]));
    PageControl1->setTabText(1, QString::fromStdString(captions[1]));
}

// The pages and grids follow the window's edges.
void WallTallyWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int dw = width() - 976, dh = height() - 167;
    PageControl1->resize(969 + dw, 161 + dh);
    StringGrid11->resize(945 + dw, 105 + dh);
    StringGrid21->resize(950 + dw, 105 + dh);
}
