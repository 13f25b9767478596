// What the designer sees of the result windows after a run, page by page at
// the size a 1600 x 1000 desktop gives them: every grid opens at its top-left,
// its fixed rows and columns stay in place while the body scrolls, the rows
// of results show whole without scrolling, no text is wider than its column,
// and the wheel keeps the eccentricity plans within their scroll range.
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "app/run_steps.h"
#include "app/ui/input_check_window.h"
#include "app/ui/main_window.h"
#include "platform/gui/text_grid_view.h"
#include "platform/messages.h"
#include "platform/text_grid.h"
#include "score/ui/score_window.h"
#include "score/ui/wall_tally_window.h"

namespace {

using Choices = std::vector<QRadioButton*> (*)(InputCheckWindow&);

struct RunKind {
    const char* fixture;
    const char* name;
    Choices choices;
    bool damped;  // a run with devices follows the undamped run
};

std::vector<QRadioButton*> Plain(InputCheckWindow& c) { return {c.snowNone, c.scoreChoice, c.dampingNone}; }
std::vector<QRadioButton*> Snow(InputCheckWindow& c) { return {c.snowLoaded, c.scoreChoice, c.dampingNone}; }
std::vector<QRadioButton*> Tallies(InputCheckWindow& c) { return {c.snowNone, c.detailChoice, c.dampingNone}; }
std::vector<QRadioButton*> Damped(InputCheckWindow& c) { return {c.snowNone, c.scoreChoice, c.dampingEffect}; }

// Brings the pages that hold the widget to the front; false when one of them
// is hidden for this run.
bool ShowPagesOf(QWidget* widget) {
    for (QWidget* w = widget; w && w->parentWidget(); w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (!pages) continue;
        const int index = pages->indexOf(w);
        if (!pages->isTabVisible(index)) return false;
        pages->setCurrentIndex(index);
    }
    QApplication::processEvents();
    return widget->isVisible();
}

std::string Label(const TextGridView& view, int row) { return view.CellText(0, row).toStdString(); }

int FixedRowsHeight(const TextGridView& view) {
    int height = 0;
    for (int row = 0; row < view.Data().FixedRows(); ++row) height += view.rowHeight(row);
    return height;
}

int FixedColumnsWidth(const TextGridView& view) {
    int width = 0;
    for (int col = 0; col < view.Data().FixedCols(); ++col) width += view.columnWidth(col);
    return width;
}

// With ZM_SCREENSHOT_DIR set, keeps a picture of the window as each grid shows.
void SaveShot(QWidget* window, const std::string& run) {
    static int count = 0;
    if (const char* dir = std::getenv("ZM_SCREENSHOT_DIR"))
        window->grab().save(QString::fromUtf8(dir) + QString("/%1-").arg(++count, 3, 10, QChar('0')) +
                            QString::fromStdString(run) + ".png");
}

QImage ViewportImage(TextGridView& view) { return view.grab(view.viewport()->geometry()).toImage(); }

struct ResultGridsInView : MainWindowFixture {
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The main window maximised on a 1600 x 1000 desktop, below its title bar.
        main->showNormal();
        main->setGeometry(0, 25, 1600, 975);
        QApplication::processEvents();
    }

    // The rows of results the grid must show whole without scrolling.
    std::vector<int> KeyRows(const TextGridView& view) const {
        const ScoreResults& f = project->Score;
        const LimitResults& L = project->Limit;
        const TextGrid* data = &view.Data();
        std::vector<int> rows;
        const bool everyRow = data == &f.StiffnessRatioGrid || data == &f.RequiredAreaRectGrid ||
                              data == &f.RequiredStrengthByArt88Grid || data == &f.ShapeFactorSideGrid ||
                              data == &f.ShapeFactorGrid || data == &f.FloorLoadScoreGrid ||
                              data == &f.Art88ScoreGrid || data == &L.TwoStoreyChecks[DIR_X] ||
                              data == &L.TwoStoreyChecks[DIR_Y] || data == &L.DampedTwoStoreyChecks[DIR_X] ||
                              data == &L.DampedTwoStoreyChecks[DIR_Y];
        for (int row = 0; row < view.model()->rowCount(); ++row)
            if (everyRow) rows.push_back(row);
        return rows;
    }

    void CheckGrid(TextGridView& view, const std::string& where) {
        SCOPED_TRACE(where);
        QScrollBar* across = view.horizontalScrollBar();
        QScrollBar* down = view.verticalScrollBar();
        EXPECT_EQ(across->value(), 0);
        EXPECT_EQ(down->value(), 0);
        const QRect inside = view.viewport()->rect();
        for (int row : KeyRows(view)) {
            const QRect cell = view.visualRect(view.model()->index(row, 0));
            EXPECT_TRUE(inside.contains(cell)) << "row " << row << " '" << Label(view, row) << "' at " << cell.y()
                                               << ".." << cell.bottom() << " of " << inside.height();
        }
        // The item delegate keeps a margin on each side of the text; the grid line takes a pixel.
        const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
        for (int col = 0; col < view.model()->columnCount(); ++col)
            for (int row = 0; row < view.model()->rowCount(); ++row) {
                const QString text = view.CellText(col, row);
                EXPECT_LE(view.fontMetrics().horizontalAdvance(text) + 2 * margin + 1, view.columnWidth(col))
                    << "cell (" << col << ", " << row << ") '" << text.toStdString() << "'";
            }
        // The body scrolls beneath the fixed rows, then beneath the fixed columns.
        const QImage home = ViewportImage(view);
        const int fixedHeight = std::min(FixedRowsHeight(view), inside.height());
        const int fixedWidth = std::min(FixedColumnsWidth(view), inside.width());
        if (down->maximum() > 0 && fixedHeight > 0) {
            down->setValue(down->maximum());
            QApplication::processEvents();
            const QRect band(0, 0, inside.width(), fixedHeight);
            EXPECT_EQ(ViewportImage(view).copy(band), home.copy(band)) << "the fixed rows moved";
            down->setValue(0);
        }
        if (across->maximum() > 0 && fixedWidth > 0) {
            across->setValue(across->maximum());
            QApplication::processEvents();
            const QRect band(0, 0, fixedWidth, inside.height());
            EXPECT_EQ(ViewportImage(view).copy(band), home.copy(band)) << "the fixed columns moved";
            across->setValue(0);
        }
        QApplication::processEvents();
    }

