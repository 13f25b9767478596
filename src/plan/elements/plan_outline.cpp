// The reference outline: a storey's walls, openings and columns as entered
// on its column and wall sheet, drawn beneath the other sheets' elements.
// Exterior elements are grey, partition elements silver; full openings leave
// a gap. Nothing is range-tested and nothing is labelled.
#include "plan/elements/plan_draw.h"
#include "plan/elements/plan_draw_common.h"

using namespace plan_draw;

namespace {

const QColor* WallOutlineColour(int kind) {
    switch (kind) {
        case 1: return &clGray;
        case 2: return &clSilver;
        default: return nullptr;
    }
}

const QColor* OpeningOutlineColour(int kind) {
    switch (kind) {
        case 1: case 2: return &clGray;
        case 3: case 4: return &clSilver;
        default: return nullptr;  // full openings and unknown kinds
    }
}

template <typename List>
void OutlineSegments(Canvas& c, int scale, const List& list, const QColor* (*colourOf)(int), int width) {
    for (const SegmentRecord& r : Used(list)) {
        const QColor* colour = colourOf(r.kind);
        if (!colour) continue;
        SetPen(c, *colour, width);
        Line(c, {Drawn(scale, r.x1), Drawn(scale, r.y1)}, {Drawn(scale, r.x2), Drawn(scale, r.y2)});
    }
}

}  // namespace

void DrawReferenceOutline(Canvas& c, const Project& p, int scale, StoreyNo storey, PlanSheet sheet) {
    if (!KnownScale(scale)) return;
    if (storey == ST_2F && (sheet < PlanSheet::ColumnsAndWalls2F || sheet > PlanSheet::GableWalls2F)) return;
    const int k = ScaleIndex(scale);
    static constexpr int kWallWidth[2] = {3, 6};
    // [storey][scale index]: the second storey's openings are thinner.
    static constexpr int kOpeningWidth[2][2] = {{2, 3}, {1, 2}};
    const int openingWidth = kOpeningWidth[storey == ST_2F ? 1 : 0][k];
    for (Direction dir : {DIR_X, DIR_Y}) {
        const StoreyDir sd = StoreyDirOf(storey, dir);
        OutlineSegments(c, scale, p.WallLists[sd], WallOutlineColour, kWallWidth[k]);
        OutlineSegments(c, scale, p.OpeningLists[sd], OpeningOutlineColour, openingWidth);
    }
    const int half = scale == 200 ? 5 : 3;
    for (const ColumnRecord& col : Used(p.ColumnLists[storey])) {
        const int x = Drawn(scale, col.x), y = Drawn(scale, col.y);
        SetPen(c, clGray, 1);
        SetSolidBrush(c, clGray);
        c.Rectangle(x - half, y - half, x + half, y + half);
    }
}
