/*
 * Draws the joint-hardware plan of one storey in plan pixels. DrawHardwarePlanFrame draws the blue
 * grid with its labels and dots, the storey's title and the legend; DrawHardwarePlan then draws
 * the walls the N values came from and, for each entry of the storey's X and Y hardware tables, a
 * fuchsia square and its class label. Each drawing step sets the pen, brush and font it needs,
 * since the canvas keeps whatever the previous step left.
 */
#include "nvalue/hardware_plan.h"

#include <array>
#include <string_view>

#include "model/project_data.h"
#include "platform/canvas.h"
#include "platform/numbers.h"

namespace {

// One grid module is 36 plan pixels; axes X0..X21 run from x 72 to 828 and Y0..Y34 from y 36 to
// 1260.
constexpr int kGrid = 36;
constexpr int kLeft = 72, kRight = 828, kTop = 36, kBottom = 1260;
constexpr int kLastXAxis = 21, kLastYAxis = 34;
// The upper row of X labels stands this far above the scroll position, which
// puts it just below the visible top.
constexpr int kUpperLabelsAbovePosition = 180;
// A square smaller than this x marks an empty entry.
constexpr int kFirstDrawnX = 36;
// The page's own face; texts for which the legend names a face use "MS Pゴシック".
constexpr const char* kPageFace = "ＭＳ Ｐゴシック";
constexpr const char* kLabelFace = "MS Pゴシック";

struct HardwareLabel {
    std::string_view planLabel, legend, legendSecondLine;
    int legendY;
    bool leader;
};
// By hardware class 1..15.
constexpr std::array<HardwareLabel, 15> kHardwareLabels{{
    {"釘", "釘打、カスガイを示す", "", 930, true},
    {"PL", "CPL金物", "", 946, true},
    {"VP", "CPT,VP金物", "", 962, true},
    {"羽", "羽子板ﾎﾞﾙﾄor短冊金物", "(ｽｸﾘｭｳ釘なし)", 978, true},
    {"羽ｽｸ", "羽子板ﾎﾞﾙﾄor短冊金物", "(ｽｸﾘｭｳ釘あり)", 1010, false},
    {"10", "HDB-10", "", 1042, true},
    {"15", "HDB-15", "", 1058, true},
    {"20", "HDB-20", "", 1074, true},
    {"25", "HDB-25", "", 1090, true},
    {"30", "HDB-30", "", 1106, true},
    {"35", "HD-35", "", 1122, true},
    {"40", "HD-40", "", 1138, true},
    {"45", "HD-45", "", 1154, true},
    {"50", "HD-50", "", 1170, true},
    {"55", "HD-55", "", 1186, true},
}};
constexpr int kLegendLabelX = 952, kLegendTextX = 988, kLegendLineHeight = 16;
constexpr int kLeaderX1 = 972, kLeaderX2 = 980, kLeaderBelowText = 6;

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void SetFont(Canvas& c, const char* face, int points, const QColor& colour) {
    c.Font.Name = face;
    c.Font.SetSize(points);
    c.Font.Color = colour;
}

void DrawAxes(Canvas& c, int scrollPosition) {
    for (int i = 0; i <= kLastXAxis; ++i) {
        const int x = kLeft + kGrid * i;
        c.Pen = {clBlue, 1, PenStyle::Solid, PenMode::Copy};
        Line(c, x, kTop, x, kBottom);
        // Short ticks above the grid top and below its bottom, beside the lower X labels at y
        // 1314.
        Line(c, x, 18, x, kTop);
        Line(c, x, 1305, x, 1314);
        c.Brush.SetColor(clSilver);
        SetFont(c, kPageFace, 10, clBlue);
        const std::string label = "X" + IntToStr(i);
        c.TextOut(x - 8, 1314, label);
        c.TextOut(x - 8, scrollPosition - kUpperLabelsAbovePosition, label);
    }
    for (int j = 0; j <= kLastYAxis; ++j) {
        const int y = kTop + kGrid * j;
        c.Pen = {clBlue, 1, PenStyle::Solid, PenMode::Copy};
        Line(c, kLeft, y, kRight, y);
        Line(c, kRight, y, 846, y);
        SetFont(c, kPageFace, 10, clBlue);
        c.Brush.SetColor(clSilver);
        // Y labels count from the bottom: label j stands 6 pixels above the axis at y 1260 − 36j,
        // so Y0 is at the bottom axis and Y34 at the top.
        c.TextOut(846, kBottom - 6 - kGrid * j, "Y" + IntToStr(j));
    }
    // Blue dots every half module, 44 columns from x 36 to 810 and 71 rows from y 36 to 1296, so
    // they also cover the strip left of axis X0 and below axis Y0.
    for (int i = 0; i <= 43; ++i)
        for (int j = 0; j <= 70; ++j) c.Pixel(kGrid + 18 * i, kGrid + 18 * j, clBlue);
}

void DrawLegend(Canvas& c) {
    SetFont(c, kPageFace, 11, clBlack);
    c.TextOut(940, 792, "凡例");
    // A sample column with its two labels.
    c.Pen = {clFuchsia, 2, PenStyle::Solid, PenMode::Copy};
    c.Brush.SetColor(clWhite);
    c.Rectangle(953, 837, 960, 844);
    SetFont(c, kLabelFace, 10, clBlack);
    c.Brush.SetColor(clSilver);
    c.TextOut(940, 823, "釘");
    c.TextOut(960, 844, "PL");

    c.Pen = {clBlack, 1, PenStyle::Solid, PenMode::Copy};
    c.Brush.Style = BrushStyle::Clear;
    Line(c, kLeaderX1, 840, kLeaderX2, 840);
    SetFont(c, kLabelFace, 10, clBlack);
    int y = 834;
    for (const char* text : {"柱を示す。", "柱左上の文字はX方向", "告示金物", "柱右下の文字はY方向", "告示金物"}) {
        c.TextOut(kLegendTextX, y, text);
        y += kLegendLineHeight;
    }
    for (const HardwareLabel& row : kHardwareLabels) {
        // Each class has its plan label at x 952 and its legend at x 988, at the y set in
        // kHardwareLabels; the rows with a second legend line are 32 pixels from the next row to
        // make room for it.
        c.TextOut(kLegendLabelX, row.legendY, std::string(row.planLabel));
        c.TextOut(kLegendTextX, row.legendY, std::string(row.legend));
        if (!row.legendSecondLine.empty())
            c.TextOut(kLegendTextX, row.legendY + kLegendLineHeight, std::string(row.legendSecondLine));
    }
    c.Pen = {clBlack, 1, PenStyle::Solid, PenMode::Copy};
    // Leaders run from x 972 to 980, 6 pixels below each row's text; a row whose leader flag is
    // false gets none.
    for (const HardwareLabel& row : kHardwareLabels)
        if (row.leader) Line(c, kLeaderX1, row.legendY + kLeaderBelowText, kLeaderX2, row.legendY + kLeaderBelowText);
}

// X entries are labelled above and left of the column, Y entries below and right.
void DrawEntries(Canvas& c, const HardwareClassTable& table, QPoint labelOffset) {
    // The pen and brush are set again for each entry because drawing the label switches the brush
    // to silver.
    for (const HardwareClassEntry& e : table.items) {
        c.Pen = {clFuchsia, 2, PenStyle::Solid, PenMode::Copy};
        c.Brush.SetColor(clWhite);
        // Entries with x below 36 are skipped; the square spans x − 3 to x + 4 and y − 3 to y + 4
        // around the point.
        if (e.x >= kFirstDrawnX) c.Rectangle(e.x - 3, e.y - 3, e.x + 4, e.y + 4);
        SetFont(c, kLabelFace, 10, clBlack);
        c.Brush.SetColor(clSilver);
        // A class outside 1..15 keeps its square but gets no label, which also keeps the
        // kHardwareLabels index in range.
        if (e.x >= kFirstDrawnX && e.hardwareClass >= 1 && e.hardwareClass <= int(kHardwareLabels.size()))
            c.TextOut(e.x + labelOffset.x(), e.y + labelOffset.y(),
                      std::string(kHardwareLabels[std::size_t(e.hardwareClass - 1)].planLabel));
    }
}

}  // namespace

void DrawHardwarePlanFrame(Canvas& c, StoreyNo storey, int scrollPosition) {
    DrawAxes(c, scrollPosition);
    SetFont(c, kPageFace, 10, clBlack);
    // Only ST_2F gets the second-storey title; any other storey gets the first-storey one.
    c.TextOut(940, 1276, storey == ST_2F ? "2階告示金物伏図" : "1階告示金物伏図");
    DrawLegend(c);
}

void DrawHardwarePlan(Canvas& c, const Project& p, StoreyNo storey) {
    // One gray 3-pixel pen for the walls of both directions.
    c.Pen = {clGray, 3, PenStyle::Solid, PenMode::Copy};
    for (Direction dir : {DIR_X, DIR_Y}) {
        for (const SegmentRecord& wall : Used(NValueWalls(p, StoreyDirOf(storey, dir))))
            Line(c, wall.x1, wall.y1, wall.x2, wall.y2);
    }
    // Y entries are drawn after X entries, so a Y label lies on top of any X square it overlaps.
    DrawEntries(c, p.NValue.HardwareClass[StoreyDirOf(storey, DIR_X)], {-17, -16});
    DrawEntries(c, p.NValue.HardwareClass[StoreyDirOf(storey, DIR_Y)], {3, 3});
}
