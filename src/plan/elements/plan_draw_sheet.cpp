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

// The second storey's sheets draw as the first storey's do, without the
// foundation sheet. Every sheet but the first storey's column and wall sheet
// draws its storey's outline first; the second storey's column and wall sheet
// has it beneath its own walls, openings and columns.
void DrawPlanSheet(Canvas& c, const Project& p, PlanSheet sheet, int scale) {
    if (sheet == PlanSheet::None || sheet > PlanSheet::GableWalls2F) return;
    const StoreyNo storey = StoreyOfSheet(sheet);
    const auto both = [&](SegmentKind kind) {
        DrawSegments(c, p, scale, kind, storey, DIR_X);
        DrawSegments(c, p, scale, kind, storey, DIR_Y);
    };
    if (sheet != PlanSheet::ColumnsAndWalls1F) DrawReferenceOutline(c, p, scale, storey, sheet);
    switch (FirstStoreyCounterpart(sheet)) {
        case PlanSheet::ColumnsAndWalls1F:
            both(SegmentKind::Wall);
            both(SegmentKind::Opening);
            DrawRoomNames(c, p, scale, storey);
            DrawColumns(c, p, scale, storey);
            break;
        case PlanSheet::WallSpecs1F:
            both(SegmentKind::ExteriorWallSpec);
            both(SegmentKind::PartitionWallSpec);
            break;
        case PlanSheet::Framing1F:
            both(SegmentKind::Brace);
            both(SegmentKind::ClayWall);
            break;
        case PlanSheet::Dampers1F: both(SegmentKind::Damper); break;
        case PlanSheet::Foundations:
            both(SegmentKind::Foundation);
            DrawFootingStones(c, p, scale);
            break;
        case PlanSheet::GableWalls1F: both(SegmentKind::GableWall); break;
        default: DrawRects(c, p, scale, RectLayerOfSheet(sheet), storey); break;
    }
}
