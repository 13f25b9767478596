// The result windows and the print window show the last run as it was: its
// pages and sheets are chosen by the case that run computed (its storey
// count, snow case and damping devices), never by the general items as they
// stand since. An item that chooses pages or sheets, changed with no new run
// or with a run that is refused (by the check, by the transfer of the
// general items, or left with 戻る), and changed back, changes no page and
// no sheet: every page shown and every results sheet printed is what was
// shown and printed right after the run (the out-of-date question answered
// with OK). No page or sheet of the last run shows a number an earlier run
// wrote.
//
// Everything is done as a designer does it: the items in 一般事項, the
// commands of the menu, the choices of the input-check window, the print
// window ticking the results sheets and printing them to PDF files, read
// back as text.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../../platform/fake_print_server.h"
#include "general_items_typing.h"
#include "generalitems/ui/general_items_window.h"
#include "main_window_fixture.h"
#include "model/general_items_model.h"
#include "nvalue/ui/nvalue_window.h"
#include "plan/editor/ui/plan_window.h"
#include "platform/gui/text_grid_view.h"
#include "print/print_menu.h"
#include "print/ui/print_window.h"
#include "print_through_window.h"
#include "score/ui/score_window.h"
#include "score/ui/wall_tally_window.h"

namespace {

namespace fs = std::filesystem;

// The boxes and ticks of 一般事項 the table changes.
constexpr int kStoreysUpper = 1;           // 階数, upper row
constexpr int kStoreysLowerReinforced = 4;  // 階数, lower row, 補強後
constexpr int kGroundPresent = 45;          // 地盤, 現況
constexpr int kSnowDepth = 35;
constexpr int kOuterWall1F = 62;            // 1階外壁, a part weight of every house
constexpr int kUserGridDevice2 = 11;        // the row of D2 in the user-element grid

void SetCell(TextGridView* grid, int col, int row, const QString& text) {
    grid->model()->setData(grid->model()->index(row, col), text, Qt::EditRole);
}

// What the pages of a window show: its caption, the tabs that show, and on
// the pages that show every grid (texts, colours, enabled), edit, heading,
// list and label; and what its drawings draw there.
struct Shown {
    std::vector<std::string> lines;
    std::vector<QImage> drawings;
    bool operator==(const Shown&) const = default;
};

// The first line and drawing of each window where `now` differs from `was`.
void ExpectSamePages(const std::vector<Shown>& now, const std::vector<Shown>& was) {
    ASSERT_EQ(now.size(), was.size());
    for (std::size_t w = 0; w < now.size(); ++w) {
        const Shown &a = now[w], &b = was[w];
        SCOPED_TRACE(b.lines.front());
        for (std::size_t i = 0; i < std::max(a.lines.size(), b.lines.size()); ++i) {
            const std::string shown = i < a.lines.size() ? a.lines[i] : "(none)";
            const std::string before = i < b.lines.size() ? b.lines[i] : "(none)";
            if (shown == before) continue;
            ADD_FAILURE() << "line " << i << " shows\n" << shown << "\nwhere it showed\n" << before;
            break;
        }
        EXPECT_EQ(a.drawings.size(), b.drawings.size());
        for (std::size_t i = 0; i < std::min(a.drawings.size(), b.drawings.size()); ++i)
            EXPECT_TRUE(a.drawings[i] == b.drawings[i]) << "drawing " << i;
    }
}

// Whether `w` lies on pages of `window` that show: each tab page it lies on
// has its tab shown, and nothing between is hidden.
bool OnShownPages(const QWidget* w, const QWidget* window) {
    for (const QWidget* at = w; at && at != window; at = at->parentWidget()) {
        const QWidget* parent = at->parentWidget();
        const auto* tabs = parent ? qobject_cast<const QTabWidget*>(parent->parentWidget()) : nullptr;
        if (tabs && qobject_cast<const QStackedWidget*>(parent)) {
            if (!tabs->isTabVisible(tabs->indexOf(const_cast<QWidget*>(at)))) return false;
        } else if (at->isHidden()) {
            return false;
        }
    }
    return true;
}

std::string Colour(const QVariant& colour) {
    return colour.isValid() ? colour.value<QColor>().name().toStdString() : "";
}

// Where a control lies: the tabs of the pages it lies on and its place there.
std::string PlaceOf(const QWidget* w, const QWidget* window) {
    std::string place = std::to_string(w->x()) + "," + std::to_string(w->y());
    for (const QWidget* at = w; at && at != window; at = at->parentWidget())
        if (const auto* tabs = at->parentWidget() ? qobject_cast<const QTabWidget*>(at->parentWidget()->parentWidget())
                                                  : nullptr)
            if (qobject_cast<const QStackedWidget*>(at->parentWidget()))
                place = tabs->tabText(tabs->indexOf(const_cast<QWidget*>(at))).toStdString() + "/" + place;
    return place;
}

// What one control shows; nothing for a control that shows no result.
std::vector<std::string> ControlShows(QWidget* w) {
    std::vector<std::string> lines;
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        std::string line = "tabs";
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i)) line += " [" + tabs->tabText(i).toStdString() + "]";
        lines.push_back(line);
    } else if (auto* grid = dynamic_cast<TextGridView*>(w)) {
        const QAbstractItemModel& m = *grid->model();
        lines.push_back("grid " + std::to_string(m.columnCount()) + " x " + std::to_string(m.rowCount()) +
                        (grid->isEnabled() ? "" : " disabled"));
        for (int row = 0; row < m.rowCount(); ++row) {
            std::string line = " ";
            for (int col = 0; col < m.columnCount(); ++col) {
                const QModelIndex cell = m.index(row, col);
                line += "|" + cell.data().toString().toStdString();
                if (const std::string colour = Colour(cell.data(Qt::BackgroundRole)); !colour.empty())
                    line += "{" + colour + "}";
            }
            lines.push_back(line);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        lines.push_back("edit " + edit->text().toStdString() + (edit->isEnabled() ? "" : " disabled") + " " +
                        edit->palette().color(QPalette::Base).name().toStdString());
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        lines.push_back("button " + button->text().toStdString() + (button->isEnabled() ? "" : " disabled"));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        std::string line = "list";
        for (int i = 0; i < list->count(); ++i) line += " [" + list->item(i)->text().toStdString() + "]";
        lines.push_back(line);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        lines.push_back("label " + label->text().toStdString());
    }
    return lines;
}

