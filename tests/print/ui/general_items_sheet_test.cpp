// The general-items sheet: its lattice, the rules of its blocks, the tick
// marks, the texts it reads from the general items, and three pages as one
// job. Positions are worked at PageScale 1.0 (portrait A4 at 288 dpi, 2381 by
// 3368 pixels): X[i] = Trunc(i * 107.48), Y[j] = 60 j, R(r) = 60 r - 10,
// L = 274, E(c) = X[c] - 30, F = 2072.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/general_items_model.h"
#include "model/general_items_pack.h"
#include "model/project_data.h"
#include "platform/canvas.h"
#include "print/print_general_items_sheet.h"
#include "print/print_menu.h"
#include "print_test_support.h"

namespace {

using Texts = std::vector<TextRecordingTarget::Text>;

const GeneralItemsLattice kUnitLattice = GeneralItemsLatticeFor(1.0L, 2381, 3368);

// The texts drawn on one page, in order, with their points.
Texts PageTexts(const Project& p, int page, const GeneralItemsLattice& g = kUnitLattice) {
    CanvasRecording rec;
    Canvas c(rec);
    DrawGeneralItemsPage(c, g, p, page);
    Texts texts;
    for (const CanvasCall& call : rec.Calls)
        if (call.Op == "TextOut") texts.push_back({call.Text, call.Args[0], call.Args[1]});
    return texts;
}

struct Stroke {
    int x1, y1, x2, y2;
    PenStyle style;
    int width;
    bool operator<(const Stroke& o) const {
        return std::tie(x1, y1, x2, y2) < std::tie(o.x1, o.y1, o.x2, o.y2);
    }
};

// The lines drawn on one page (each a MoveTo followed by a LineTo).
std::vector<Stroke> PageLines(const Project& p, int page) {
    CanvasRecording rec;
    Canvas c(rec);
    DrawGeneralItemsPage(c, kUnitLattice, p, page);
    std::vector<Stroke> lines;
    for (std::size_t i = 1; i < rec.Calls.size(); ++i) {
        const CanvasCall& from = rec.Calls[i - 1];
        const CanvasCall& to = rec.Calls[i];
        if (from.Op == "MoveTo" && to.Op == "LineTo")
            lines.push_back({from.Args[0], from.Args[1], to.Args[0], to.Args[1], to.Pen.Style, to.Pen.Width});
    }
    return lines;
}

bool Has(const Texts& texts, const std::string& text, int x, int y) {
    return std::find(texts.begin(), texts.end(), TextRecordingTarget::Text{text, x, y}) != texts.end();
}

int CountOf(const Texts& texts, const std::string& text) {
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; }));
}

// Every item of the general items set to a text of its own, every tick set,
// a policy of ten lines, grid module 985 and user element U-1 typed 2.5 at
// 1/120 (what an earlier build derived, 9.99 and 1199, is not what the grid
// defines); the slots packed as the print menu packs them.
std::unique_ptr<Project> AllItemsSet() {
    auto p = std::make_unique<Project>();
    ResetGeneralItemsForm(*p);
    GeneralItemsModel& m = p->ItemControls;
    m.Edit(1) = "2";
    m.Edit(2) = "試験";
    m.Edit(3) = "東京都千代田区1-1";
    m.Edit(4) = "山田太郎";
    for (int e : {11, 12, 13, 14, 15, 21, 22, 23, 24, 25}) m.Edit(e) = "1" + std::to_string(e) + ".5";
    m.Edit(5) = "12.00";
    m.Edit(6) = "3.50";
    for (int n = 1; n <= 63; ++n)
        if (n != 23 && n != 37) m.ComboBox(n).SetText("候補" + std::to_string(n));
    m.ComboBox(23).SelectItem(1);
    for (int n = 1; n <= GeneralItemsModel::kCheckBoxes; ++n) m.SetCheckBoxState(n, true);
    for (int k = 1; k <= 10; ++k) m.PolicyMemo.push_back("方針" + std::to_string(k));
    m.UserElementGrid.Cells(2, 1) = "2.5";
    p->StoreyCount = 2;
    PackGeneralItems(*p);
    p->Items.gridModule = 985;
    p->Items.userElementStrength.Fill(9.99L);
    p->Items.userElementStiffness.Fill(1199);
    return p;
}

}  // namespace

