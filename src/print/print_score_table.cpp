/*
 * Draws ruled tables that are given as lists of TableStep data. A StepDrawer visits the steps in
 * order and draws rules, fixed texts or blocks of result-grid cells, turning layout units into
 * device positions through PagePos. The drawer remembers the last fixed text and the point it was
 * drawn at, so a following superscript can be placed against it. Result grids are found through
 * member pointers, either on the results directly or in a table keyed by storey or direction.
 */
#include "print/print_score_table.h"

#include <algorithm>

#include "plan/elements/plan_draw_common.h"
#include "print/page_coords.h"
#include "print/print_plan_page.h"

using namespace plan_draw;

// Each part is truncated on its own. With a scale of 0.5, at 3 and offset 3 give 1 + 1 = 2 before
// the device offset, where truncating their sum would give 3.
int TablePos::On(const PagePos& pos) const { return pos.T(at) + pos.T(offset) + device; }

std::vector<std::array<int, 4>> HorizontalRules(std::span<const int> ys, int x1, int x2) {
    std::vector<std::array<int, 4>> lines;
    for (int y : ys) lines.push_back({x1, y, x2, y});
    return lines;
}

std::vector<std::array<int, 4>> VerticalRules(std::span<const int> xs, int y1, int y2) {
    std::vector<std::array<int, 4>> lines;
    for (int x : xs) lines.push_back({x, y1, x, y2});
    return lines;
}

// Spaced(10, 5, 3) gives 10, 15, 20; an n of zero or less gives an empty list.
std::vector<int> Spaced(int first, int pitch, int n) {
    std::vector<int> values;
    for (int i = 0; i < n; ++i) values.push_back(first + pitch * i);
    return values;
}

namespace {

template <typename Results>
const TextGrid& GridOf(const Results& results, const TableGrid& grid) {
    // A GridInTable picks a grid from a storey or direction table by its key. Otherwise std::get
    // raises std::bad_variant_access when the step names a grid of the other results kind.
    if (const auto* inTable = std::get_if<GridInTable<Results>>(&grid)) return (results.*inTable->table)[inTable->key];
    return results.*std::get<const TextGrid Results::*>(grid);
}

template <typename Results>
struct StepDrawer {
    Canvas& c;
    const PagePos& pos;
    const Results& results;

    void operator()(const TableRules& rules) const {
        for (const auto& l : rules.lines) {
            SetPen(c, clBlack, rules.penWidth);
            SetClearBrush(c);
            Line(c, {pos.T(l[0]), pos.T(l[1])}, {pos.T(l[2]), pos.T(l[3])});
        }
    }
    // Not const, because it records the text just drawn for any superscript that follows.
    void operator()(const TableText& t) {
        const QPoint meant(t.x.On(pos), t.y.On(pos));
        // The superscript position depends on the size, so it is computed again once the size is
        // known.
        const auto placed = [&](int size) {
            return t.superscript && lastText
                       ? SuperscriptAt(c, meant, t.text, size, lastTextAt, lastText->text, lastText->size)
                       : meant;
        };
        int size = t.size;
        // The room is measured from the position at the starting size to the rule. The text is
        // then placed again at the fitted size.
        if (t.ruleAfter > 0) size = FittedTextSize(c, {t.text}, pos.T(t.ruleAfter) - placed(size).x(), size);
        const QPoint at = placed(size);
        SheetText(c, at.x(), at.y(), t.text, size, t.onWhite ? TextBack::White : TextBack::Clear);
        // The pointer refers into the caller's steps, which outlive the drawer. Rules and cell
        // blocks leave it unchanged.
        lastText = &t;
        lastTextAt = at;
    }
    void operator()(const TableCells& b) const {
        const TextGrid& grid = GridOf(results, b.grid);
        // -1 means the grid's last column, and larger values are clamped: in a 4-column grid a
        // lastCol of 9 becomes 3.
        const int lastCol = b.lastCol < 0 ? grid.ColCount() - 1 : std::min(b.lastCol, grid.ColCount() - 1);
        const int lastRow = b.lastRow < 0 ? grid.RowCount() - 1 : std::min(b.lastRow, grid.RowCount() - 1);
        int size = b.size;
        // All texts are gathered first so that the whole block shares one size.
        if (b.room > 0) {
            std::vector<std::string> texts;
            for (int col = b.firstCol; col <= lastCol; ++col)
                for (int row = b.firstRow; row <= lastRow; ++row) texts.push_back(grid.Cells(col, row));
            size = FittedTextSize(c, texts, pos.T(b.room), size);
        }
        for (int col = b.firstCol; col <= lastCol; ++col)
            for (int row = b.firstRow; row <= lastRow; ++row)
                SheetText(c, pos.T(b.x.Of(col - b.firstCol)) + pos.T(b.xOffset), pos.T(b.y.Of(row - b.firstRow)),
                          grid.Cells(col, row), size, TextBack::Clear);
    }

    // Null until the first text is drawn; a superscript with no text before it is drawn at its own
    // point.
    const TableText* lastText = nullptr;
    QPoint lastTextAt{};
};

}  // namespace

void DrawTableSteps(Canvas& c, const PagePos& pos, const ScoreResults& fes, std::span<const TableStep> steps) {
    StepDrawer<ScoreResults> drawer{c, pos, fes};
    // The drawer is passed as an lvalue, so the last text carries from step to step within this
    // call, but not to later calls.
    for (const TableStep& step : steps) std::visit(drawer, step);
}

void DrawTableSteps(Canvas& c, const PagePos& pos, const LimitResults& limit, std::span<const TableStep> steps) {
    StepDrawer<LimitResults> drawer{c, pos, limit};
    for (const TableStep& step : steps) std::visit(drawer, step);
}
