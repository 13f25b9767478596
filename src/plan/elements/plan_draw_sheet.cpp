// The list loops and what each plan sheet draws after the grid, in order.
#include "plan/elements/plan_draw.h"
#include "plan/elements/plan_draw_common.h"

using namespace plan_draw;

void DrawSegments(Canvas& c, const Project& p, int scale, SegmentKind kind, StoreyNo storey,
                  Direction dir) {
    using Drawer = void (*)(Canvas&, int, StoreyNo, Direction, const SegmentRecord&);
    const auto each = [&](const auto& list, Drawer draw) {
        ForEachEntry(list, [&](const SegmentRecord& r) { draw(c, scale, storey, dir, r); });
    };
    const StoreyDir sd = StoreyDirOf(storey, dir);
    switch (kind) {
        case SegmentKind::Wall: return each(p.WallLists[sd], DrawWallSegment);
        case SegmentKind::Opening: return each(p.OpeningLists[sd], DrawOpeningSegment);
        case SegmentKind::ExteriorWallSpec:
            return each(p.ExteriorWallSpecLists[sd], DrawExteriorWallSpecSegment);
        case SegmentKind::PartitionWallSpec:
            return each(p.PartitionWallSpecLists[sd], DrawPartitionWallSpecSegment);
        case SegmentKind::Brace: return each(p.BraceLists[sd], DrawBraceSegment);
        case SegmentKind::ClayWall: return each(p.ClayWallLists[sd], DrawClayWallSegment);
        case SegmentKind::Damper: return each(p.DamperLists[sd], DrawDamperSegment);
        case SegmentKind::Foundation:
            if (storey == ST_1F) each(p.FoundationLists[sd], DrawFoundationSegment);
            return;
        case SegmentKind::GableWall: return each(p.GableWallLists[sd], DrawGableWallSegment);
    }
}

// Sheets 1 to 10 show the first storey; the second storey's sheets 11 to 19
// draw in the same order, without the foundation sheet. Every sheet but the
// first storey's column and wall sheet draws its storey's outline first;
// sheet 11 has it beneath its own walls, openings and columns.
void DrawPlanSheet(Canvas& c, const Project& p, int sheet, int scale) {
    if (sheet < 1 || sheet > 19) return;
    const StoreyNo storey = sheet >= 11 ? ST_2F : ST_1F;
    const int page = sheet <= 10 ? sheet : sheet <= 14 ? sheet - 10 : sheet - 9;
    const auto both = [&](SegmentKind kind) {
        DrawSegments(c, p, scale, kind, storey, DIR_X);
        DrawSegments(c, p, scale, kind, storey, DIR_Y);
    };
    if (sheet != 1) DrawReferenceOutline(c, p, scale, storey, sheet);
    switch (page) {
        case 1:
            both(SegmentKind::Wall);
            both(SegmentKind::Opening);
            DrawRoomNames(c, p, scale, storey);
            DrawColumns(c, p, scale, storey);
            break;
        case 2:
            both(SegmentKind::ExteriorWallSpec);
            both(SegmentKind::PartitionWallSpec);
            break;
        case 3:
            both(SegmentKind::Brace);
            both(SegmentKind::ClayWall);
            break;
        case 4: both(SegmentKind::Damper); break;
        case 5:
            both(SegmentKind::Foundation);
            DrawFootingStones(c, p, scale);
            break;
        case 10: both(SegmentKind::GableWall); break;
        default: DrawRects(c, p, scale, RectLayer(page - 6), storey); break;  // 6 to 9
    }
}