// What a window shows once it is in front: a child window minimised by a
// command, or the detail window, which the checks hide before they run,
// shows the same pages when it is brought back. The controls go by their
// places, whatever order the window holds them in.
Shown ShownOn(QWidget* window, const std::vector<QWidget*>& drawings) {
    Shown s;
    s.lines.push_back("caption " + window->windowTitle().toStdString());
    std::vector<std::pair<std::string, std::vector<std::string>>> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!OnShownPages(w, window)) continue;
        if (std::vector<std::string> lines = ControlShows(w); !lines.empty())
            controls.emplace_back(PlaceOf(w, window), std::move(lines));
    }
    std::stable_sort(controls.begin(), controls.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, lines] : controls) {
        s.lines.push_back("at " + place);
        s.lines.insert(s.lines.end(), lines.begin(), lines.end());
    }
    for (QWidget* drawing : drawings)
        if (OnShownPages(drawing, window)) s.drawings.push_back(drawing->grab().toImage());
    return s;
}

// What the result windows and the print window show.
struct Everything {
    std::vector<Shown> pages;
    PrintedTab diagnosis, nValues;
    bool operator==(const Everything&) const = default;
};

// The refusals of a run after the item changed.
enum class Refusal {
    None,      // no run at all
    Back,      // the input check opened, then 戻る
    Check,     // the check refuses (地盤 現況 unticked), then 戻る
    Transfer,  // the general items do not transfer (1階外壁 not a number)
};

struct LastRunPagesTest : MainWindowFixture {
    QTemporaryDir temp;  // a folder of each test's own: the tests run side by side
    const fs::path dir = temp.path().toStdString();
    FakePrintServer noPrinters;

    void TearDown() override { main.reset(); }

    GeneralItemsWindow& Items() {
        main->generalItemsAction->trigger();
        return *main->generalItemsWindow;
    }
    // Leaving 一般事項 for the plan stores what was changed there.
    void LeaveItems() { Activate(main->planWindow); }

    void Activate(QWidget* form) {
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        QApplication::processEvents();
    }

    void Run(const Press& press) { Calculate(main.get()->*press.command, press.choices); }

