// What a designer prints during a session can be printed again from the
// project saved then: a run in the session and the same runs on the saved
// file opened again print the same sheets, whatever was typed into the
// user-element grid (the curve of the built-in device D1, which every open
// sets again, takes no typing and says why). The out-of-date question comes
// only where a sheet would print results of inputs other than those at hand:
// never right after a run, whatever 建物仕様 preset the part weights before
// it, nor after a save or an earlier opening of the print window. The score
// buttons of the one-storey response pages are named by the last run alone.
//
// Everything is done as a designer does it: keys typed into the grid, the
// commands of the menu, the choices of the input-check window, the print
// window printing to PDF files read back as text.
#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../../platform/fake_print_server.h"
#include "general_items_typing.h"
#include "generalitems/ui/general_items_window.h"
#include "main_window_fixture.h"
#include "model/general_items_model.h"
#include "plan/editor/ui/plan_window.h"
#include "platform/gui/text_grid_view.h"
#include "print/print_menu.h"
#include "print/ui/print_window.h"
#include "print_through_window.h"
#include "score/ui/score_window.h"

namespace {

namespace fs = std::filesystem;

struct SessionFixture : MainWindowFixture {
    QTemporaryDir temp;  // a folder of each test's own: the tests run side by side
    const fs::path dir = temp.path().toStdString();
    const fs::path sheets = dir / "sheets";
    FakePrintServer noPrinters;

    void SetUp() override {
        MainWindowFixture::SetUp();
        fs::create_directory(sheets);
    }
    void TearDown() override { main.reset(); }

    GeneralItemsWindow& Items() {
        main->generalItemsAction->trigger();
        return *main->generalItemsWindow;
    }
    // Leaving 一般事項 for the plan stores what was changed there.
    void LeaveItems() {
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(main->planWindow->parentWidget()));
        QApplication::processEvents();
    }
    void Run(const Press& press) { Calculate(main.get()->*press.command, press.choices); }

    void SaveAs(const fs::path& path) {
        dialogs.answers = {path.string()};
        main->saveAsAction->trigger();
        ASSERT_TRUE(fs::exists(path));
    }
    void OpenFile(const fs::path& path) {
        dialogs.answers = {path.string()};
        main->openAction->trigger();
        ASSERT_EQ(project->ProjectFileName, path.string());
    }

    // Every sheet of the diagnosis tab, printed to PDF files.
    PrintedTab PrintAll() { return PrintThroughWindow(*main, *project, sheets, PrintWindow::DiagnosisSheetsTab); }

    // Ticks the first sheet of `tab` that prints results and presses 印 刷:
    // whether the out-of-date question is asked. Nothing prints: the sheet's
    // file is there already, and both questions are answered キャンセル. No
    // value where the tab offers no such sheet.
    std::optional<bool> AskedOnPrinting(PrintWindow::SheetTab tab) {
        CurrentPrinter() = Printer{};
        CurrentPrinter().pdfFile = (sheets / "sheet.pdf").string();
        std::ofstream(sheets / "sheet.pdf") << "earlier";
        messages.shown.clear();
        messages.answers = {mrCancel, mrCancel};
        bool offered = false;
        QTimer::singleShot(0, main->printWindow, [&] {
            PrintWindow& menu = *main->printWindow;
            const bool nValues = tab == PrintWindow::NValueSheetsTab;
            const PrintMenuLists lists = PrintMenuListsOf(*project);
            const std::vector<PrintMenuItem>& items = nValues ? lists.tab2 : lists.tab1;
            QListWidget* list = nValues ? menu.nvalueSheets : menu.diagnosisSheets;
            for (int i = 0; i < list->count() && std::size_t(i) < items.size(); ++i) {
                if (PrintsInputsOnly(items[std::size_t(i)].sheet.kind)) continue;
                list->item(i)->setCheckState(Qt::Checked);
                offered = true;
                break;
            }
            (nValues ? menu.nvaluePrintButton : menu.diagnosisPrintButton)->click();
            (nValues ? menu.nvalueCloseButton : menu.diagnosisCloseButton)->click();
        });
        main->printAction->trigger();
        messages.answers.clear();
        if (!offered) return std::nullopt;
        return Asked(kOutOfDateResults);
    }
};

// ---- The user-element grid: typed in the session, saved, opened again ----

constexpr int kBuiltInDevice = 10;  // the row of D1

