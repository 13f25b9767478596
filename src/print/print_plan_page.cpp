#include "print/print_plan_page.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

#include "plan/elements/plan_draw_common.h"
#include "platform/numbers.h"

using namespace plan_draw;

int HalfRound(long double base, int a, int b) {
    return static_cast<int>(Round(base + std::fabs(static_cast<long double>(a) - b) / 2.0L));
}

SheetFrameParams PlanSheetFrame(const SheetHeader& header, const std::string& title, int planNameX) {
    SheetFrameParams f;
    f.header = header;
    f.title = SheetTitle::Fixed(title);
    f.planNameClosing = "　　　　　　邸　）";
    f.planNameX = planNameX;
    f.pageLabel = "（　　　　　　　　）";
    return f;
}

void UseSheetFont(Canvas& c, int size) {
    c.Font.Name = "MS Pゴシック";
    c.Font.SetSize(size);
}

void SheetText(Canvas& c, int x, int y, const std::string& text, int size, TextBack back) {
    if (text.empty()) return;
    UseSheetFont(c, size);
    c.Font.Color = clBlack;
    if (back == TextBack::White) SetSolidBrush(c, clWhite);
    else SetClearBrush(c);
    c.TextOut(x, y, text);
}

int FittedTextSize(Canvas& c, const std::vector<std::string>& texts, int width, int size) {
    if (!qGuiApp) return size;  // text is measured only where an application object exists
    for (; size > 5; --size) {
        UseSheetFont(c, size);
        int widest = 0;
        for (const std::string& text : texts) widest = std::max(widest, c.TextWidth(text + " "));
        if (widest <= width) break;
    }
    return size;
}

int LineBelow(Canvas& c, int above, int below) {
    if (!qGuiApp) return 0;  // text is measured only where an application object exists
    // The tallest glyphs a sheet prints: brackets, a bar and ideographs.
    const char* const tallest = "(|)/評点保耐必";
    UseSheetFont(c, above);
    const int aboveBottom = c.TextInk(0, 0, tallest).bottom();
    c.Font.SetSize(below);
    return aboveBottom + 1 - c.TextInk(0, 0, tallest).top();
}

int FittedLineSize(Canvas& c, int pitch, int size, bool filled) {
    if (!qGuiApp) return size;  // text is measured only where an application object exists
    for (; size > 5; --size) {
        UseSheetFont(c, size);
        const int line = filled ? c.TextHeight("") : c.TextEm();
        if (LineBelow(c, size, size) <= pitch && line <= pitch) break;
    }
    return size;
}

int SheetTextWidth(Canvas& c, const std::string& text, int size) {
    if (!qGuiApp) return 0;  // text is measured only where an application object exists
    UseSheetFont(c, size);
    return c.TextWidth(text);
}

int SheetTextReach(Canvas& c, const std::string& text, int size) {
    if (!qGuiApp || text.empty()) return 0;  // text is measured only where an application object exists
    UseSheetFont(c, size);
    return std::max(c.TextWidth(text), c.TextInk(0, 0, text).right() + 1);
}

int AfterLastText(Canvas& c, int x) {
    if (!qGuiApp) return x;  // text is measured only where an application object exists
    return std::max(x, c.PenPos().x() + c.TextWidth(" "));
}

QPoint SuperscriptAt(Canvas& c, QPoint at, const std::string& text, int size, QPoint baseAt, const std::string& base,
                     int baseSize) {
    if (!qGuiApp) return at;  // text is measured only where an application object exists
    // A pixel apart, so that the two never meet however a reader rounds widths.
    const int baseEnd = baseAt.x() + SheetTextReach(c, base, baseSize) + 1;
    UseSheetFont(c, baseSize);
    const int baseTop = c.TextInk(baseAt.x(), baseAt.y(), base).top();
    UseSheetFont(c, size);
    const int bottom = c.TextInk(at.x(), at.y(), text).bottom();
    return {std::max(at.x(), baseEnd), bottom < baseTop ? at.y() : at.y() - (bottom + 1 - baseTop)};
}

