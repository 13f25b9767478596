// The printed response sheet of a two-storey house is the page the score
// window shows: after a run without devices and one with devices, 制震補強-1
// and -3 print every row and the storey checks exactly as
// 制震なし応答（2階建・建物） shows them, and neither shows a value of the pass
// without devices that the run with devices made first.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../../print/ui/print_test_support.h"
#include "main_window_fixture.h"
#include "platform/gui/text_grid_view.h"
#include "platform/gui/window_arrange.h"
#include "print/ui/print_window.h"
#include "score/ui/score_window.h"

namespace {

// The texts a job draws below its frame (header, title, plan name, page
// label), by the top-left corner of each.
using Placed = std::map<std::pair<int, int>, std::string>;
Placed TextsByPlace(const std::vector<TextRecordingTarget::Text>& job) {
    Placed placed;
    for (std::size_t i = 4; i < job.size(); ++i) placed[{job[i].x, job[i].y}] = job[i].text;
    return placed;
}

// The text at a place, taken off the sheet; empty where nothing stands.
std::string Take(Placed& sheet, int x, int y) {
    const auto at = sheet.find({x, y});
    if (at == sheet.end()) return {};
    const std::string text = at->second;
    sheet.erase(at);
    return text;
}

// At the unit-scale resolution the sheet's layout units are device pixels:
// names at x 460, the values of 1/120 .. 1/15 (grid columns 2 to 5) 403
// apart from 1546, rows 110 apart from 500; the storey checks 350 apart from
// 460, from row 33 on.
constexpr int RowY(int row) { return 500 + 110 * row; }
constexpr int ResponseX(int col) { return col == 0 ? 460 : 460 + 403 * col + 280; }
constexpr int CheckX(int col) { return 460 + 350 * col; }
constexpr int kCheckFirstRow = 33;

struct ResponseSheetAsShownTest : MainWindowFixture {
    // The view of the score window that shows `grid`.
    const TextGridView* ViewOf(const TextGrid& grid) const {
        for (const TextGridView* view : main->scoreWindow->findChildren<TextGridView*>())
            if (&view->Data() == &grid) return view;
        return nullptr;
    }
};

TEST_F(ResponseSheetAsShownTest, AfterADampedRunTheSheetIsThePageShown) {
    Open("damping_two_storey.zm2");
    Calculate(main->inputCheckAction, NoSnowScoreUndamped);
    Calculate(main->dampingAction, NoSnowScoreDamped);
    ShowForm(main->scoreWindow);
    QApplication::processEvents();

    // The print menu as the print command shows it, printing every sheet.
    TextRecordingTarget target(kUnitScaleDpi);
    PrintWindow menu(*project, PrintSheet, target);
    menu.show();
    QListWidget* list = menu.diagnosisSheets;
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
    ASSERT_EQ(items.size(), 34u);
    ASSERT_EQ(items[30], "制震補強-1(X方向)");
    ASSERT_EQ(items[32], "制震補強-3(Y方向)");
    menu.diagnosisCheckAllButton->click();
    menu.diagnosisPrintButton->click();
    ASSERT_EQ(target.jobs.size(), 34u);

    const LimitResults& L = project->Limit;
    for (Direction dir : {DIR_X, DIR_Y}) {
        SCOPED_TRACE(dir == DIR_X ? "X" : "Y");
        const TextGridView* response = ViewOf(L.TwoStoreyResponse[dir]);
        const TextGridView* checks = ViewOf(L.TwoStoreyChecks[dir]);
        ASSERT_TRUE(response && checks);
        Placed sheet = TextsByPlace(target.jobs[dir == DIR_X ? 30 : 32]);
        ASSERT_EQ(Take(sheet, 460, 400), dir == DIR_X ? "X方向" : "Y方向");

        // Every cell the sheet has a place for reads as on the screen (the
        // 1/200 column is left off the sheet), and the sheet prints nothing
        // else.
        for (int row = 0; row < 32; ++row)
            for (int col : {0, 2, 3, 4, 5})
                EXPECT_EQ(Take(sheet, ResponseX(col), RowY(row)), response->CellText(col, row).toStdString())
                    << "row " << row << ", column " << col;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 8; ++col)
                EXPECT_EQ(Take(sheet, CheckX(col), RowY(kCheckFirstRow + row)), checks->CellText(col, row).toStdString())
                    << "check row " << row << ", column " << col;
        EXPECT_TRUE(sheet.empty()) << sheet.begin()->second << " at " << sheet.begin()->first.first << ", "
                                   << sheet.begin()->first.second;

        // One pass: the run with devices wrote Q1 to Ts; the rows below and
        // the storey checks of the pass without devices before it are on
        // neither.
        for (int row = 1; row <= 31; ++row)
            EXPECT_EQ(response->CellText(4, row).isEmpty(), row > 15) << "row " << row;
        EXPECT_EQ(checks->model()->rowCount(), 0);
    }
}

}  // namespace