TEST(GeneralItemsLattice, ColumnsAndRowsUpToThePageEdge) {
    const GeneralItemsLattice& g = kUnitLattice;
    const struct {
        int index, x;
    } columns[] = {{0, 0}, {2, 214}, {3, 322}, {6, 644}, {16, 1719}, {18, 1934}, {19, 2042}, {20, 2149},
                   {21, 2257}, {22, 2364}};
    for (const auto& c : columns) EXPECT_EQ(g.X[c.index], c.x) << c.index;
    EXPECT_EQ(g.Y[4], 240);
    EXPECT_EQ(g.Y[51], 3060);
    EXPECT_EQ(g.Y[56], 3360);
    EXPECT_EQ(g.L(), 274);
    EXPECT_EQ(g.E(6), 614);
    EXPECT_EQ(g.F(), 2072);
    EXPECT_EQ(g.R(7), 410);

    // At 400 dpi (3307 by 4677, PageScale 1.4) the page ends before X[22]
    // (3307 / 150.472 = 21.98) and Y[56] (4677 / 84 = 55.7): both stay 0.
    const GeneralItemsLattice big = GeneralItemsLatticeFor(1.4L, 3307, 4677);
    EXPECT_EQ(big.X[3], 451);   // Trunc(451.416)
    EXPECT_EQ(big.X[19], 2858); // Trunc(2858.968)
    EXPECT_EQ(big.X[21], 3159); // Trunc(3159.912)
    EXPECT_EQ(big.X[22], 0);
    EXPECT_EQ(big.Y[55], 4620);
    EXPECT_EQ(big.Y[56], 0);
    EXPECT_EQ(big.L(), 300 + 84);
}

// Both ticks of a row, one tick, none: "レ" in the 現況 column X[18] and the
// 補強後 column X[20] of each ticked row only; an item of one candidate row
// has two ticks.
TEST(GeneralItemsSheet, TickMarksWhereTheRowsAreTicked) {
    auto p = std::make_unique<Project>();
    SetCheckBox(*p, 1, true);   // 階数, first row 現況
    SetCheckBox(*p, 2, true);   // 階数, first row 補強後
    SetCheckBox(*p, 8, true);   // 用途, second row 補強後
    SetCheckBox(*p, 48, true);  // 地形 (one row), 補強後
    SetCheckBox(*p, 71, true);  // 地震地域係数 (one row), 現況
    SetCheckBox(*p, 108, true); // 1階屋根軒出, second row 補強後
    SetCheckBox(*p, 65, true);  // 瓦等落下防止, first row 現況
    TakeTypedItems(*p);

    const auto marks = [&](int page) {
        std::set<std::pair<int, int>> at;
        for (const auto& t : PageTexts(*p, page))
            if (t.text == "レ") at.insert({t.x, t.y});
        return at;
    };
    using Points = std::set<std::pair<int, int>>;
    EXPECT_EQ(marks(1), (Points{{1934, 1260}, {2149, 1260}, {2149, 1440}}));
    EXPECT_EQ(marks(2), (Points{{2149, 720}, {1934, 960}, {2149, 2220}}));
    EXPECT_EQ(marks(3), (Points{{1934, 1860}}));
}

