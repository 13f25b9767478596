// The score window and its sheets hold the results of the last run alone.
// The detail and N-value runs rewrite the score method's results for their
// own snow choice and empty the limit-strength results they do not write,
// whatever run came before, so that no grid and no sheet shows a value of an
// earlier run beside, or under the title of, the later one.
//
// What one case looks like comes from a run of the last case alone (the
// input check, its snow choice, 評点計算 and 制震なし on a fresh project, as
// zumorin-probe calc does it, and the damping command with 制震効果 where
// the last run has devices), with the limit-strength results the last run
// does not write emptied.
#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../../print/ui/print_test_support.h"
#include "../calculation_run.h"
#include "main_window_fixture.h"
#include "platform/gui/text_grid_view.h"
#include "print/print_menu.h"
#include "score/ui/score_window.h"

namespace {

// What of the limit-strength results the sequence's last run leaves written.
enum class LimitWritten { None, Skeletons, All };

struct Sequence {
    const char* name;
    std::vector<Press> presses;
    SnowCase last;
    LimitWritten written;
    bool damped = false;  // the last run is one with damping devices
    friend void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }
};

const Sequence kSequences[] = {
    {"score without snow, then N values with snow",
     {{kCheck, NoSnowScoreUndamped}, {kCheck, SnowNValue}}, SnowCase::Snow, LimitWritten::None},
    {"score with snow, then N values without",
     {{kCheck, SnowScoreUndamped}, {kCheck, NoSnowNValue}}, SnowCase::NoSnow, LimitWritten::None},
    {"score, devices without snow, then details with snow",
     {{kCheck, NoSnowScoreUndamped}, {kDamping, NoSnowScoreDamped}, {kCheck, SnowDetail}},
     SnowCase::Snow, LimitWritten::Skeletons},
    {"score, devices without snow, then N values with snow",
     {{kCheck, NoSnowScoreUndamped}, {kDamping, NoSnowScoreDamped}, {kCheck, SnowNValue}},
     SnowCase::Snow, LimitWritten::None},
    {"details with snow, then N values without",
     {{kCheck, SnowDetail}, {kCheck, NoSnowNValue}}, SnowCase::NoSnow, LimitWritten::None},
    // One snow choice: the N values leave none of the score run's responses.
    {"score with snow, then N values with snow",
     {{kCheck, SnowScoreUndamped}, {kCheck, SnowNValue}}, SnowCase::Snow, LimitWritten::None},
    // A run with devices writes every result of its case.
    {"score with snow, then devices without snow",
     {{kCheck, SnowScoreUndamped}, {kDamping, NoSnowScoreDamped}}, SnowCase::NoSnow, LimitWritten::All, true},
};

constexpr const char* kFixture = "damping_two_storey.zm2";

// The grid of `other` that `grid` is in `results`: the same member of the
// same result struct; none when `grid` lies outside `results`.
template <typename Results>
const TextGrid* SameGridOf(const TextGrid& grid, const Results& results, const Results& other) {
    const auto* start = reinterpret_cast<const char*>(&results);
    const auto* at = reinterpret_cast<const char*>(&grid);
    if (at < start || at >= start + sizeof(Results)) return nullptr;
    return reinterpret_cast<const TextGrid*>(reinterpret_cast<const char*>(&other) + (at - start));
}

struct ScoreWindowOneCaseTest : MainWindowFixture, ::testing::WithParamInterface<Sequence> {
    // The results of the sequence's last case alone, with what the last run
    // does not write of the limit-strength results emptied.
    std::unique_ptr<Project> OneCase(const Sequence& s) {
        CalculationRun run(kFixture);
        StartInputCheck(*run.project);
        EXPECT_TRUE(run.Cycle({s.last == SnowCase::Snow ? Choice::Snow : Choice::NoSnow, Choice::Score,
                               Choice::Undamped}));
        if (s.damped) {
            EXPECT_TRUE(run.RunDamped());
        }
        auto expected = std::make_unique<Project>(*run.project);
        if (s.written != LimitWritten::All) {
            const auto skeletons = expected->Limit.SkeletonCurves;
            expected->Limit = *std::make_unique<LimitResults>();
            if (s.written == LimitWritten::Skeletons) expected->Limit.SkeletonCurves = skeletons;
        }
        return expected;
    }

