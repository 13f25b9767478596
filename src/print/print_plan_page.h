#pragma once
// What the printed plan sheets share: the plan-to-page mapping with the
// sheet's y offset, the dotted grid with its axis names, texts in the sheets'
// face, legends given as data, and the room names.
#include <QColor>
#include <QPoint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "plan/elements/plan_draw_common.h"
#include "platform/canvas.h"
#include "print/page_coords.h"
#include "print/sheet_frame.h"

// The page of a plan sheet: layout constants by T, rounded offsets by R and
// plan points by X and Y, Y with the sheet's own offset.
struct PlanPage {
    PagePos pos;
    long double offsetY = kPlanOffsetY;

    int T(long double c) const { return pos.T(c); }
    int R(long double c) const { return pos.R(c); }
    int X(int x) const { return pos.PlanPoint(x, kPlanOffsetX); }
    int Y(int y) const { return pos.PlanPoint(y, offsetY); }
    QPoint At(int x, int y) const { return {X(x), Y(y)}; }
};

// Round(base + |a - b| / 2), halves to even: the half-sums of plan
// coordinates that place midpoints and labels.
int HalfRound(long double base, int a, int b);

// Frames of the plan sheets: portrait, scale from the page width, title at y
// 180, the plan-name line closed by "　　　　　　邸　）" and the page label of
// eight full-width spaces at x 2600.
SheetFrameParams PlanSheetFrame(const SheetHeader& header, const std::string& title, int planNameX);

// print(dir, record) for entries 1..count of the storey's X list, then of
// its Y list.
template <typename Lists, typename Print>
void ForEachSegment(const Lists& lists, StoreyNo storey, Print&& print) {
    for (Direction dir : {DIR_X, DIR_Y})
        for (const SegmentRecord& r : Used(lists[StoreyDirOf(storey, dir)])) print(dir, r);
}

// The same for a list of the plan some results were calculated from, given
// by its accessor (ResultWalls, ResultOpenings, NValueWalls).
template <typename Print>
void ForEachResultSegment(const SegmentList100& (*listOf)(const Project&, StoreyDir), const Project& project,
                          StoreyNo storey, Print&& print) {
    for (Direction dir : {DIR_X, DIR_Y})
        for (const SegmentRecord& r : Used(listOf(project, StoreyDirOf(storey, dir)))) print(dir, r);
}

enum class TextBack { Clear, White };

// The sheet font, "MS Pゴシック" at `size` points, on the canvas.
void UseSheetFont(Canvas& c, int size);

// A black text in "MS Pゴシック" at `size` points with its top-left corner at
// (x, y), on a white box or transparent. An empty text draws nothing.
void SheetText(Canvas& c, int x, int y, const std::string& text, int size, TextBack back);
// The largest size up to `size` points at which each of the texts in the
// sheet font and a space after it take no more than `width` pixels (at least
// 5 points).
int FittedTextSize(Canvas& c, const std::vector<std::string>& texts, int width, int size);
// How far below a line of sheet text of the size `above` a line of the size
// `below` starts so that no ink of the two meets (brackets and ideographs
// reach furthest).
int LineBelow(Canvas& c, int above, int below);
// The largest size up to `size` points at which lines of sheet text `pitch`
// pixels apart keep their ink and their characters apart (at least 5
// points): each line's em square lies within the pitch, with `filled` its
// whole cell (a text on a solid ground fills it).
int FittedLineSize(Canvas& c, int pitch, int size, bool filled = false);
// The width of the text in the sheet font at `size` points; 0 where text
// cannot be measured.
int SheetTextWidth(Canvas& c, const std::string& text, int size);
// How far right of its place a text in the sheet font at `size` points
// reaches: its advance, or its ink where that reaches further; 0 where text
// cannot be measured.
int SheetTextReach(Canvas& c, const std::string& text, int size);
// Where a text on the line of the text drawn last may start: a space of the
// last text's font after its end, or x where that lies further right (x
// itself where text cannot be measured).
int AfterLastText(Canvas& c, int x);
// The place of a superscript `text` of `size` meant at `at`, beside `base`,
// a text of `baseSize` at `baseAt`: raised where needed so that its ink
// stays above the ink of the base, and moved right where needed so that it
// starts after the base's characters and ink.
QPoint SuperscriptAt(Canvas& c, QPoint at, const std::string& text, int size, QPoint baseAt, const std::string& base,
                     int baseSize);

// The plan caption below the grid at (1686, 4110), size 9.
void PlanCaption(Canvas& c, const PlanPage& page, const std::string& caption, TextBack back);

// A dotted module grid X0..X21 by Y34..Y0, one module 102.46 units: the
// lines from (left, top) to (right, bottom), the ticks of the vertical lines
// from tickTop to tickBottom and of the horizontal ones from tickFrom to
// tickTo, the X names 23 units left of their lines at xLabelY and the Y names
// at yLabelX 26 units above theirs.
struct ModuleGrid {
    int left, top, right, bottom;
    int tickTop, tickBottom, xLabelY;
    int tickFrom, tickTo, yLabelX;
};
void DrawModuleGrid(Canvas& c, const PagePos& pos, const ModuleGrid& grid);

// Where the grid's horizontal lines are broken and end, and where their
// names stand; the joint-hardware plans and the rectangle sheets have their own.
struct PlanGridEnds {
    int lineBreak, lineEnd, labelX;
};
inline constexpr PlanGridEnds kPlanSheetGridEnds{2412, 2432, 2457};

// The dotted grid X0..X21 by Y34..Y0 with its ticks and axis names.
void DrawPlanGrid(Canvas& c, const PlanPage& page, const PlanGridEnds& ends = kPlanSheetGridEnds);

// One step of a legend, in layout units: a text, a line or a rectangle, or a
// filled triangle, each with its pen width (and fill for rectangles and
// triangles). Texts use the legend's size and background.
struct LegendStep {
    enum Op { Text, Line, Rect, Triangle } op;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    const char* text = "";
    int penWidth = 1;
    QColor fill = clWhite;

    static LegendStep Label(int x, int y, const char* t) { return {Text, x, y, 0, 0, 0, 0, t}; }
    static LegendStep Stroke(int width, int x1, int y1, int x2, int y2) {
        return {Line, x1, y1, x2, y2, 0, 0, "", width};
    }
    static LegendStep Box(int width, QColor fill, int x1, int y1, int x2, int y2) {
        return {Rect, x1, y1, x2, y2, 0, 0, "", width, fill};
    }
    static LegendStep Tri(int width, QColor fill, int x1, int y1, int x2, int y2, int x3, int y3) {
        return {Triangle, x1, y1, x2, y2, x3, y3, "", width, fill};
    }
};

// Draws the steps in order, every pen solid black in copy mode.
void DrawLegend(Canvas& c, const PlanPage& page, std::span<const LegendStep> steps, int textSize,
                TextBack back);

// The storey's room names at their points, size 8, transparent. A record
// whose x or y text is not an integer is skipped; so is one with x below
// `minX`.
inline constexpr int kAllRooms = std::numeric_limits<int>::min();
void DrawPrintedRoomNames(Canvas& c, const PlanPage& page, const Project& p, StoreyNo storey,
                          int minX);