// The rules of the blocks as the sheet lays them out, and where there are
// none: the building block has no rule at R(27), the heights block no
// heading rule, the user-element table stops at R(18), the plan boxes end at
// Y[9] with no rule between their rows.
TEST(GeneralItemsSheet, RulesOfTheBlocks) {
    auto p = std::make_unique<Project>();
    const struct {
        int page;
        const char* what;
        int x1, y1, x2, y2;  // x1 == -1: no horizontal rule at y1
    } cases[] = {
        {1, "plan boxes top, left", 274, 410, 919, 410},
        {1, "plan boxes top, right", 1122, 410, 2257, 410},
        {1, "plan boxes bottom at Y[9]", 274, 540, 919, 540},
        {1, "plan boxes vertical at X[14] - 60", 1444, 410, 1444, 540},
        {1, "no rule between the plan rows", -1, 470, 0, 0},
        {1, "building heading", 1904, 1190, 2257, 1190},
        {1, "building first row", 274, 1250, 2257, 1250},
        {1, "building last row", 274, 1550, 2257, 1550},
        {1, "no rule at R(27)", -1, 1610, 0, 0},
        {1, "building closing", 614, 1670, 2257, 1670},
        {1, "building 補強後 column", 2072, 1190, 2072, 1670},
        {1, "floor areas heading", 1582, 1730, 2257, 1730},
        {1, "floor areas lower rows", 614, 1910, 2257, 1910},
        {1, "extension diagonal", 1582, 2270, 1904, 2210},
        {1, "specifications closing", 614, 3050, 2257, 3050},
        {2, "structure first row (no heading)", 274, 230, 2257, 230},
        {2, "second row of a one-row item", 274, 770, 2257, 770},
        {2, "structure closing", 614, 1070, 2257, 1070},
        {2, "structure 現況 column", 1904, 230, 1904, 1070},
        {2, "no heights heading rule", -1, 1130, 0, 0},
        {2, "heights first row", 274, 1190, 2257, 1190},
        {2, "heights right edge from the first row", 2257, 1190, 2257, 2270},
        {2, "grid row", 274, 2390, 1904, 2390},
        {2, "part weights last", 274, 2990, 1904, 2990},
        {3, "user elements last rule", 274, 1070, 1904, 1070},
        {3, "user elements column at E(12)", 1259, 350, 1259, 1070},
        {3, "D4 unruled", -1, 1130, 0, 0},
        {3, "D6 unruled", -1, 1250, 0, 0},
        {3, "problems heading", 1904, 1310, 2257, 1310},
        {3, "problems closing", 614, 1970, 2257, 1970},
    };
    for (const auto& c : cases) {
        const auto lines = PageLines(*p, c.page);
        if (c.x1 < 0) {
            EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                                     [&](const Stroke& s) { return s.y1 == c.y1 && s.y2 == c.y1; }))
                << c.what;
            continue;
        }
        const auto it = std::find_if(lines.begin(), lines.end(), [&](const Stroke& s) {
            return s.x1 == c.x1 && s.y1 == c.y1 && s.x2 == c.x2 && s.y2 == c.y2;
        });
        ASSERT_NE(it, lines.end()) << c.what;
        EXPECT_EQ(it->style, PenStyle::Solid) << c.what;
        EXPECT_EQ(it->width, 2) << c.what;
    }
    // The policy box: seven dotted separators of width 1 at R(12) .. R(18).
    int dotted = 0;
    for (const Stroke& s : PageLines(*p, 1))
        if (s.style == PenStyle::Dot) {
            EXPECT_EQ(s.width, 1);
            EXPECT_EQ(s.y1, 60 * (12 + dotted) - 10);
            EXPECT_EQ(std::make_pair(s.x1, s.x2), std::make_pair(274, 2257));
            ++dotted;
        }
    EXPECT_EQ(dotted, 7);
}

// Every 補強後 heading stands 60 layout units right of X[19], scaled as the
// rest of the sheet (Trunc(1.4 x 60) = 84), so that it keeps to its column
// on a coarse printer too.
TEST(GeneralItemsSheet, ReinforcedHeadingsAtOtherScales) {
    auto p = std::make_unique<Project>();
    const GeneralItemsLattice big = GeneralItemsLatticeFor(1.4L, 3307, 4677);
    const auto page1 = PageTexts(*p, 1, big);
    EXPECT_TRUE(Has(page1, "補強後", 2858 + 84, 20 * 84));
    EXPECT_TRUE(Has(page1, "補強後", 2858 + 84, 40 * 84));
    EXPECT_TRUE(Has(PageTexts(*p, 3, big), "補強後", 2858 + 84, 22 * 84));
    EXPECT_TRUE(Has(PageTexts(*p, 1), "補強後", 2042 + 60, 1200));
    EXPECT_TRUE(Has(PageTexts(*p, 1), "補強後", 2042 + 60, 2400));
}

