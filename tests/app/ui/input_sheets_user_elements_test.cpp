// The input sheets print every user element and damping device as the
// user-element grid of 一般事項 defines it: its strength at 1/120 and 120
// times it to the unit the runs take (a user element's ties to the even unit,
// a device's away from zero), as 要素骨格曲線 shows it. The same values stand
// on the general-items sheet and on each 壁仕様伏図 legend right after
// opening, after every run kind (with and without 制震効果), after the
// 要素骨格曲線 list and after a save opened again: nothing that ran or was
// looked at before changes an input sheet, and after a run each U element's
// stiffness is the one the run gave its wall rows.
//
// The fixtures are the one- and two-storey damping projects (D1 devices on
// the plan) with these cells at 1/120 changed as a designer types them:
// U-1 2.50, U-2 0.0375 (4.5: to even, 4), U-3 2.0375 (244.4999.. in long
// double: 244), U-9 1.25, D4 3.3, D6 6.00; the other rows keep a new project's grid
// (000.00, D1 5.07, D2 10.14, D3 0.0).
//
// Everything is done as a designer does it: the commands of the menu, the
// choices of the input-check window, the print window printing to PDF files
// read back as text.
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "generalitems/ui/general_items_window.h"
#include "platform/gui/text_grid_view.h"
#include "main_window_fixture.h"
#include "plan/editor/ui/plan_window.h"
#include "platform/numbers.h"
#include "print_through_window.h"

namespace {

namespace fs = std::filesystem;

// Lines of the fixture (1-based) and their new texts: the user-element grid
// holds column 1/120 on lines 236 (U-1) .. 250 (D6).
const std::vector<std::pair<int, std::string>> kTypedAt120 = {
    {236, "2.50"}, {237, "0.0375"}, {238, "2.0375"}, {244, "1.25"}, {248, "3.3"}, {250, "6.00"}};

// Code on the general-items sheet, heading on a legend, strength as the
// sheet prints it (0.00) and as a legend prints it (0.0), stiffness.
struct BaseRow {
    const char* code;
    const char* heading;
    const char* sheetStrength;
    const char* legendStrength;
    const char* stiffness;
};

// Worked by hand: 2.50 x 120 = 300; 0.0375 x 120 = 4.5 -> 4, the even unit
// (0.0375 prints 0.04 and 0.0); 2.0375 x 120 is 244.49999999999999998612 in
// long double -> 244 (2.0375 prints 2.04 and 2.0); 1.25 x 120 = 150 (1.25
// prints 1.3 on a legend, half away from zero); 5.07 x 120 = 608.4 -> 608;
// 10.14 x 120 = 1216.8 -> 1217; 3.3 x 120 = 396; 6.00 x 120 = 720.
const BaseRow kRows[] = {
    {"U-1", "U1-ユーザー定義耐力要素", "2.50", "2.5", "300"},
    {"U-2", "U2-ユーザー定義耐力要素", "0.04", "0.0", "4"},
    {"U-3", "U3-ユーザー定義耐力要素", "2.04", "2.0", "244"},
    {"U-4", "U4-ユーザー定義耐力要素", "0.00", "0.0", "0"},
    {"U-5", "U5-ユーザー定義耐力要素", "0.00", "0.0", "0"},
    {"U-6", "U6-ユーザー定義耐力要素", "0.00", "0.0", "0"},
    {"U-7", "U7-ユーザー定義耐力要素", "0.00", "0.0", "0"},
    {"U-8", "U8-ユーザー定義耐力要素", "0.00", "0.0", "0"},
    {"U-9", "U9-ユーザー定義耐力要素", "1.25", "1.3", "150"},
    {"D1", "D1-制震装置", "5.07", "5.1", "608"},
    {"D2", "D2-制震装置", "10.14", "10.1", "1217"},
    {"D3", "D3-制震装置", "0.00", "0.0", "0"},
    {"D4", "D4-制震装置", "3.30", "3.3", "396"},
    {"D5", "D5-制震装置", "0.00", "0.0", "0"},
    {"D6", "D6-制震装置", "6.00", "6.0", "720"},
};

using Printed = std::map<std::string, std::string>;  // code or heading -> "strength stiffness"

Printed SheetRows() {
    Printed rows;
    for (const BaseRow& r : kRows) rows[r.code] = std::string(r.sheetStrength) + " " + r.stiffness;
    return rows;
}
// The first storey's legend has every element; the second's D4 .. D6 of the devices.
Printed LegendRows(bool secondStorey) {
    Printed rows;
    for (const BaseRow& r : kRows) {
        const std::string heading = r.heading;
        if (secondStorey && (heading == "D1-制震装置" || heading == "D2-制震装置" || heading == "D3-制震装置"))
            continue;
        rows[heading] = std::string(r.legendStrength) + " " + r.stiffness;
    }
    return rows;
}

// The rows "U-1  2.50  300" .. "D6  6.00  720" of the general-items sheet.
Printed ReadSheetRows(const std::string& text) {
    static const std::regex row(R"(^\s*(U-[1-9]|D[1-6])\s+(\S+)\s+(\S+)\s*$)");
    Printed rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (std::smatch m; std::regex_match(line, m, row)) rows[m[1]] = m[2].str() + " " + m[3].str();
    return rows;
}

// Each legend heading with the first 基準耐力 and 基準剛性 after it; the
// plan may share a text line with the legend.
Printed ReadLegendRows(const std::string& text) {
    static const std::regex heading(R"(([UD][1-9])-(ユーザー定義耐力要素|制震装置))");
    static const std::regex strength(R"(基準耐力 (\S+) kN/m)");
    static const std::regex stiffness(R"(基準剛性 (\S+) kN/Rad/m)");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    Printed rows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch h;
        if (!std::regex_search(lines[i], h, heading)) continue;
        std::string s = "?", k = "?";
        for (std::size_t j = i + 1; j < lines.size() && j <= i + 4; ++j) {
            std::smatch m;
            if (s == "?" && std::regex_search(lines[j], m, strength)) s = m[1];
            if (k == "?" && std::regex_search(lines[j], m, stiffness)) k = m[1];
        }
        rows[h[0]] = s + " " + k;
    }
    return rows;
}

