/*
 * A tool window with one page per storey, each showing the wall tally grid bound to that storey's
 * TextGrid in the project. On each show the application makes, it places itself, watches for
 * resizes of the area the pages lie in so FollowArea can stretch the pages and grids, and sets the
 * page captions from the shown case's snow and damping.
 */
#include "score/ui/wall_tally_window.h"

#include <QHeaderView>

#include "platform/gui/page_keys.h"
#include "platform/gui/window_design.h"
#include "score/result_form_state.h"

namespace {

TextGridView* TallyGrid(TextGrid& grid, QWidget* page, int width, const std::vector<int>& widths) {
    auto* view = new TextGridView(grid, page);
    view->setGeometry(8, 16, width, 105);
    view->setFont(DesignFont(13));
    view->setFocusPolicy(Qt::NoFocus);
    // A minimum section size of 8 lets the narrow widths below take effect.
    view->horizontalHeader()->setMinimumSectionSize(8);
    view->SetColumnWidths(widths);
    return view;
}

}  // namespace

WallTallyWindow::WallTallyWindow(Project& project, QWidget* parent) : QWidget(parent, Qt::Tool), project_(project) {
    SetUpDesignedWindow(this, "詳細表示", {100, 478, 976, 167});
    setFont(DesignFont(16));
    storeyPages = new QTabWidget(this);
    storeyPages->setGeometry(8, 8, 969, 161);
    storeyPages->setFont(DesignFont(15));
    storeyPages->setFocusPolicy(Qt::NoFocus);
    auto* storey1F = new QWidget;
    auto* storey2F = new QWidget;
    storeyPages->addTab(storey1F, " 1F 耐力剛性集計");
    storeyPages->addTab(storey2F, " 2F耐力剛性集計 ");
    // Neither the pages nor the grids take the focus; the window itself
    // holds it, so that the page keys reach it.
    setFocusPolicy(Qt::ClickFocus);
    TurnPagesByKeys(this);
    tallyGrid1F = TallyGrid(project.WallTally.Tallies[ST_1F], storey1F, 945,
                            {34, 39, 46, 47, 42, 67, 41, 43, 42, 42, 41, 42, 40, 43, 44, 45, 44, 44, 43, 44, 45, 46, 43, 45, 42});
    tallyGrid2F = TallyGrid(project.WallTally.Tallies[ST_2F], storey2F, 950,
                            {34, 38, 45, 51, 40, 65, 48, 43, 42, 42, 41, 42, 40, 43, 45, 44, 44, 44, 43, 44, 45, 46, 43, 45, 42});
}

void WallTallyWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the system, such as a restore, and leave the place and captions
    // as they were.
    if (event->spontaneous()) return;
    move(100, 478);
    // The area the pages lie in is the window's, or its scrolling content.
    storeyPages->parentWidget()->installEventFilter(this);
    FollowArea();
    const auto captions = WallTallyPageCaptions(ShownCase(project_).snow, ShownCase(project_).damping);
    storeyPages->setTabText(0, QString::fromStdString(captions[0]));
    storeyPages->setTabText(1, QString::fromStdString(captions[1]));
}

bool WallTallyWindow::eventFilter(QObject* watched, QEvent* event) {
    // Passing the event on to the base lets the watched widget still handle its own resize.
    if (watched == storeyPages->parentWidget() && event->type() == QEvent::Resize) FollowArea();
    return QWidget::eventFilter(watched, event);
}

// The pages and grids follow the edges of the area they lie in.
void WallTallyWindow::FollowArea() {
    const QSize area = storeyPages->parentWidget()->size();
    // dw and dh are the area's growth past the designed 976 by 167. For example, an area of 1076
    // by 200 gives dw 100 and dh 33, so the pages become 1069 by 194 and the grids 1045 and 1050
    // by 138.
    const int dw = area.width() - 976, dh = area.height() - 167;
    storeyPages->resize(969 + dw, 161 + dh);
    tallyGrid1F->resize(945 + dw, 105 + dh);
    tallyGrid2F->resize(950 + dw, 105 + dh);
}
