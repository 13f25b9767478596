/*
 * Checks MergeOpeningRuns on wall-row tables laid out by hand from short letter patterns, in each
 * table of both storeys and both directions. LayOut writes a pattern as touching 1-based rows at
 * 36 px per module and puts "keep" in the three counted cells, so an untouched row reads kKeep.
 * Merge then calls the merge with that table's count, direction and the project's grid module. The
 * parameterised test checks the counted cells, that a second merge changes nothing and that no
 * other cell moves. The plain tests cover one table per call, a zero grid module, an oversized
 * count and an unreadable row end.
 */
#include "openings/opening_merge.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/project_data.h"

namespace {

// Row pattern along one frame line, from its start:
//   W / D  marked window / door      w / d  the same without the mark
//   F      full opening              S      solid wall
//   _      a one-module gap before the next row (the rows do not touch)
//   |      the next rows lie on the next frame line, going on from the same point
struct RunCase {
    const char* name;
    std::string pattern;
    std::vector<int> widthsPx;  // per row; one value for every row
    int gridModule;
    // WallLength, OpeningFactor, EffectiveLength of every row, or kKeep for
    // a row the merge leaves as the builder wrote it.
    std::vector<std::string> expected;
};

// Lets gtest name a failing parameter by its case name and pattern instead of printing its raw
// bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name << " " << c.pattern; }

// Matches a row whose three counted cells still hold the placeholder LayOut writes.
const std::string kKeep = "keep keep keep";
// What the merge writes into every row of a piece after its first.
const std::string kZero = "0.0 0.0 0.0";

// Builds an expected list: the head entries, then `zeros` copies of kZero, then the tail;
// Rows({"3.0 0.13 3.0"}, 7, {kKeep}) gives the nine entries of NineWindows.
std::vector<std::string> Rows(std::initializer_list<std::string> head, int zeros,
                              std::initializer_list<std::string> tail = {}) {
    std::vector<std::string> v(head);
    v.insert(v.end(), zeros, kZero);
    v.insert(v.end(), tail);
    return v;
}

// Lengths are modules times the grid in metres: two 36 px windows at grid 910 give 2 × 0.91 =
// 1.82, and seven 18 px windows give 3.5 × 0.91 = 3.185, capped to 3.0. The first row of a piece
// carries it and the rest read kZero. The cases show a piece ends after eight rows or at a second
// window/door change, and is broken by an unmarked or full row, a gap or a line change. A lone row
// or zero total width stays kKeep. At 1.82 the factor is 0.22 for windows only and 0.11 with a
// door.
const RunCase kCases[] = {
    {"TwoWindows", "SWWS", {36}, 910, {kKeep, "1.82 0.22 1.82", kZero, kKeep}},
    {"WindowDoor", "SWDS", {36}, 910, {kKeep, "1.82 0.11 1.82", kZero, kKeep}},
    {"DoorDoor", "SDDS", {36}, 910, {kKeep, "1.82 0.11 1.82", kZero, kKeep}},
    {"DoorWindow", "SDWS", {36}, 910, {kKeep, "1.82 0.11 1.82", kZero, kKeep}},
    {"ExactlyThreeMetresIsCapped", "SWWWS", {36}, 1000, {kKeep, "3.0 0.13 3.0", kZero, kZero, kKeep}},
    {"ThreeMetresWithADoor", "SWWDS", {36}, 1000, {kKeep, "3.0 0.07 3.0", kZero, kZero, kKeep}},
    {"WindowAndDoorTwoModules", "WD", {72}, 910, {"3.0 0.07 3.0", kZero}},
    {"FourHalfModuleDoors", "DDDD", {18}, 910, Rows({"1.82 0.11 1.82"}, 3)},
    {"SevenHalfModuleWindows", "WWWWWWW", {18}, 910, Rows({"3.0 0.13 3.0"}, 6)},
    {"Grid985", "WW", {36}, 985, {"1.97 0.20 1.97", kZero}},
    {"Grid940", "WD", {36}, 940, {"1.88 0.11 1.88", kZero}},
    {"EightWindows", "WWWWWWWW", {36}, 910, Rows({"3.0 0.13 3.0"}, 7)},
    {"NineWindows", "WWWWWWWWW", {36}, 910, Rows({"3.0 0.13 3.0"}, 7, {kKeep})},
    {"TenWindows", "WWWWWWWWWW", {36}, 910, Rows({"3.0 0.13 3.0"}, 7, {"1.82 0.22 1.82", kZero})},
    {"NineDoors", "DDDDDDDDD", {36}, 910, Rows({"3.0 0.07 3.0"}, 7, {kKeep})},
    {"DoorThenEightWindows", "DWWWWWWWW", {36}, 910, Rows({"3.0 0.07 3.0"}, 7, {kKeep})},
    {"WindowDoorWindow", "SWDWS", {36}, 910, {kKeep, "1.82 0.11 1.82", kZero, kKeep, kKeep}},
    {"WindowDoorWindowTwoModules", "WDW", {72}, 910, {"3.0 0.07 3.0", kZero, kKeep}},
    {"TwoWindowsFiveDoorsWindow", "WWDDDDDW", {36}, 910, Rows({"3.0 0.07 3.0"}, 6, {kKeep})},
    {"TwoChangesGiveTwoPieces", "WWDDWW", {36}, 910,
     {"3.0 0.07 3.0", kZero, kZero, kZero, "1.82 0.22 1.82", kZero}},
    {"FirstRowUnmarked", "wWW", {36}, 910, {kKeep, "1.82 0.22 1.82", kZero}},
    {"UnmarkedRowSplitsTheRun", "WwW", {36}, 910, {kKeep, kKeep, kKeep}},
    {"UnmarkedRun", "SwwS", {36}, 910, {kKeep, kKeep, kKeep, kKeep}},
    {"SingleWideWindow", "SWS", {144}, 910, {kKeep, kKeep, kKeep}},
    {"FullOpeningBetween", "SWFWS", {36}, 910, {kKeep, kKeep, kKeep, kKeep, kKeep}},
    {"GapSplitsTheRun", "WW_WW", {36}, 910, {"1.82 0.22 1.82", kZero, "1.82 0.22 1.82", kZero}},
    {"RunStopsAtTheEndOfItsLine", "SWW|WWS", {36}, 910,
     {kKeep, "1.82 0.22 1.82", kZero, "1.82 0.22 1.82", kZero, kKeep}},
    {"ZeroTotalWidth", "SWWS", {36, 0, 0, 36}, 910, {kKeep, kKeep, kKeep, kKeep}},
    {"ZeroWidthOpeningInARun", "WW", {0, 36}, 910, {"0.91 0.44 0.91", kZero}},
};

// W and w share one text, so only the mark tells them apart; S and any other letter fall to the
// default.
const char* KindText(char c) {
    switch (c) {
        case 'W': case 'w': return "外マド";
        case 'D': return "間戸";
        case 'd': return "外戸";
        case 'F': return "外全";
        default: return "外無";
    }
}

// Lays the pattern along a line of the table (X rows run right along y = 360,
// Y rows run up along x = 360 from y = 1260); returns the count.
int LayOut(WallRowTable& t, Direction dir, const RunCase& c) {
    // pos moves by the signed width of each row, so rows touch end to start unless a gap is laid.
    int line = 360, pos = dir == DIR_X ? 72 : 1260;
    const int step = dir == DIR_X ? 1 : -1;
    int row = 0;
    for (char ch : c.pattern) {
        // A gap moves pos one module without writing a row, so the next row does not touch the
        // last.
        if (ch == '_') { pos += step * 36; continue; }
        // Only the fixed coordinate moves; pos carries on.
        if (ch == '|') { line += 36; continue; }
        // With one width every row uses it; otherwise widths are read by row number, so widthsPx
        // must then hold one value per row, as in ZeroTotalWidth.
        const int w = c.widthsPx.size() == 1 ? c.widthsPx[0] : c.widthsPx[row];
        // Rows are numbered from 1, as the merge and the checks read them; row 0 is never written.
        WallRow& r = t[++row];
        const int start = pos, end = pos + step * w;
        r[dir == DIR_X ? WallRow::Y1 : WallRow::X1] = std::to_string(line);
        r[dir == DIR_X ? WallRow::Y2 : WallRow::X2] = std::to_string(line);
        r[dir == DIR_X ? WallRow::X1 : WallRow::Y1] = std::to_string(start);
        r[dir == DIR_X ? WallRow::X2 : WallRow::Y2] = std::to_string(end);
        r[WallRow::ElementKind] = KindText(ch);
        // Only uppercase W and D carry the mark "3"; every other letter, F and S included, gets
        // "0".
        r[WallRow::BoundedOpeningMark] = (ch == 'W' || ch == 'D') ? "3" : "0";
        r[WallRow::WallLength] = r[WallRow::OpeningFactor] = r[WallRow::EffectiveLength] = "keep";
        pos = end;
    }
    return row;
}

std::string Counted(const WallRow& r) {
    return r[WallRow::WallLength] + " " + r[WallRow::OpeningFactor] + " " + r[WallRow::EffectiveLength];
}

// Merges one of the project's tables as its builder does.
void Merge(Project& p, StoreyDir sd) {
    // The direction comes from the storey-and-direction key, so X tables merge along x and Y
    // tables along y.
    MergeOpeningRuns(WallRowsOf(p, sd), WallRowCountOf(p, sd), DirectionOf(sd), p.Items.gridModule);
}

struct Target {
    StoreyDir sd;
    Direction dir;
};
// Every case runs on all four tables, covering both storeys and both directions.
const Target kTargets[] = {{SD_1F_X, DIR_X}, {SD_1F_Y, DIR_Y}, {SD_2F_X, DIR_X}, {SD_2F_Y, DIR_Y}};

class OpeningRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(OpeningRuns, CountEachOpeningOnceInEveryTable) {
    const RunCase& c = GetParam();
    for (const Target& target : kTargets) {
        SCOPED_TRACE(target.sd);
        auto p = std::make_unique<Project>();
        ClearWallRowTables(*p);
        p->Items.gridModule = c.gridModule;
        WallRowTable& t = WallRowsOf(*p, target.sd);
        const int n = LayOut(t, target.dir, c);
        ASSERT_EQ(n, int(c.expected.size()));
        // LayOut only writes rows, so the count the merge reads is set here by hand.
        WallRowCountOf(*p, target.sd) = n;
        // Kept so the last check can restore the counted cells and demand that nothing else in the
        // table changed.
        const WallRowTable before = t;

        Merge(*p, target.sd);
        for (int r = 1; r <= n; ++r) EXPECT_EQ(Counted(t[r]), c.expected[r - 1]) << "row " << r;

        // Merging its own output again changes nothing.
        const WallRowTable once = t;
        Merge(*p, target.sd);
        EXPECT_EQ(t, once);

        // Only the three counted cells of the rows are written.
        for (int r = 1; r <= n; ++r)
            for (int cell : {WallRow::WallLength, WallRow::OpeningFactor, WallRow::EffectiveLength})
                t[r][cell] = before[r][cell];
        EXPECT_EQ(t, before);
    }
}

// The case name becomes the test's name, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, OpeningRuns, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lays two touching windows in all four tables, merges only the 2F Y table and checks that the
// other three keep their placeholders.
TEST(OpeningRuns, EachCallMergesOnlyTheTableItIsGiven) {
    auto p = std::make_unique<Project>();
    ClearWallRowTables(*p);
    p->Items.gridModule = 910;
    const RunCase c{"", "WW", {36}, 910, {}};
    for (const Target& target : kTargets) WallRowCountOf(*p, target.sd) = LayOut(WallRowsOf(*p, target.sd), target.dir, c);
    Merge(*p, SD_2F_Y);
    EXPECT_EQ(Counted(p->WallRows_2F_Y[1]), "1.82 0.22 1.82");
    for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X}) EXPECT_EQ(Counted(WallRowsOf(*p, sd)[1]), kKeep);
}

