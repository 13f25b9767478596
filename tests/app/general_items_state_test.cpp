// Every general item a run reads comes from what 一般事項 shows for the state
// it diagnoses: after a tick of such an item is changed, the next run, the
// program still open, is refused or gives the numbers of the project saved
// then and opened afresh, text for text.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/result_text.h"
#include "app/step_printers.h"
#include "calculation_run.h"
#include "model/general_items_model.h"
#include "model/project_file.h"
#include "platform/messages.h"

namespace {

// A score run's outcome: the memo of a refusal, or every result it wrote.
struct Outcome {
    bool ran = false;
    std::vector<std::string> memo;
    std::string results;
    bool operator==(const Outcome&) const = default;
};
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << (o.ran ? "ran" : "refused");
    for (const std::string& line : o.memo) *os << "\n  " << line;
}

Outcome RunScore(CalculationRun& run) {
    Outcome o;
    o.ran = run.Run();
    if (!o.ran) {
        o.memo = run.check->Memo();
        return o;
    }
    const DriverChoices ran{SnowCase::NoSnow, ResultKind::Score, DampingChoice::Without};
    ResultText sink;
    for (const DriverAction& action : PlanCalculation(run.project->StoreyCount, false, ran).actions)
        if (action.kind == DriverAction::Kind::RunStep) PrintStep(action.step, *run.project, sink);
    o.results = sink.Text();
    return o;
}

// The rows of the items a calculation reads: 階数, 建物仕様, 地盤, 積雪深,
// 地震地域係数 and the heights.
std::vector<ItemRow> RowsRead() {
    std::vector<ItemRow> rows;
    for (int item : {0, 9}) rows.insert(rows.end(), GeneralPageItems()[item].rows.begin(), GeneralPageItems()[item].rows.end());
    for (int item : {0, 3, 4}) rows.push_back(GeneralPageSingleItems()[item].rows[0]);
    for (const TwoRowItem& item : HeightItems()) rows.insert(rows.end(), item.rows.begin(), item.rows.end());
    return rows;
}

enum class Change { TakenOff, Moved, MovedWithANewValue };
const char* const kChangeNames[] = {"taken off", "moved to the other column", "moved with a new value"};

struct StateCase {
    const char* fixture;
    bool plan;  // the fixture's diagnosis made a reinforcement plan
};
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.fixture << (c.plan ? " as a plan" : ""); }

// The fixture as the designer has it open: for a plan, 計画回数 1 and every
// height of the first row ticked 補強後 as well, and one run made.
void OpenAndRunOnce(CalculationRun& run, bool plan) {
    if (plan) {
        SetEditText(*run.project, kPlanningCountEdit, "1");
        for (const TwoRowItem& item : HeightItems()) SetCheckBox(*run.project, item.rows[0].reinforcedTick, true);
        ASSERT_TRUE(StoreGeneralItems(*run.project));
    }
    ASSERT_TRUE(run.Run());
}

class GeneralItemsOfTheStateRun : public ::testing::TestWithParam<StateCase> {};