    std::vector<Shown> Pages() {
        std::vector<Shown> pages;
        ScoreWindow& score = *main->scoreWindow;
        Activate(&score);
        std::vector<QWidget*> plans;
        for (const auto& storey : score.planBoxes) plans.insert(plans.end(), storey.begin(), storey.end());
        pages.push_back(ShownOn(&score, plans));
        pages.push_back(ShownOn(main->wallTallyWindow, {}));
        NValueWindow& nValues = *main->nValueWindow;
        Activate(&nValues);
        pages.push_back(
            ShownOn(&nValues, {nValues.hardwarePlan1FBox, nValues.hardwarePlan2FBox, nValues.elevationBox}));
        return pages;
    }

    // Ticks the results sheets of one tab and prints them to PDF files.
    PrintedTab Print(PrintWindow::SheetTab tab) {
        return PrintThroughWindow(*main, *project, dir, tab,
                                  [](const PrintMenuItem& item) { return !PrintsInputsOnly(item.sheet.kind); });
    }

    Everything Now() {
        Everything e;
        e.pages = Pages();
        e.diagnosis = Print(PrintWindow::DiagnosisSheetsTab);
        e.nValues = Print(PrintWindow::NValueSheetsTab);
        return e;
    }

    void Refuse(Refusal refusal) {
        InputCheckWindow& check = *main->inputCheckWindow;
        switch (refusal) {
            case Refusal::None: return;
            case Refusal::Back:
                main->inputCheckAction->trigger();
                ASSERT_TRUE(check.isVisible());
                check.backButton->click();
                break;
            case Refusal::Check: {
                QCheckBox* ground = Items().CheckBox(kGroundPresent);
                ASSERT_TRUE(ground->isChecked());
                ground->click();
                main->inputCheckAction->trigger();
                ASSERT_TRUE(check.isVisible());
                EXPECT_EQ(check.MemoLines().back(), "評点算定を中止します！");
                EXPECT_FALSE(check.startButton->isEnabled());
                check.backButton->click();
                Items().CheckBox(kGroundPresent)->click();
                LeaveItems();
                break;
            }
            case Refusal::Transfer: {
                QComboBox* weight = Items().ComboBox(kOuterWall1F);
                const int item = weight->currentIndex();
                Type(weight, "abc");
                messages.shown.clear();
                main->inputCheckAction->trigger();
                EXPECT_FALSE(check.isVisible());
                EXPECT_EQ(messages.Texts(), std::vector<std::string>{"1階外壁の「abc」は数値ではありません"});
                weight->setCurrentIndex(item);
                emit weight->activated(item);
                LeaveItems();
                break;
            }
        }
        ASSERT_FALSE(check.isVisible());
        QApplication::processEvents();
    }
};

// An item of 一般事項 that chooses pages or sheets, the runs before it is
// changed, how it changes and how it goes back.
struct ItemChange {
    const char* name;
    const char* fixture;
    std::function<void(GeneralItemsWindow&)> before;  // set before the runs
    std::vector<Press> runs;
    std::function<void(GeneralItemsWindow&)> change, back;
};

void OneStorey(GeneralItemsWindow& w) { Pick(w.ComboBox(kStoreysUpper), "平屋"); }
void TwoStoreys(GeneralItemsWindow& w) { Pick(w.ComboBox(kStoreysUpper), "2階建"); }

