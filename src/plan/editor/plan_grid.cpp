#include "plan/editor/plan_grid.h"

#include <string>

#include "platform/canvas.h"

namespace {

// What one scale draws: axes, their ticks and label places, and the dots.
struct GridLayout {
    int fontSize;
    int x0, y0, module;               // axis X0 at x0, the top line y0, module in screen px
    int xTickTop, xTickBottomFrom, xTickBottomTo, xLabelBottom;
    int yTickLength;
    int dotX0, dotY0, dotStep, dotColumns, dotRows;
    bool halfModuleLines;
};

constexpr GridLayout kGrid100{10, 72, 36, 36, 18, 1305, 1314, 1314, 18, 36, 36, 18, 45, 71, false};
constexpr GridLayout kGrid200{11, 144, 72, 72, 63, 2601, 2610, 2610, 9, 72, 72, 12, 133, 211, true};

constexpr int kAxesX = 21, kAxesY = 34;

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void Label(Canvas& c, int x, int y, const std::string& text) {
    c.Brush.SetColor(clBtnFace);
    c.TextOut(x, y, text);
}

void UseBluePen(Canvas& c) {
    c.Pen.Style = PenStyle::Solid;
    c.Pen.Width = 1;
    c.Pen.Color = clBlue;
}

}  // namespace

void DrawPlanGrid(Canvas& c, int planScale, int horzScrollPos, int vertScrollPos) {
    if (planScale != 100 && planScale != 200) return;
    const GridLayout& g = planScale == 100 ? kGrid100 : kGrid200;
    const int right = g.x0 + kAxesX * g.module, bottom = g.y0 + kAxesY * g.module;
    UseBluePen(c);
    c.Font.Color = clBlue;
    c.Font.SetSize(g.fontSize);

    // The top row of X labels sits 4 px below the visible top at 100 %, at it at 200 %.
    const int floatingRowY = planScale == 100 ? vertScrollPos + 4 : vertScrollPos;
    for (int i = 0; i <= kAxesX; ++i) {
        const int x = g.x0 + g.module * i;
        Line(c, x, g.y0, x, bottom);
        Line(c, x, g.xTickTop, x, g.y0);
        Line(c, x, g.xTickBottomFrom, x, g.xTickBottomTo);
        const std::string label = "X" + std::to_string(i);
        Label(c, x - 8, g.xLabelBottom, label);
        Label(c, x - 8, floatingRowY, label);
    }
    const int half = g.module / 2;
    if (g.halfModuleLines) {
        c.Pen.Color = clSilver;
        for (int i = 0; i < kAxesX; ++i) Line(c, g.x0 + half + g.module * i, g.y0, g.x0 + half + g.module * i, bottom);
        c.Pen.Color = clBlue;
    }
    for (int j = 0; j <= kAxesY; ++j) {
        const int y = g.y0 + g.module * j;
        Line(c, g.x0, y, right, y);
        Line(c, right, y, right + g.yTickLength, y);
        // Label Yj stands 6 px above its axis: Y0 at the bottom line.
        const int labelX = planScale == 100 ? right + g.yTickLength : horzScrollPos + 702;
        Label(c, labelX, bottom - 6 - g.module * j, "Y" + std::to_string(j));
    }
    if (g.halfModuleLines) {
        c.Pen.Color = clSilver;
        for (int j = 0; j < kAxesY; ++j) Line(c, g.x0, g.y0 + half + g.module * j, right, g.y0 + half + g.module * j);
    }
    for (int a = 0; a < g.dotColumns; ++a)
        for (int b = 0; b < g.dotRows; ++b) c.Pixel(g.dotX0 + g.dotStep * a, g.dotY0 + g.dotStep * b, clBlue);
}
