// The list loops and what each plan sheet draws after the grid, in order.
#include "plan/elements/plan_draw.h"
#include "plan/elements/element_lists.h"
#include "plan/elements/plan_draw_common.h"

using namespace plan_draw;

namespace {

using SegmentDrawer = void (*)(Canvas&, int, StoreyNo, Direction, const SegmentRecord&);

SegmentDrawer DrawerOf(SegmentKind kind) {
    switch (kind) {
        case SegmentKind::Wall: return DrawWallSegment;
        case SegmentKind::Opening: return DrawOpeningSegment;
        case SegmentKind::ExteriorWallSpec: return DrawExteriorWallSpecSegment;
        case SegmentKind::PartitionWallSpec: return DrawPartitionWallSpecSegment;
        case SegmentKind::Brace: return DrawBraceSegment;
        case SegmentKind::ClayWall: return DrawClayWallSegment;
        case SegmentKind::Damper: return DrawDamperSegment;
        case SegmentKind::Foundation: return DrawFoundationSegment;
        case SegmentKind::GableWall: break;
    }
    return DrawGableWallSegment;
}

}  // namespace

void DrawSegments(Canvas& c, const Project& p, int scale, SegmentKind kind, StoreyNo storey,
                  Direction dir) {
    if (storey != ST_1F && storey != ST_2F) return;
    if (kind == SegmentKind::Foundation && storey != ST_1F) return;
    const SegmentDrawer draw = DrawerOf(kind);
    WithSegmentLists(p, kind, storey, [&](const auto& xList, const auto& yList) {
        const auto each = [&](const auto& list) {
            for (const SegmentRecord& r : Used(list)) draw(c, scale, storey, dir, r);
        };
        if (dir == DIR_X)
            each(xList);
        else
            each(yList);
    });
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