const ItemChange kItemChanges[] = {
    // The storey count: a two-storey run, then 平屋; a one-storey run, then 2階建.
    {"StoreysAfterTwoStoreys", "score_two_storey.zm2", nullptr, {{kCheck, NoSnowScoreUndamped}}, OneStorey,
     TwoStoreys},
    {"StoreysAfterOneStorey", "score_two_storey.zm2", OneStorey, {{kCheck, NoSnowScoreUndamped}}, TwoStoreys,
     OneStorey},
    {"StoreysAfterNValues", "score_two_storey.zm2", nullptr, {{kCheck, NoSnowNValueUndamped}}, OneStorey, TwoStoreys},
    {"StoreysAfterDetails", "score_two_storey.zm2", nullptr, {{kCheck, NoSnowDetail}}, OneStorey, TwoStoreys},
    // The state by 計画回数: a plan reads the 補強後 column, which holds
    // another storey count (平屋, ticked while the count made it a plan) and
    // no snow depth.
    {"StateByPlanningCount", "score_two_storey.zm2",
     [](GeneralItemsWindow& w) {
         Type(w.Edit(kPlanningCountEdit), "1");
         w.CheckBox(kStoreysLowerReinforced)->click();
         ASSERT_TRUE(w.CheckBox(kStoreysLowerReinforced)->isChecked());
         Type(w.Edit(kPlanningCountEdit), "0");
     },
     {{kCheck, SnowScoreUndamped}},
     [](GeneralItemsWindow& w) { Type(w.Edit(kPlanningCountEdit), "1"); },
     [](GeneralItemsWindow& w) { Type(w.Edit(kPlanningCountEdit), "0"); }},
    // 積雪時 offered no more: a snow depth that does not call for it.
    {"SnowOfferedAfterScore", "score_two_storey.zm2", nullptr, {{kCheck, SnowScoreUndamped}},
     [](GeneralItemsWindow& w) { Pick(w.ComboBox(kSnowDepth), "一般地"); },
     [](GeneralItemsWindow& w) { Pick(w.ComboBox(kSnowDepth), "1.5m"); }},
    {"SnowOfferedAfterNValues", "score_two_storey.zm2", nullptr, {{kCheck, SnowNValue}},
     [](GeneralItemsWindow& w) { Pick(w.ComboBox(kSnowDepth), "一般地"); },
     [](GeneralItemsWindow& w) { Pick(w.ComboBox(kSnowDepth), "1.5m"); }},
    // The damping devices: a run with them, then the strength of D2 at 1/30
    // rad changed (the fixture's is 22.82; the curve of D1, the built-in
    // device, takes no edit).
    {"DampingDevices", "damping_two_storey.zm2", nullptr,
     {{kCheck, NoSnowScoreUndamped}, {kDamping, NoSnowScoreDamped}},
     [](GeneralItemsWindow& w) { SetCell(w.UserElementGrid(), 4, kUserGridDevice2, "99.99"); },
     [](GeneralItemsWindow& w) { SetCell(w.UserElementGrid(), 4, kUserGridDevice2, "22.82"); }},
};

struct ItemChangeCase {
    ItemChange item;
    Refusal refusal;
};

const char* NameOf(Refusal refusal);
void PrintTo(const ItemChangeCase& c, std::ostream* os) { *os << c.item.name << ", " << NameOf(c.refusal); }

const char* NameOf(Refusal refusal) {
    switch (refusal) {
        case Refusal::None: return "NoRun";
        case Refusal::Back: return "Back";
        case Refusal::Check: return "RefusedByTheCheck";
        case Refusal::Transfer: return "RefusedTransfer";
    }
    return "";
}

std::vector<ItemChangeCase> ItemChangeCases() {
    std::vector<ItemChangeCase> cases;
    for (const ItemChange& item : kItemChanges)
        for (Refusal refusal : {Refusal::None, Refusal::Back, Refusal::Check, Refusal::Transfer})
            cases.push_back({item, refusal});
    return cases;
}

struct ItemChangeTest : LastRunPagesTest, ::testing::WithParamInterface<ItemChangeCase> {};

TEST_P(ItemChangeTest, ChangesNoPageAndNoSheet) {
    const ItemChange& c = GetParam().item;
    Open(c.fixture);
    if (c.before) {
        c.before(Items());
        LeaveItems();
    }
    for (const Press& run : c.runs) Run(run);
    const Everything afterRun = Now();
    ASSERT_FALSE(afterRun.diagnosis.texts.empty());

    c.change(Items());
    LeaveItems();
    Refuse(GetParam().refusal);
    messages.shown.clear();
    const Everything changed = Now();
    EXPECT_TRUE(Asked(kOutOfDateResults));
    ExpectSamePages(changed.pages, afterRun.pages);
    EXPECT_EQ(changed.diagnosis, afterRun.diagnosis);
    EXPECT_EQ(changed.nValues, afterRun.nValues);

    c.back(Items());
    LeaveItems();
    const Everything back = Now();
    ExpectSamePages(back.pages, afterRun.pages);
    EXPECT_EQ(back.diagnosis, afterRun.diagnosis);
    EXPECT_EQ(back.nValues, afterRun.nValues);
}

INSTANTIATE_TEST_SUITE_P(Table, ItemChangeTest, ::testing::ValuesIn(ItemChangeCases()), [](const auto& info) {
    return std::string(info.param.item.name) + "_" + NameOf(info.param.refusal);
});

// What the designer reads of the pages after a run: the top pages and the
// limit-strength pages that show, and the verdicts of the one-storey
// responses without damping devices.
struct PagesRead {
    std::vector<std::string> topPages, limitPages, oneStoreyVerdicts;
    bool operator==(const PagesRead&) const = default;
};