// The slots of empty edits hold "0": the planning count prints
// "0  回目", address and name print nothing, the areas added and removed
// print "0". A name without an address prints the name on row 8 only.
TEST(GeneralItemsSheet, EmptyEditsAndZeroSlots) {
    auto p = std::make_unique<Project>();
    ResetGeneralItemsForm(*p);
    p->ItemControls.Edit(4) = "山田太郎";
    p->ItemControls.Edit(5) = "";
    p->ItemControls.Edit(6) = "";
    p->StoreyCount = 1;
    PackGeneralItems(*p);
    ASSERT_EQ(p->GeneralItemTexts[2], "0");
    const auto texts = PageTexts(*p, 1);
    EXPECT_TRUE(Has(texts, "0  回目", 752, 480));
    EXPECT_TRUE(Has(texts, "山田太郎", 1504, 480));
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const auto& t) { return t.x == 1504 && t.y == 420; }));
    EXPECT_EQ(CountOf(texts, "0"), 2);
    EXPECT_TRUE(Has(texts, "0", 2012, 2220));
    EXPECT_TRUE(Has(texts, "0", 2012, 2280));
    // A name that is the text "0" is not printed either.
    p->Items.designerName = "0";
    const auto noName = PageTexts(*p, 1);
    EXPECT_TRUE(std::none_of(noName.begin(), noName.end(), [](const auto& t) { return t.x == 1504; }));
}