struct Fixture {
    const char* name;
    const char* file;
    int storeys;
};
const Fixture kFixtures[] = {{"OneStorey", "damping_wall_one_storey.zm2", 1},
                             {"TwoStoreys", "damping_two_storey.zm2", 2}};
void PrintTo(const Fixture& f, std::ostream* os) { *os << f.file; }

struct InputSheetsTest : MainWindowFixture, ::testing::WithParamInterface<Fixture> {
    QTemporaryDir temp;
    const fs::path dir = temp.path().toStdString();
    const fs::path sheets = dir / "sheets";

    void SetUp() override {
        MainWindowFixture::SetUp();
        fs::create_directory(sheets);
    }
    void TearDown() override { main.reset(); }

    // The fixture with the cells typed, as a saved project.
    fs::path Typed() {
        std::ifstream in(std::string(ZM_TEST_DATA_DIR) + "/" + GetParam().file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);  // each keeps its CR
        for (const auto& [line, text] : kTypedAt120) lines.at(line - 1) = text + "\r";
        const fs::path path = dir / "typed.zm2";
        std::ofstream out(path, std::ios::binary);
        for (const std::string& line : lines) out << line << "\n";
        return path;
    }
    void OpenFile(const fs::path& path) {
        dialogs.answers = {path.string()};
        main->openAction->trigger();
        ASSERT_EQ(project->ProjectFileName, path.string());
    }

    // The general-items sheet and each storey's 壁仕様伏図, printed together
    // through the print window.
    void ExpectInputSheets() {
        const PrintedTab printed = PrintThroughWindow(
            *main, *project, sheets, PrintWindow::DiagnosisSheetsTab, [](const PrintMenuItem& item) {
                return item.sheet.kind == SheetKind::GeneralItems || item.sheet.kind == SheetKind::WallSpecPlan;
            });
        ASSERT_EQ(printed.texts.size(), std::size_t(1 + GetParam().storeys));
        EXPECT_EQ(ReadSheetRows(printed.texts[0]), SheetRows()) << "一般事項・補強方針";
        for (int storey = 1; storey <= GetParam().storeys; ++storey)
            EXPECT_EQ(ReadLegendRows(printed.texts[std::size_t(storey)]), LegendRows(storey == 2))
                << storey << "階壁仕様伏図";
    }
};

struct Step {
    const char* name;
    std::function<void(InputSheetsTest&)> take;
    bool runs = false;  // its U elements' base values are what the run took
};

void Run(InputSheetsTest& t, const Press& press) { t.Calculate(t.main.get()->*press.command, press.choices); }