void PlanCaption(Canvas& c, const PlanPage& page, const std::string& caption, TextBack back) {
    SheetText(c, page.T(1686), page.T(4110), caption, 9, back);
}

void DrawModuleGrid(Canvas& c, const PagePos& pos, const ModuleGrid& g) {
    const auto dotted = [&] {
        SetPen(c, clBlack, 1, PenStyle::Dot);
        SetClearBrush(c);
    };
    // The line labels along the top share one size that keeps a space
    // between neighbours, whatever the font's figures measure.
    const int xLabelSize = FittedTextSize(c, {"X21"}, pos.GridLine(1, 0) - pos.GridLine(0, 0), 8);
    for (int i = 0; i <= 21; ++i) {
        const int x = pos.GridLine(i, g.left);
        dotted();
        Line(c, {x, pos.T(g.top)}, {x, pos.T(g.bottom)});
        Line(c, {x, pos.T(g.tickTop)}, {x, pos.T(g.tickBottom)});
        SheetText(c, pos.GridLine(i, g.left - 23), pos.T(g.xLabelY), "X" + IntToStr(i), xLabelSize,
                  TextBack::Clear);
    }
    for (int i = 0; i <= 34; ++i) {
        const int y = pos.GridLine(i, g.top);
        dotted();
        Line(c, {pos.T(g.left), y}, {pos.T(g.right), y});
        Line(c, {pos.T(g.tickFrom), y}, {pos.T(g.tickTo), y});
        SheetText(c, pos.T(g.yLabelX), pos.GridLine(i, g.top - 26), "Y" + IntToStr(34 - i), 8, TextBack::Clear);
    }
}

void DrawPlanGrid(Canvas& c, const PlanPage& page, const PlanGridEnds& ends) {
    DrawModuleGrid(c, page.pos,
                   {260, 550, ends.lineBreak, 4034, 526, 542, 476, ends.lineBreak, ends.lineEnd, ends.labelX});
}

void DrawLegend(Canvas& c, const PlanPage& page, std::span<const LegendStep> steps, int textSize,
                TextBack back) {
    const auto t = [&](int v) { return page.T(v); };
    const LegendStep* previous = nullptr;
    for (const LegendStep& s : steps) {
        const bool besidePrevious = previous && previous->op == LegendStep::Text && previous->y1 == s.y1;
        previous = &s;
        if (s.op == LegendStep::Text) {
            // A text right after another on its line keeps a space clear of it.
            SheetText(c, besidePrevious ? AfterLastText(c, t(s.x1)) : t(s.x1), t(s.y1), s.text, textSize, back);
            continue;
        }
        SetPen(c, clBlack, s.penWidth);
        SetSolidBrush(c, s.fill);
        switch (s.op) {
            case LegendStep::Line: Line(c, {t(s.x1), t(s.y1)}, {t(s.x2), t(s.y2)}); break;
            case LegendStep::Rect: c.Rectangle(t(s.x1), t(s.y1), t(s.x2), t(s.y2)); break;
            case LegendStep::Triangle:
                c.Polygon({{t(s.x1), t(s.y1)}, {t(s.x2), t(s.y2)}, {t(s.x3), t(s.y3)}});
                break;
            case LegendStep::Text: break;
        }
    }
}

void DrawPrintedRoomNames(Canvas& c, const PlanPage& page, const Project& p, StoreyNo storey,
                          int minX) {
    for (const RoomNameRecord& room : Used(p.RoomNameLists[storey])) {
        // A position that is not an integer (only a damaged file holds one)
        // leaves that room out rather than stopping the sheet half printed.
        std::int32_t x = 0, y = 0;
        if (!TryStrToInt(room.x, x) || !TryStrToInt(room.y, y) || x < minX) continue;
        SetPen(c, clBlack, 1);
        SheetText(c, page.X(x), page.Y(y), room.name, 8, TextBack::Clear);
    }
}
