// The legend of every tool: its texts where they stand, and its marks.
#include "plan/editor/plan_legends.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/canvas.h"

namespace {

using Placed = std::tuple<int, int, std::string>;

// Collects the text items of a legend in item order, each as its first point's x and y and its
// text. Every other shape is skipped, so the table's mark count is the item count minus this
// list's size.
std::vector<Placed> TextsOf(const Legend& legend) {
    std::vector<Placed> texts;
    for (const LegendItem& item : legend.items)
        if (item.shape == LegendShape::Text) texts.emplace_back(item.points[0].x(), item.points[0].y(), item.text);
    return texts;
}

// Expected legend of one tool. It records whether the legend has a heading and whether its texts
// are opaque. It lists the texts with their positions in item order and counts the non-text items.
// For Opening that is 18 texts and 12 marks, so 30 items.
struct LegendCase {
    PlanTool tool;
    bool heading, opaque;
    std::vector<Placed> texts;
    int marks;
};

// Instruction lines shared by several legends. Texts are compared as exact strings, so a trailing
// space or a full-width character in the table must match too.
const std::string kDrag = "左ドラッグで入力", kDelete = "右クリックで削除";

// One case per tool, twenty in all. The test checks that count before the loop, so a tool added to
// or dropped from the table is caught.
const std::vector<LegendCase> kLegendCases = {
    {PlanTool::Column, true, false, {{32, 26, "柱(添字は接合仕様)"}, {32, 42, "左クリックで入力"}, {32, 58, kDelete}}, 1},
    {PlanTool::Wall, true, false,
     {{32, 26, "外周壁"}, {32, 42, kDrag}, {32, 58, kDelete}, {32, 74, "間仕切壁"}, {32, 90, kDrag}, {32, 106, kDelete}},
     2},
    {PlanTool::Opening, true, false,
     {{32, 26, "外周壁窓型開口"}, {32, 42, kDrag}, {32, 58, kDelete},
      {32, 74, "外周壁掃出開口"}, {32, 90, kDrag}, {32, 106, kDelete},
      {32, 122, "外周壁全開口"}, {32, 138, kDrag}, {32, 154, kDelete},
      {32, 170, "間仕切壁窓型開口"}, {32, 186, kDrag}, {32, 202, kDelete},
      {32, 218, "間仕切壁掃出開口 "}, {32, 234, kDrag}, {32, 250, kDelete},
      {32, 266, "間仕切壁全開口"}, {32, 282, kDrag}, {32, 298, kDelete}},
     6 + 6},  // six lines, 1 + 2 + 0 ticks twice
    {PlanTool::RoomName, false, false,
     {{6, 16, "[室名入力]"}, {6, 32, "左Clickで入力位置指定"}, {6, 48, "室名Boxから室名選択"},
      {6, 64, "室名頭上右Clickで削除"}, {6, 96, "[画面清掃]"}, {6, 112, "グリッド上を右Click"}},
     0},
    {PlanTool::ExteriorWallSpec, true, false,
     {{14, 42, "外周壁仕様（添字は仕"}, {14, 58, "様記号)外壁面の仕様を"}, {14, 74, "選択、左ドラッグで入力、"},
      {14, 90, "右クリックで削除。"}, {14, 106, "同一仕様の壁・開口は、"}, {14, 122, "一つの壁と見なして入力"},
      {14, 138, "できます。"}},
     1},
    {PlanTool::PartitionWallSpec, true, false,
     {{14, 42, "間仕切壁仕様（添字は仕"}, {14, 58, "様記号)内壁面の仕様を"}, {14, 74, "選択、左ドラッグで入力、"},
      {14, 90, "右クリックで削除。"}, {14, 106, "同一仕様の壁・開口は、"}, {14, 122, "一つの壁と見なして入力"},
      {14, 138, "できます。"}},
     1},
    {PlanTool::Brace, true, false,
     {{14, 42, "片筋カイ(方向未調査）"}, {14, 58, "添字は仕様記号。左ド"}, {14, 74, "ラッグで入力、右ク"},
      {14, 90, "リックで削除"}, {14, 138, "片筋カイ(方向調査済）"}, {14, 154, "添字は仕様記号。左ド"},
      {14, 170, "ラッグで入力、右ク"}, {14, 186, "リックで削除"}, {14, 234, "たすき筋カイ"},
      {14, 250, "添字は仕様記号。左ド"}, {14, 266, "ラッグで入力、右ク"}, {14, 282, "リックで削除"}},
     3 + 4},
    {PlanTool::ClayWall, true, false, {{14, 42, "塗り壁(添字は仕様記号)"}, {14, 58, kDrag}, {14, 74, kDelete}}, 1},
    {PlanTool::Damper, true, false,
     {{14, 42, "添字は仕様記号。左ド"}, {14, 58, "ラッグで入力、右ク"}, {14, 74, "リックで削除"}}, 2},
    {PlanTool::Foundation, true, false,
     {{14, 42, "基礎(添え字は仕様記号)"}, {14, 58, "左ドラッグで入力、"}, {14, 74, "右クリックで削除。"},
      {14, 90, "同一仕様の基礎は、壁・"}, {14, 106, "開口と無関係に一つの連"}, {14, 122, "続基礎として入力します"}},
     1},
    {PlanTool::FootingStone, true, false, {{32, 26, "束石 左クリックで入力、"}, {32, 42, kDelete}}, 2},
    {PlanTool::RequiredArea1F, true, true, {{32, 32, "必要耐力面積矩形 - "}, {32, 48, "2階床・下屋部など"}}, 1},
    {PlanTool::RequiredArea2F, true, true, {{32, 32, "必要耐力面積矩形 - "}, {32, 48, "2階床・下屋部など"}}, 1},
    {PlanTool::Gravity, true, true,
     {{32, 32, "重心矩形 - "}, {32, 48, "2階床・軽い"}, {32, 64, "屋根など"}, {32, 80, "重心矩形 - 小屋"},
      {32, 96, "裏収納"}, {32, 112, "(屋根矩形等に"}, {32, 128, " 重複入力)"}},
     4},
    {PlanTool::FloorSpec, true, true,
     {{32, 32, "床仕様矩形 - "}, {32, 48, "2階床下地＋火打"}, {32, 80, "屋根矩形 - "}, {32, 96, "屋根・下屋野地"},
      {32, 112, "＋火打"}},
     2},
    {PlanTool::RoofSpec, true, true,
     {{32, 32, "床仕様矩形 - "}, {32, 48, "2階床下地"}, {32, 64, "＋火打"}, {32, 80, "屋根矩形 - "},
      {32, 96, "屋根・下屋野地"}, {32, 112, "＋火打"}},
     2},
    {PlanTool::Load1F, true, true,
     {{32, 32, "１階用積載矩形"}, {32, 48, "(積載なし"}, {32, 64, "バルコニー用"}, {32, 80, "居住室、宿泊室"},
      {32, 96, "小屋裏床下収納"}, {32, 112, "事務室など）"}},
     1},
    {PlanTool::Load2F, true, true,
     {{32, 32, "１階用積載矩形"}, {32, 48, "(積載なし"}, {32, 64, "バルコニー用"}, {32, 80, "居住室、宿泊室"},
      {32, 96, "小屋裏床下収納"}, {32, 112, "事務室など）"}},
     1},
    {PlanTool::GableWall1F, true, true,
     {{38, 32, "外壁2等辺妻壁"}, {38, 56, "外壁半妻壁"}, {38, 68, "(第1点が先端部)"}, {38, 94, "内壁2等辺妻壁"},
      {38, 118, "内壁半妻壁"}, {38, 130, "(第1点が先端部)"}},
     4},
    {PlanTool::GableWall2F, true, true,
     {{38, 32, "外壁2等辺妻壁"}, {38, 56, "外壁半妻壁"}, {38, 68, "(第1点が先端部)"}, {38, 94, "内壁2等辺妻壁"},
      {38, 118, "内壁半妻壁"}, {38, 130, "(第1点が先端部)"}},
     4},
};

TEST(Legends, TextsOfEveryToolWhereTheyStand) {
    ASSERT_EQ(kLegendCases.size(), 20u);
    for (const LegendCase& c : kLegendCases) {
        // Tags each failure with the tool's enum number, since all cases share one loop.
        SCOPED_TRACE(int(c.tool));
        const Legend legend = LegendOf(c.tool);
        EXPECT_EQ(legend.heading, c.heading);
        EXPECT_EQ(legend.opaqueTexts, c.opaque);
        // Vector equality also checks order, so a legend with the right texts in a different
        // sequence fails.
        EXPECT_EQ(TextsOf(legend), c.texts);
        // The sizes are subtracted as unsigned values and then cast. For example, Column has 4
        // items and 3 texts, which gives the 1 mark expected.
        EXPECT_EQ(int(legend.items.size() - c.texts.size()), c.marks);
    }
}

// Returns the first item that is not text, or a default item when the legend has none, as for
// RoomName whose case expects 0 marks. Callers here pick only tools that have marks.
LegendItem FirstMark(PlanTool tool) {
    for (const LegendItem& item : LegendOf(tool).items)
        if (item.shape != LegendShape::Text) return item;
    return {};
}

// A few marks in full: shape, corners, pen and fill.
TEST(Legends, Marks) {
    const LegendItem column = FirstMark(PlanTool::Column);
    EXPECT_EQ(column.shape, LegendShape::Rectangle);
    EXPECT_EQ(column.points, (std::vector<QPoint>{{11, 28}, {19, 37}}));
    EXPECT_EQ(column.pen, clFuchsia);
    EXPECT_EQ(column.width, 2);
    EXPECT_FALSE(column.filled);

    const LegendItem damperBox = FirstMark(PlanTool::Damper);
    EXPECT_EQ(damperBox.points, (std::vector<QPoint>{{9, 29}, {39, 35}}));
    EXPECT_EQ(damperBox.fill, clWhite);
    // Index 1 is the second item. FirstMark already found the box, and a triangle stands here, so
    // both Damper marks come before its texts.
    const LegendItem damperMark = LegendOf(PlanTool::Damper).items[1];
    EXPECT_EQ(damperMark.shape, LegendShape::Triangle);
    EXPECT_EQ(damperMark.points, (std::vector<QPoint>{{24, 32}, {21, 26}, {27, 26}}));
    EXPECT_EQ(damperMark.fill, clLime);

    // Third item of the second-storey gable legend: the half gable's triangle, with its right
    // angle at (6, 64).
    const LegendItem halfGable = LegendOf(PlanTool::GableWall2F).items[2];
    EXPECT_EQ(halfGable.shape, LegendShape::Triangle);
    EXPECT_EQ(halfGable.points, (std::vector<QPoint>{{6, 64}, {30, 64}, {6, 56}}));
    EXPECT_EQ(halfGable.pen, clPurple);
    EXPECT_EQ(halfGable.width, 3);
    EXPECT_EQ(halfGable.fill, clBtnFace);

    const LegendItem load = FirstMark(PlanTool::Load2F);
    EXPECT_EQ(load.points, (std::vector<QPoint>{{6, 32}, {24, 64}}));
    EXPECT_EQ(load.pen, clMaroon);
    EXPECT_EQ(load.width, 3);
    EXPECT_EQ(load.fill, clSilver);

    // The sweep-out opening has two ticks, the full opening none.
    std::vector<int> ticks;
    // Vertical lines are taken as ticks. For each wall type the order is window, sweep-out, full.
    // 15 is the window's single tick, 13 and 17 are the sweep-out's two, and the full opening adds
    // none. The pattern repeats for exterior and then partition walls.
    for (const LegendItem& item : LegendOf(PlanTool::Opening).items)
        if (item.shape == LegendShape::Line && item.points[0].x() == item.points[1].x()) ticks.push_back(item.points[0].x());
    EXPECT_EQ(ticks, (std::vector<int>{15, 13, 17, 15, 13, 17}));
}

}  // namespace
