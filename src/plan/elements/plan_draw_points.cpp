// Columns, room names and footing stones: the point elements, each list
// drawn whole. Offsets are drawing pixels and do not double at 200 %.
#include "plan/elements/element_lists.h"
#include "plan/elements/plan_draw.h"
#include "plan/elements/plan_draw_common.h"
#include "platform/numbers.h"

using namespace plan_draw;

// A hollow fuchsia square with the joint-type label.
void DrawColumns(Canvas& c, const Project& p, int scale, StoreyNo storey) {
    if (!KnownScale(scale)) return;
    const int before = scale == 200 ? 5 : 3, after = scale == 200 ? 6 : 4;
    for (const ColumnRecord& col : Used(p.ColumnLists[storey])) {
        const std::string label = JointTypeLabel(col.jointType);
        if (!InElementArea(col.x, col.y)) continue;
        const int x = Drawn(scale, col.x), y = Drawn(scale, col.y);
        SetPen(c, clFuchsia, 2);
        SetClearBrush(c);
        c.Rectangle(x - before, y - before, x + after, y + after);
        DrawLabel(c, {x - 10, y - 17}, label, 8);
    }
}

// The name with its top-left at the stored point, without a background. An
// entry whose x or y text is not an integer (only a damaged file holds one)
// is skipped.
void DrawRoomNames(Canvas& c, const Project& p, int scale, StoreyNo storey) {
    if (!KnownScale(scale)) return;
    for (const RoomNameRecord& room : Used(p.RoomNameLists[storey])) {
        std::int32_t x = 0, y = 0;
        if (!TryStrToInt(room.x, x) || !TryStrToInt(room.y, y) || room.name.empty()) continue;
        SetPen(c, clBlack, 1);
        SetClearBrush(c);
        c.Font.Color = clBlack;
        c.Font.Name = "MS Pゴシック";
        c.Font.SetSize(10);
        c.TextOut(Drawn(scale, x), Drawn(scale, y), room.name);
    }
}

// A navy cross of two 8-pixel strokes, the same size at both scales.
void DrawFootingStones(Canvas& c, const Project& p, int scale) {
    if (!KnownScale(scale)) return;
    for (const SegmentRecord& stone : Used(p.FootingStoneList)) {
        if (!InElementArea(stone.x1, stone.y1)) continue;
        const int x = Drawn(scale, stone.x1), y = Drawn(scale, stone.y1);
        SetPen(c, clNavy, 3);
        SetSolidBrush(c, clBtnFace);
        Line(c, {x - 4, y}, {x + 4, y});
        Line(c, {x, y - 4}, {x, y + 4});
    }
}