    void RunSequence(const Sequence& s) {
        Open(kFixture);
        for (const Press& press : s.presses) Calculate(main.get()->*press.command, press.choices);
    }
};

TEST_P(ScoreWindowOneCaseTest, EveryGridOfTheScoreWindowHoldsOneCase) {
    const Sequence& s = GetParam();
    const std::unique_ptr<Project> expected = OneCase(s);
    RunSequence(s);
    const std::string snow = s.last == SnowCase::Snow ? "積雪時" : "雪なし";
    const ScoreWindow& window = *main->scoreWindow;
    EXPECT_EQ(window.windowTitle().toStdString(), "評点算定（" + snow + (s.damped ? "・制震あり）" : "・制震なし）"));
    EXPECT_EQ(window.requiredStrengthPages->tabText(ScoreWindow::FloorLoadMethodPage).toStdString(),
              "必要耐力・床均し荷重（" + snow + "）");
    // The response page of the last run's kind, alone.
    const int responsePage = s.damped ? ScoreWindow::DampedTwoStoreyResponsePage : ScoreWindow::TwoStoreyResponsePage;
    for (int page = ScoreWindow::OneStoreyResponsePage; page <= ScoreWindow::DampedTwoStoreyResponsePage; ++page)
        EXPECT_EQ(window.limitPages->isTabVisible(page), page == responsePage) << page;

    // The masses of the two-storey response stand beside its grids.
    for (StoreyNo st : {ST_1F, ST_2F}) {
        const std::string& mass = expected->Limit.TwoStoreyMassTexts[st];
        EXPECT_EQ(window.responseEdits[8 + st]->text().toStdString(), mass.empty() ? "0.0" : mass);
    }

    int grids = 0;
    for (const TextGridView* view : window.findChildren<TextGridView*>()) {
        const TextGrid& shown = view->Data();
        const TextGrid* want = SameGridOf(shown, project->Score, expected->Score);
        if (!want) want = SameGridOf(shown, project->Limit, expected->Limit);
        ASSERT_TRUE(want) << "a grid outside the score and limit-strength results";
        SCOPED_TRACE("grid " + std::to_string(grids++) + " at " + std::to_string(view->x()) + ", " +
                     std::to_string(view->y()));
        const QAbstractItemModel& model = *view->model();
        ASSERT_EQ(model.rowCount(), want->RowCount());
        ASSERT_EQ(model.columnCount(), want->ColCount());
        for (int row = 0; row < want->RowCount(); ++row)
            for (int col = 0; col < want->ColCount(); ++col)
                EXPECT_EQ(model.index(row, col).data().toString().toStdString(), want->Cells(col, row))
                    << "row " << row << ", column " << col;
        EXPECT_EQ(view->isEnabled(), want->Enabled());
    }
    EXPECT_EQ(grids, 38);  // 16 of the score method, 22 of the limit strength
}

// Printed as the print menu lists them (the first tab), the sheets of the
// sequence are those of the one case: titles, score-method values and the
// limit-strength values it holds, and nothing of the emptied ones.
TEST_P(ScoreWindowOneCaseTest, EverySheetPrintsTheCaseItsTitleNames) {
    const Sequence& s = GetParam();
    const std::unique_ptr<Project> expected = OneCase(s);
    RunSequence(s);

    auto print = [](const Project& p, std::vector<std::string>& names) {
        TextRecordingTarget target(kUnitScaleDpi);
        PrintContext context{target, p, [] { return TestClock(); }};
        const std::vector<PrintMenuItem> items = PrintMenuListsOf(p).tab1;
        for (const PrintMenuItem& item : items) names.push_back(item.text);
        PrintTickedItems(items, std::vector<bool>(items.size(), true), context, PrintSheet);
        return target.jobs;
    };
    std::vector<std::string> names, expectedNames;
    const auto jobs = print(*project, names);
    const auto expectedJobs = print(*expected, expectedNames);
    ASSERT_EQ(names, expectedNames);
    ASSERT_EQ(jobs.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(jobs[i], expectedJobs[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, ScoreWindowOneCaseTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return "sequence" + std::to_string(info.index); });

}  // namespace