struct CellTyped {
    int col, row;
    const char* text;
};

// Cells typed into the grid, and the device type the fixture's damping
// devices are drawn as (every device of the plan alike), so that the cells
// typed are those the run reads.
struct GridEdit {
    const char* name;
    std::vector<CellTyped> cells;
    int deviceType;
};

const GridEdit kGridEdits[] = {
    // The D1 curve: each attempt refused; its unlabelled column is taken.
    {"BuiltInDevice",
     {{4, kBuiltInDevice, "22.22"}, {2, kBuiltInDevice, "8.88"}, {5, kBuiltInDevice, "30"},
      {6, kBuiltInDevice, "0.5"}},
     1},
    {"D2", {{2, 11, "12.34"}, {3, 11, "17.5"}, {4, 11, "25.55"}}, 2},
    {"D3ToD5", {{2, 12, "4.40"}, {4, 12, "9.90"}, {2, 13, "3.3"}, {4, 13, "7.7"}, {2, 14, "6.6"}, {4, 14, "12.1"}}, 4},
    {"D6", {{1, 15, "1.00"}, {2, 15, "6.00"}, {3, 15, "9.00"}, {4, 15, "13.00"}, {5, 15, "15.00"}, {6, 15, "0.1"}}, 6},
    // U-1 at 1/120 prints on the general-items sheet (基準耐力 2.50, 基準剛性 300).
    {"URows", {{2, 1, "2.50"}, {1, 9, "1.0"}, {2, 9, "1.5"}, {3, 9, "2.0"}, {4, 9, "2.2"}, {5, 9, "2.1"}, {6, 9, "0.3"}}, 1},
};

const char* const kDampingFixtures[] = {"damping_wall_one_storey.zm2", "damping_two_storey.zm2"};

struct GridEditCase {
    GridEdit edit;
    const char* fixture;
};

void PrintTo(const GridEditCase& c, std::ostream* os) { *os << c.edit.name << ", " << c.fixture; }

std::vector<GridEditCase> GridEditCases() {
    std::vector<GridEditCase> cases;
    for (const GridEdit& edit : kGridEdits)
        for (const char* fixture : kDampingFixtures) cases.push_back({edit, fixture});
    return cases;
}

std::vector<std::string> GridTexts(const TextGrid& grid) {
    std::vector<std::string> texts;
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) texts.push_back(grid.Cells(c, r));
    return texts;
}

struct GridEditTest : SessionFixture, ::testing::WithParamInterface<GridEditCase> {
    // Types `text` into the cell as a designer does: the first key on the
    // cell, the rest into the editor it opens, then Enter.
    void TypeInCell(TextGridView& grid, int col, int row, const QString& text) {
        grid.setCurrentIndex(grid.model()->index(row, col));
        QTest::keyClicks(&grid, text.left(1));
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : grid.viewport()->findChildren<QLineEdit*>())
            if (open->isVisible()) editor = open;
        if (!editor) return;
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_P(GridEditTest, TheSavedProjectPrintsTheSessionsSheets) {
    const GridEdit& edit = GetParam().edit;
    Open(GetParam().fixture);
    for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y})
        for (SegmentRecord& device : Used(project->DamperLists[sd])) device.kind = edit.deviceType;
    ++project->PlanRevision;

    GeneralItemsWindow& items = Items();
    items.Pages()->setCurrentIndex(GeneralItemsWindow::UserElementPage);
    TextGridView& grid = *items.UserElementGrid();
    const TextGrid& shown = project->ItemControls.UserElementGrid;
    for (const CellTyped& cell : edit.cells) {
        SCOPED_TRACE(cell.text);
        const std::string before = shown.Cells(cell.col, cell.row);
        messages.shown.clear();
        TypeInCell(grid, cell.col, cell.row, QString::fromUtf8(cell.text));
        const bool builtIn = cell.row == kBuiltInDevice && cell.col <= 5;
        EXPECT_EQ(shown.Cells(cell.col, cell.row), builtIn ? before : cell.text);
        EXPECT_EQ(messages.Texts(), builtIn ? std::vector<std::string>{kBuiltInDeviceRefusal}
                                            : std::vector<std::string>{});
    }
    LeaveItems();
    Run({kCheck, NoSnowScoreUndamped});
    Run({kDamping, NoSnowScoreDamped});
    const PrintedTab session = PrintAll();
    ASSERT_GT(session.texts.size(), 10u);
    if (edit.deviceType == 2 && std::string(GetParam().fixture) == kDampingFixtures[0]) {
        // The one-storey fixture has one device in each direction: Qj is its
        // strength at 1/30 rad as typed.
        bool printed = false;
        for (const std::string& text : session.texts) printed = printed || text.find("25.55") != std::string::npos;
        EXPECT_TRUE(printed);
    }
    const std::vector<std::string> sessionGrid = GridTexts(shown);
    const fs::path saved = dir / "saved.zm2";
    SaveAs(saved);

    OpenFile(saved);
    EXPECT_EQ(GridTexts(project->ItemControls.UserElementGrid), sessionGrid);
    Run({kCheck, NoSnowScoreUndamped});
    Run({kDamping, NoSnowScoreDamped});
    const PrintedTab reopened = PrintAll();
    EXPECT_EQ(reopened.items, session.items);
    ASSERT_EQ(reopened.texts.size(), session.texts.size());
    for (std::size_t i = 0; i < session.texts.size(); ++i)
        EXPECT_EQ(reopened.texts[i], session.texts[i]) << session.items[i];
}