// U-1 clicked in the 要素骨格曲線 list of 一般事項, nothing typed; then the
// plan window is made active again.
void LookAtTheSkeletonList(InputSheetsTest& t) {
    t.main->generalItemsAction->trigger();
    GeneralItemsWindow& items = *t.main->generalItemsWindow;
    items.Pages()->setCurrentIndex(GeneralItemsWindow::SkeletonPage);
    QListWidget* list = items.SkeletonList();
    constexpr int kU1 = 19;
    list->scrollToItem(list->item(kU1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(kU1)).center());
    ASSERT_EQ(items.Edit(60)->text().toStdString(), "2.50");  // what the list shows of U-1
    ASSERT_EQ(items.Edit(61)->text().toStdString(), "300");
    t.main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(t.main->planWindow->parentWidget()));
    QApplication::processEvents();
}

void SaveAndOpenAgain(InputSheetsTest& t) {
    const fs::path saved = t.dir / "saved.zm2";
    t.dialogs.answers = {saved.string()};
    t.main->saveAsAction->trigger();
    ASSERT_TRUE(fs::exists(saved));
    t.OpenFile(saved);
}

const Step kSteps[] = {
    {"評点計算", [](InputSheetsTest& t) { Run(t, {kCheck, NoSnowScoreUndamped}); }, true},
    {"制震効果", [](InputSheetsTest& t) { Run(t, {kDamping, NoSnowScoreDamped}); }, true},
    {"耐力剛性詳細", [](InputSheetsTest& t) { Run(t, {kCheck, NoSnowDetail}); }, true},
    {"診断用N値", [](InputSheetsTest& t) { Run(t, {kCheck, NoSnowNValueUndamped}); }, true},
    {"制震効果の後の評点計算",
     [](InputSheetsTest& t) {
         Run(t, {kDamping, NoSnowScoreDamped});
         Run(t, {kCheck, NoSnowScoreUndamped});
     },
     true},
    {"要素骨格曲線", LookAtTheSkeletonList},
    {"保存して既存ファイル", SaveAndOpenAgain},
};

TEST_P(InputSheetsTest, PrintTheGridsBaseValuesWhateverCameBefore) {
    OpenFile(Typed());
    {
        SCOPED_TRACE("既存ファイル");
        ExpectInputSheets();
    }
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.name);
        step.take(*this);
        ExpectInputSheets();
        if (!step.runs) continue;
        for (int k = 0; k < 9; ++k)  // the sheets print what the run took
            EXPECT_EQ(IntToStr(project->Items.userElementStiffness[k]), kRows[k].stiffness)
                << kRows[k].code << " as the run took it";
    }
}

// A value typed into the grid prints at once, its cell still being edited:
// U-1 4.75 at 1/120, 4.75 x 120 = 570 (a legend: 4.8, half away from zero).
TEST_P(InputSheetsTest, PrintWhatIsTypedWhileTheCellIsStillOpen) {
    OpenFile(Typed());
    main->generalItemsAction->trigger();
    GeneralItemsWindow& items = *main->generalItemsWindow;
    items.Pages()->setCurrentIndex(GeneralItemsWindow::UserElementPage);
    TextGridView& grid = *items.UserElementGrid();
    grid.setCurrentIndex(grid.model()->index(1, 2));
    QTest::keyClicks(&grid, "4");
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : grid.viewport()->findChildren<QLineEdit*>())
        if (open->isVisible()) editor = open;
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, ".75");
    const PrintedTab printed = PrintThroughWindow(
        *main, *project, sheets, PrintWindow::DiagnosisSheetsTab, [](const PrintMenuItem& item) {
            return item.sheet.kind == SheetKind::GeneralItems || item.sheet.kind == SheetKind::WallSpecPlan;
        });
    ASSERT_EQ(printed.texts.size(), std::size_t(1 + GetParam().storeys));
    Printed rows = SheetRows();
    rows["U-1"] = "4.75 570";
    EXPECT_EQ(ReadSheetRows(printed.texts[0]), rows);
    Printed legend = LegendRows(false);
    legend["U1-ユーザー定義耐力要素"] = "4.8 570";
    EXPECT_EQ(ReadLegendRows(printed.texts[1]), legend);
}

INSTANTIATE_TEST_SUITE_P(Table, InputSheetsTest, ::testing::ValuesIn(kFixtures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