TEST_P(GeneralItemsOfTheStateRun, AChangedTickGivesTheRunOfTheSavedFileOpenedAfresh) {
    const StateCase& c = GetParam();
    ScopedRecordingMessages messages;
    // A file of this case's own: the cases run side by side.
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string saved = folder.filePath("state_run.zm2").toStdString();
    std::vector<int> ticked;
    {
        CalculationRun run(c.fixture);
        OpenAndRunOnce(run, c.plan);
        for (const ItemRow& row : RowsRead())
            for (int tick : {row.presentTick, row.reinforcedTick})
                if (run.project->ItemControls.CheckBox(tick)) ticked.push_back(tick);
    }
    ASSERT_FALSE(ticked.empty());
    for (const int tick : ticked)
        for (const Change change : {Change::TakenOff, Change::Moved, Change::MovedWithANewValue}) {
            SCOPED_TRACE("tick " + std::to_string(tick) + " " + kChangeNames[int(change)]);
            CalculationRun run(c.fixture);
            OpenAndRunOnce(run, c.plan);
            Project& p = *run.project;
            const std::int32_t storeysOfTheFirstRun = p.StoreyCount;
            const std::vector<ItemRow> rows = RowsRead();
            const ItemRow& row = *std::find_if(rows.begin(), rows.end(), [&](const ItemRow& r) {
                return r.presentTick == tick || r.reinforcedTick == tick;
            });
            // As the designer clicks and picks in the window.
            SetCheckBox(p, tick, false);
            if (change != Change::TakenOff)
                SetCheckBox(p, tick == row.presentTick ? row.reinforcedTick : row.presentTick, true);
            if (change == Change::MovedWithANewValue)
                UserSelectComboItem(p, row.combo, p.ItemControls.ComboBox(row.combo).ItemIndex() == 0 ? 1 : 0);
            const bool taken = bool(StoreGeneralItems(p));
            const Outcome open = taken ? RunScore(run) : Outcome{};
            ASSERT_EQ(SaveProjectFile(p, saved), "");
            CalculationRun afresh(saved, true);
            ASSERT_EQ(afresh.itemsTaken, taken);
            if (!taken) continue;
            const Outcome opened = RunScore(afresh);
            if (p.StoreyCount == storeysOfTheFirstRun) {
                EXPECT_EQ(open, opened);
            } else {
                // Values of the storey the house no longer has stay from the
                // earlier run, as any result a run of the case does not write.
                EXPECT_EQ(open.ran, opened.ran);
                EXPECT_EQ(open.memo, opened.memo);
            }
            if (!open.ran) EXPECT_GT(open.memo.size(), 1u);  // a line names the item, then the verdict
        }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GeneralItemsOfTheStateRun,
                         ::testing::Values(StateCase{"score_one_storey.zm2", false}, StateCase{"score_one_storey.zm2", true},
                                           StateCase{"score_two_storey.zm2", false}, StateCase{"score_two_storey.zm2", true}),
                         [](const auto& info) {
                             return std::string(info.param.fixture).substr(6, 3) + (info.param.plan ? "Plan" : "Present");
                         });

// Whatever the 補強後 column holds, a diagnosis of the present state gives
// the same numbers: row 2 of 階数 平屋, of 建物仕様 非常に重い, the site items
// and every height of row 2 with other values, all ticked 補強後 only (as a
// file holds them: a click on a 建物仕様 tick presets the part weights).
TEST(GeneralItemsOfTheStateRun, APresentStateRunIsUnchangedByTheReinforcedColumn) {
    CalculationRun run("score_two_storey.zm2");
    const Outcome before = RunScore(run);
    ASSERT_TRUE(before.ran);
    GeneralItemsModel& m = run.project->ItemControls;
    m.ComboBox(2).SetText("平屋");
    m.ComboBox(20).SelectItem(2);
    for (int tick : {2, 4, 38, 40, 46, 70, 72}) m.SetCheckBoxState(tick, true);
    for (const TwoRowItem& item : HeightItems()) {
        const ItemRow& second = item.rows[1];
        const int items = int(m.ComboBox(second.combo).Items().size());
        m.ComboBox(second.combo).SelectItem(items > 2 ? 2 : 0);
        m.SetCheckBoxState(second.reinforcedTick, true);
    }
    ASSERT_TRUE(StoreGeneralItems(*run.project));
    EXPECT_EQ(RunScore(run), before);
}

// Where the snow depth the state reads is no snow region, 積雪時 is not
// offered: the two-storey fixture reads 1.5m ticked 現況; 一般地, or 1.5m
// ticked 補強後 only, offers none (the latter named by the check).
TEST(GeneralItemsOfTheStateRun, TheSnowCaseIsOfferedOnlyForTheSnowDepthTheStateReads) {
    struct SnowDepthCase {
        const char* name;
        const char* depth;
        bool present, reinforced, offered;
    };
    for (const auto& c : {SnowDepthCase{"1.5m 現況", "1.5m", true, false, true}, SnowDepthCase{"一般地 現況", "一般地", true, false, false},
                          SnowDepthCase{"1.5m 補強後 only", "1.5m", false, true, false}}) {
        SCOPED_TRACE(c.name);
        CalculationRun run("score_two_storey.zm2");
        ASSERT_TRUE(run.Run());
        UserSetComboText(*run.project, 35, c.depth);
        SetCheckBox(*run.project, 69, c.present);
        SetCheckBox(*run.project, 70, c.reinforced);
        ASSERT_TRUE(StoreGeneralItems(*run.project));
        StartInputCheck(*run.project);
        run.check->Open();
        EXPECT_EQ(run.check->ChoiceEnabled()[1], c.offered);
        run.check->Close();
    }
}

}  // namespace