INSTANTIATE_TEST_SUITE_P(Table, GridEditTest, ::testing::ValuesIn(GridEditCases()), [](const auto& info) {
    return std::string(info.param.edit.name) + "_" + (info.param.fixture == kDampingFixtures[0] ? "OneStorey" : "TwoStoreys");
});

// ---- 建物仕様 picked before a run: no out-of-date question after it ----

constexpr int kWeightClassRows[2] = {19, 20};  // the boxes of 建物仕様; row 1 is ticked in both fixtures
const char* const kVeryHeavy = "非常に重い建物（土葺瓦等外装内装土塗壁）";
const char* const kLight = "軽い建物（屋根ｽﾚｰﾄ等外装モルタル内装ﾎﾞｰﾄﾞ）";

enum class Rows { First, Second, Both };
struct RunKind {
    const char* name;
    Press press;
};
const RunKind kRunKinds[] = {{"Score", {kCheck, NoSnowScoreUndamped}},
                             {"Details", {kCheck, NoSnowDetail}},
                             {"NValues", {kCheck, NoSnowNValueUndamped}}};

struct WeightClassCase {
    Rows rows;
    RunKind run;
    const char* fixture;
};

const char* NameOf(Rows rows) { return rows == Rows::First ? "FirstRow" : rows == Rows::Second ? "SecondRow" : "BothRows"; }
void PrintTo(const WeightClassCase& c, std::ostream* os) { *os << NameOf(c.rows) << ", " << c.run.name << ", " << c.fixture; }

std::vector<WeightClassCase> WeightClassCases() {
    std::vector<WeightClassCase> cases;
    for (Rows rows : {Rows::First, Rows::Second, Rows::Both})
        for (const RunKind& run : kRunKinds)
            for (const char* fixture : {"score_one_storey.zm2", "score_two_storey.zm2"}) cases.push_back({rows, run, fixture});
    return cases;
}

struct WeightClassTest : SessionFixture, ::testing::WithParamInterface<WeightClassCase> {};

// The preset sets the part weights of both storey counts; the run reads those
// of its own. Right after the run, after the print window has been open and
// after a save, the results are those of the inputs at hand; a real change
// (another 建物仕様 in the ticked row, which presets the weights) asks.
TEST_P(WeightClassTest, NoQuestionRightAfterTheRunOneAfterAChange) {
    const WeightClassCase& c = GetParam();
    Open(c.fixture);
    GeneralItemsWindow& items = Items();
    for (int row : {0, 1})
        if (c.rows == Rows::Both || (row == 0) == (c.rows == Rows::First))
            Pick(items.ComboBox(kWeightClassRows[row]), QString::fromUtf8(kVeryHeavy));
    LeaveItems();
    Run(c.run.press);
    const bool nValues = c.run.press.choices == NoSnowNValueUndamped;

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "after the run" : "after a save");
        EXPECT_EQ(AskedOnPrinting(PrintWindow::DiagnosisSheetsTab), false);
        EXPECT_EQ(AskedOnPrinting(PrintWindow::NValueSheetsTab), nValues ? std::optional<bool>(false) : std::nullopt);
        if (pass == 0) SaveAs(dir / "saved.zm2");
    }

    // Another class in the ticked row.
    QComboBox* ticked = Items().ComboBox(kWeightClassRows[0]);
    Pick(ticked, QString::fromUtf8(ticked->currentText() == QString::fromUtf8(kVeryHeavy) ? kLight : kVeryHeavy));
    LeaveItems();
    EXPECT_EQ(AskedOnPrinting(PrintWindow::DiagnosisSheetsTab), true);
    EXPECT_EQ(AskedOnPrinting(PrintWindow::NValueSheetsTab), nValues ? std::optional<bool>(true) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Table, WeightClassTest, ::testing::ValuesIn(WeightClassCases()), [](const auto& info) {
    return std::string(NameOf(info.param.rows)) + "_" + info.param.run.name + "_" +
           (std::string(info.param.fixture) == "score_one_storey.zm2" ? "OneStorey" : "TwoStoreys");
});