    void WalkEveryGrid(const std::string& run) {
        std::vector<QWidget*> windows = {main->scoreWindow};
        if (main->wallTallyWindow->isVisible()) windows.push_back(main->wallTallyWindow);
        int walked = 0;
        for (QWidget* window : windows)
            for (TextGridView* view : window->findChildren<TextGridView*>()) {
                if (!ShowPagesOf(view)) continue;
                SaveShot(window, run);
                CheckGrid(*view, run + " / " + window->windowTitle().toStdString() + " / grid at (" +
                                     std::to_string(view->x()) + ", " + std::to_string(view->y()) + ")");
                ++walked;
            }
        EXPECT_GE(walked, 15);
    }

    void WheelThePlans() {
        ScoreWindow& fes = *main->scoreWindow;
        const int storeys = project->StoreyCount;
        for (int s = 0; s < storeys; ++s)
            for (int plan = 0; plan < 3; ++plan) {
                SCOPED_TRACE(testing::Message() << "storey " << s + 1 << ", plan " << plan);
                QScrollArea* scroll = fes.planScrolls[std::size_t(s)][std::size_t(plan)];
                ASSERT_TRUE(ShowPagesOf(scroll));
                const int end = fes.planBoxes[std::size_t(s)][std::size_t(plan)]->height() -
                                scroll->viewport()->height();
                QScrollBar* bar = scroll->verticalScrollBar();
                for (int notch = 0; notch < 80; ++notch) fes.WheelTurned(-120);
                EXPECT_EQ(bar->value(), end);
                EXPECT_EQ(bar->maximum(), end);
                for (int notch = 0; notch < 80; ++notch) fes.WheelTurned(120);
                EXPECT_EQ(bar->value(), 0);
            }
    }
};

TEST_F(ResultGridsInView, EveryGridAfterEveryKindOfRun) {
    const RunKind runs[] = {
        {"score_one_storey.zm2", "one storey", Plain, false},
        {"score_one_storey.zm2", "one storey, tallies", Tallies, false},
        {"score_two_storey.zm2", "two storeys", Plain, false},
        {"score_two_storey.zm2", "two storeys, snow", Snow, false},
        {"score_two_storey.zm2", "two storeys, tallies", Tallies, false},
        {"damping_one_storey.zm2", "one storey, damped", Plain, true},
        {"damping_two_storey.zm2", "two storeys, damped", Plain, true},
    };
    for (const RunKind& run : runs) {
        SCOPED_TRACE(run.name);
        Open(run.fixture);
        Calculate(main->inputCheckAction, run.choices);
        if (run.damped) Calculate(main->dampingAction, Damped);
        ASSERT_TRUE(main->scoreWindow->isVisible());
        WalkEveryGrid(run.name);
        WheelThePlans();
        main->wallTallyWindow->hide();
    }
}

// Every label at the program's font shows its text whole: a label of one line
// is as wide as its text, a label that wraps is tall enough for its lines and
// leaves no character alone on its last line, and no label lies under a
// control other than a grid (a grid covers the labels it lies over) or a
// drawing it names.
TEST_F(ResultGridsInView, EveryLabelShowsItsTextWhole) {
    int labels = 0;
    for (QLabel* label : main->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.isEmpty()) continue;
        ++labels;
        SCOPED_TRACE(text.toStdString() + " in " + label->window()->windowTitle().toStdString());
        const QFontMetrics metrics = label->fontMetrics();
        const QRect inside = label->contentsRect();
        QRect ink;  // where the text is drawn, in the parent
        if (!label->wordWrap()) {
            EXPECT_LE(metrics.horizontalAdvance(text), inside.width());
            EXPECT_LE(metrics.height(), inside.height());
            ink = metrics.tightBoundingRect(text).translated(label->pos() + inside.topLeft() +
                                                             QPoint(0, metrics.ascent()));
        } else {
            QTextLayout layout(text, label->font());
            layout.beginLayout();
            std::vector<int> lineLengths;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(inside.width());
                lineLengths.push_back(line.textLength());
            }
            layout.endLayout();
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
            if (lineLengths.size() > 1) EXPECT_GT(lineLengths.back(), 1) << "a character alone on the last line";
            ink = label->geometry();
        }
        // A control stacked above the label hides it (grids cover the labels
        // they lie over by design); beneath it, only a drawing the label names.
        const QObjectList& order = label->parent()->children();
        for (QObject* sibling : order) {
            auto* control = qobject_cast<QWidget*>(sibling);
            if (!control || control == label || qobject_cast<QLabel*>(control) || control->isWindow() ||
                qobject_cast<QTableView*>(control) || !control->geometry().intersects(ink))
                continue;
            const bool drawing = std::string(control->metaObject()->className()) == "QWidget" &&
                                 order.indexOf(control) < order.indexOf(label);
            EXPECT_TRUE(drawing)
                << "under a " << control->metaObject()->className() << " at (" << control->x() << ", "
                << control->y() << ")";
        }
    }
    EXPECT_GE(labels, 40);
}

}  // namespace