std::vector<std::string> TabsShown(const QTabWidget* tabs) {
    std::vector<std::string> shown;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) shown.push_back(tabs->tabText(i).toStdString());
    return shown;
}

PagesRead Read(const ScoreWindow& w) {
    PagesRead read{TabsShown(w.topPages), TabsShown(w.limitPages), {}};
    for (int edit = 0; edit < 4; ++edit) read.oneStoreyVerdicts.push_back(w.responseEdits[edit]->text().toStdString());
    return read;
}

const PagesRead kTwoStoreyPages = {
    {" ２階偏心率", " １階偏心率 ", "必要耐力", "保有耐力評点", "安全限界評点"},
    {"構面の骨格曲線", "層の荷重変形曲線", "制震なし応答（2階建・建物）"},
    {"", "", "", ""}};

// The designer's first sequence: 平屋 and a run, 2階建 and a run, then 平屋
// again with no run, or with a run the check refuses (地盤 現況 unticked)
// and 戻る. 保有評点 and 印刷 show the two-storey run alone, as it shows
// made first after opening the project; nothing of the one-storey run.
TEST_F(LastRunPagesTest, AOneStoreyRunThenATwoStoreyRunThenOneStoreyAgain) {
    const Press run = {kCheck, NoSnowScoreUndamped};
    Open("score_two_storey.zm2");
    OneStorey(Items());
    LeaveItems();
    Run(run);
    Activate(main->scoreWindow);
    const PagesRead oneStorey = Read(*main->scoreWindow);
    ASSERT_EQ(oneStorey.limitPages,
              (std::vector<std::string>{"構面の骨格曲線", "層の荷重変形曲線", "制震なし応答（平屋・建物）"}));
    for (int verdict : {1, 3}) ASSERT_TRUE(oneStorey.oneStoreyVerdicts[verdict] == "OK" ||
                                           oneStorey.oneStoreyVerdicts[verdict] == "NG");

    TwoStoreys(Items());
    LeaveItems();
    Run(run);
    const Everything afterRun = Now();
    EXPECT_EQ(Read(*main->scoreWindow), kTwoStoreyPages);
    for (const std::string& item : afterRun.diagnosis.items) EXPECT_EQ(item.find("平屋"), std::string::npos) << item;

    OneStorey(Items());
    LeaveItems();
    messages.shown.clear();
    const Everything noRun = Now();
    EXPECT_TRUE(Asked(kOutOfDateResults));
    EXPECT_EQ(Read(*main->scoreWindow), kTwoStoreyPages);
    ExpectSamePages(noRun.pages, afterRun.pages);
    EXPECT_EQ(noRun.diagnosis, afterRun.diagnosis);

    Refuse(Refusal::Check);
    const Everything refused = Now();
    EXPECT_EQ(Read(*main->scoreWindow), kTwoStoreyPages);
    ExpectSamePages(refused.pages, afterRun.pages);
    EXPECT_EQ(refused.diagnosis, afterRun.diagnosis);

    // The two-storey run made first after opening the project.
    TwoStoreys(Items());
    LeaveItems();
    Open("score_two_storey.zm2");
    Run(run);
    const Everything alone = Now();
    ExpectSamePages(alone.pages, afterRun.pages);
    EXPECT_EQ(alone.diagnosis, afterRun.diagnosis);
}

// The designer's second sequence: a single two-storey run, 平屋, then 印刷:
// past the question the print window offers and prints the sheets of the
// two-storey run, as right after it, with none of the one-storey set.
TEST_F(LastRunPagesTest, PrintAfterOneStoreyIsChosenPrintsTheTwoStoreyRun) {
    Open("score_two_storey.zm2");
    Run({kCheck, NoSnowScoreUndamped});
    const PrintedTab afterRun = Print(PrintWindow::DiagnosisSheetsTab);
    const std::vector<std::string> secondStorey = {"2階耐力剛性　  シート", "2階必要耐力面積シート", "2階骨格曲線",
                                                   "応答計算(2階建X方向)", "応答計算(2階建Y方向)"};
    for (const std::string& item : secondStorey)
        EXPECT_NE(std::find(afterRun.items.begin(), afterRun.items.end(), item), afterRun.items.end()) << item;

    OneStorey(Items());
    LeaveItems();
    messages.shown.clear();
    EXPECT_EQ(Print(PrintWindow::DiagnosisSheetsTab), afterRun);
    EXPECT_TRUE(Asked(kOutOfDateResults));
}

}  // namespace