// ---- The score buttons of the one-storey response pages ----

// The captions of the score buttons: without damping devices X and Y, then
// with them X and Y. A run names a button it wrote a score for with the
// half-width brackets; the window's own captions have full-width ones.
using Captions = std::vector<std::string>;
const Captions kOwnCaptions = {"評点（X方向）", "評点（Y方向）", "評点（X方向）", "評点（Y方向）"};
const Captions kScoredUndamped = {"評点(X方向)", "評点(Y方向)", "評点（X方向）", "評点（Y方向）"};
const Captions kScoredDamped = {"評点(X方向)", "評点(Y方向)", "評点(X方向)", "評点(Y方向)"};

Captions ButtonCaptions(const ScoreWindow& w) {
    Captions captions;
    for (const QPushButton* button : w.scoreButtons) captions.push_back(button->text().toStdString());
    return captions;
}

// One step of the designer: a run, 新規 or 既存ファイル, and the captions after it.
struct Step {
    const char* name;
    std::function<void(SessionFixture&)> take;
    Captions captions;
};

void RunStep(SessionFixture& f, const Press& press) { f.Run(press); }

const Press kScore = {kCheck, NoSnowScoreUndamped};
const Press kDetails = {kCheck, NoSnowDetail};
const Press kNValues = {kCheck, NoSnowNValueUndamped};
const Press kDamped = {kDamping, NoSnowScoreDamped};

struct ButtonCaptionTest : SessionFixture {
    void Take(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            step.take(*this);
            EXPECT_EQ(ButtonCaptions(*main->scoreWindow), step.captions);
        }
    }
};

Step RunOf(const char* name, Press press, Captions captions) {
    return {name, [press](SessionFixture& f) { RunStep(f, press); }, std::move(captions)};
}
Step OpenOf(const char* fixture) {
    return {fixture, [fixture](SessionFixture& f) { f.Open(fixture); }, kOwnCaptions};
}

// Every run kind after every other, and after 新規 and 既存ファイル.
TEST_F(ButtonCaptionTest, AreTheLastRunsOwn) {
    const Step news = {"New", [](SessionFixture& f) { f.main->newAction->trigger(); }, kOwnCaptions};
    Take({OpenOf("score_one_storey.zm2"), RunOf("Score", kScore, kScoredUndamped),
          RunOf("NValues", kNValues, kOwnCaptions), RunOf("Score", kScore, kScoredUndamped),
          RunOf("Details", kDetails, kOwnCaptions), RunOf("NValues", kNValues, kOwnCaptions),
          RunOf("Details", kDetails, kOwnCaptions), RunOf("Score", kScore, kScoredUndamped), news,
          OpenOf("score_one_storey.zm2"), RunOf("Score", kScore, kScoredUndamped), OpenOf("score_one_storey.zm2"),
          RunOf("Details", kDetails, kOwnCaptions),
          // With damping devices: the run without them first names the first two.
          OpenOf("damping_wall_one_storey.zm2"), RunOf("Score", kScore, kScoredUndamped),
          RunOf("Damped", kDamped, kScoredDamped), RunOf("NValues", kNValues, kOwnCaptions),
          RunOf("Score", kScore, kScoredUndamped), RunOf("Damped", kDamped, kScoredDamped),
          RunOf("Score", kScore, kScoredUndamped), RunOf("Damped", kDamped, kScoredDamped), news});
}

}  // namespace