// The whole sheet as the print menu prints it: three pages in one job,
// the title on page 1 only, the header of page 1 with two full-width spaces
// and of pages 2 and 3 with three, each with the date read anew.
TEST(GeneralItemsSheet, ThreePagesOfEveryItem) {
    auto p = AllItemsSet();
    TextRecordingTarget target(288);
    PrintContext context{target, *p, TickingClock()};
    PrintSheet({SheetKind::GeneralItems}, context, "");
    ASSERT_EQ(target.jobs.size(), 1u);

    const auto pages = JobPages(target.jobs[0]);
    ASSERT_EQ(pages.size(), 3u);
    const char* const headers[] = {"Zumorin　　計画名：試験 　 2026/3/05 pm 02:07:09",
                                   "Zumorin　　　計画名：試験 　 2026/3/05 pm 02:07:10",
                                   "Zumorin　　　計画名：試験 　 2026/3/05 pm 02:07:11"};
    const std::string planName = "（　計画名    試験　　　　　 　邸　）";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages[i].front(), (TextRecordingTarget::Text{headers[i], 190, 20})) << i;
        EXPECT_EQ(CountOf(pages[i], "一般事項・補強方針"), i == 0 ? 1 : 0) << i;
        EXPECT_TRUE(Has(pages[i], planName, i == 0 ? 967 : 1074, i == 0 ? 240 : 120)) << i;
        EXPECT_TRUE(Has(pages[i], "（　　　　　　　）", 2042, i == 0 ? 240 : 120)) << i;
    }
    // The frame prints the header line only; the sheet places the rest.
    EXPECT_EQ(pages[0].at(1), (TextRecordingTarget::Text{"一般事項・補強方針", 322, 240}));

    // Page 1: plan block, policy (first eight of ten lines), areas.
    const Texts& p1 = pages[0];
    EXPECT_TRUE(Has(p1, "平成　    　年　    　月　    　日", 1612, 360));
    EXPECT_TRUE(Has(p1, "東京都千代田区1-1", 1504, 420));
    EXPECT_TRUE(Has(p1, "山田太郎", 1504, 480));
    EXPECT_TRUE(Has(p1, "2  回目", 752, 480));
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(Has(p1, "方針" + std::to_string(k), 322, 600 + 60 * k)) << k;
    EXPECT_EQ(CountOf(p1, "方針9") + CountOf(p1, "方針10"), 0);
    EXPECT_TRUE(Has(p1, "候補1", 644, 1260));
    EXPECT_TRUE(Has(p1, "候補2", 644, 1320));
    EXPECT_TRUE(Has(p1, "111.5", 1689, 1800));  // X[16] - 30, row 30
    EXPECT_TRUE(Has(p1, "125.5", 2012, 2040));  // X[19] - 30, row 34
    EXPECT_TRUE(Has(p1, "m", 2149, 2040));
    // The small "2" 3 above the row of "m" or higher, as far as the ink of
    // "m" reaches up; 30 right of it or further, after its end, but within
    // an em of it (55 pixels at 10 points and 400 dpi).
    EXPECT_EQ(std::count_if(p1.begin(), p1.end(),
                            [](const auto& t) {
                                return t.text == "2" && t.x > 2179 && t.x <= 2149 + 55 && t.y <= 2037 && t.y > 2000;
                            }),
              1);
    EXPECT_TRUE(Has(p1, "12.00", 2012, 2220));
    EXPECT_TRUE(Has(p1, "3.50", 2012, 2280));
    EXPECT_TRUE(Has(p1, "候補16", 644, 3000));  // 2階柱頭柱脚, second row 50
    EXPECT_EQ(CountOf(p1, "レ"), 2 * 2 * (3 + 5));

    // Page 2: the ground's selected item, snow depth, heights, "@985", weights.
    const Texts& p2 = pages[1];
    EXPECT_TRUE(Has(p2, "悪い(Cg=1.0)", 644, 600));
    EXPECT_TRUE(Has(p2, "候補35", 644, 840));
    EXPECT_TRUE(Has(p2, "候補55", 644, 2220));
    EXPECT_TRUE(Has(p2, "@985", 644, 2400));
    EXPECT_TRUE(Has(p2, "候補57", 644, 2580));
    EXPECT_TRUE(Has(p2, "1階内壁", 322, 2940));
    EXPECT_TRUE(Has(p2, "候補63", 644, 2940));
    EXPECT_EQ(CountOf(p2, "レ"), 2 * 2 * 3 + 2 * 4 + 2 * 2 * 9);

    // Page 3: user elements formatted (120 x 2.5 = 300; the devices' default
    // curves 5.07 x 120 = 608.4 and 10.14 x 120 = 1216.8), D4 .. D6 below the
    // rules, problems.
    const Texts& p3 = pages[2];
    EXPECT_TRUE(Has(p3, "U-1", 322, 360));
    EXPECT_TRUE(Has(p3, "2.50", 644, 360));
    EXPECT_TRUE(Has(p3, "300", 1289, 360));
    EXPECT_TRUE(Has(p3, "0.00", 644, 420));
    EXPECT_TRUE(Has(p3, "0", 1289, 420));
    EXPECT_TRUE(Has(p3, "5.07", 644, 900));
    EXPECT_TRUE(Has(p3, "608", 1289, 900));
    EXPECT_TRUE(Has(p3, "10.14", 644, 960));
    EXPECT_TRUE(Has(p3, "1217", 1289, 960));
    EXPECT_TRUE(Has(p3, "D6", 322, 1200));
    EXPECT_TRUE(Has(p3, "0.00", 644, 1200));
    EXPECT_TRUE(Has(p3, "候補34", 644, 1920));
    EXPECT_EQ(CountOf(p3, "レ"), 2 * 2 * 5);
}

// The PDF of the sheet has three A4 portrait pages; with ZM_RENDER_DIR set
// they are also saved as PNG files to look at.
TEST(GeneralItemsSheet, PdfOfThreePages) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto p = AllItemsSet();
    const QString pdf = dir.filePath("general.pdf");
    {
        PdfFileTarget target(pdf.toStdString(), 288);
        PrintContext context{target, *p, TestClock};
        PrintSheet({SheetKind::GeneralItems}, context, "");
    }
    EXPECT_EQ(PdfPages(pdf), 3);
    const auto words = PdfWords(pdf, 2);
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "@985"; }));
    if (const char* out = std::getenv("ZM_RENDER_DIR"))
        RunTool("pdftoppm", {"-png", "-r", "50", pdf, QString(out) + "/general-items"});
}