TEST(OpeningRuns, UnknownGridModuleOrOversizedCountIsHarmless) {
    auto p = std::make_unique<Project>();
    ClearWallRowTables(*p);
    const RunCase c{"", "WW", {36}, 0, {}};
    LayOut(p->WallRows_1F_X, DIR_X, c);
    p->WallRowCount_1F_X = 2;
    // With a grid module of 0 nothing is written, so row 1 stays kKeep.
    p->Items.gridModule = 0;
    Merge(*p, SD_1F_X);
    EXPECT_EQ(Counted(p->WallRows_1F_X[1]), kKeep);

    // A count beyond the table reads no row past its end.
    p->Items.gridModule = 910;
    p->WallRowCount_1F_X = 100000;
    EXPECT_NO_THROW(Merge(*p, SD_1F_X));
    // With the grid restored, the same two rows merge as in TwoWindows.
    EXPECT_EQ(Counted(p->WallRows_1F_X[1]), "1.82 0.22 1.82");
}

TEST(OpeningRuns, RowWithUnreadableEndsIsNoPartOfARun) {
    auto p = std::make_unique<Project>();
    ClearWallRowTables(*p);
    p->Items.gridModule = 910;
    const RunCase c{"", "WWW", {36}, 910, {}};
    p->WallRowCount_1F_X = LayOut(p->WallRows_1F_X, DIR_X, c);
    // With its end unreadable, row 3 drops out of the run; rows 1 and 2 still merge as two windows
    // and row 3 keeps its placeholders.
    p->WallRows_1F_X[3][WallRow::X2] = "x";
    Merge(*p, SD_1F_X);
    EXPECT_EQ(Counted(p->WallRows_1F_X[1]), "1.82 0.22 1.82");
    EXPECT_EQ(Counted(p->WallRows_1F_X[2]), kZero);
    EXPECT_EQ(Counted(p->WallRows_1F_X[3]), kKeep);
}

}  // namespace
