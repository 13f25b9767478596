#pragma once
// The element lists as the plan editor's rules see them: the segment kinds,
// the tool buttons, the editor state the rules look at before they act, the
// areas stored coordinates lie in, and screen to plan coordinates.
#include <cstdint>
#include <stdexcept>

#include "model/project_data.h"
#include "plan/elements/segment_kind.h"

// The tool buttons of the plan-input window (each with its caption), at most
// one of them down.
enum class PlanTool {
    None,
    Column,             // "柱"
    Wall,               // "壁"
    Opening,            // "開口"
    RoomName,           // "室名"
    ExteriorWallSpec,   // "外周壁"
    PartitionWallSpec,  // "間仕切壁"
    Brace,              // "筋カイ"
    ClayWall,           // "土　壁"
    Foundation,         // "基　礎"
    FootingStone,       // "束石"
    Damper,             // "制震装置"
    RequiredArea1F,     // "1階用（2F床レベル)"
    Gravity,            // "重心"
    FloorSpec,          // "床仕様"
    RoofSpec,           // "屋根仕様"
    RequiredArea2F,     // "2階用(2F屋根レベル)"
    Load1F,             // "1階用(1F屋根・2F床)"
    Load2F,             // "2階用(2F屋根・屋上)"
    GableWall1F,        // "1階屋根・妻壁"
    GableWall2F,        // "2階屋根・妻壁"
};

// The editor state a rule looks at before it acts. The editor passes it in,
// so the rules do not depend on where it keeps that state.
struct EditorGuard {
    std::int32_t sheet = 0;      // CurrentSheet: 1..10 first storey, 11..19 second
    std::int32_t dragState = 0;  // DragState: 1 while a drag is under way
    PlanTool tool = PlanTool::None;
};

// Whether the tool that is down enters elements of this kind.
bool ToolEnters(SegmentKind kind, PlanTool tool);
// Whether a right click deletes elements of this kind and storey in this state.
bool SegmentDeleteActs(SegmentKind kind, StoreyNo storey, const EditorGuard& guard);

// The sheet and tool that serve a rectangle layer of a storey.
bool RectLayerActs(RectLayer layer, StoreyNo storey, const EditorGuard& guard);

// Elements lie within x 72..828 and y 36..1260; rectangles reach one module
// further to the left and to the bottom.
constexpr int kRectMinX = 36, kRectMaxX = 828, kRectMinY = 36, kRectMaxY = 1296;
constexpr bool InElementArea(std::int32_t x, std::int32_t y) {
    return x >= kPlanMinX && x <= kPlanMaxX && y >= kPlanMinY && y <= kPlanMaxY;
}
constexpr bool InRectArea(std::int32_t x, std::int32_t y) {
    return x >= kRectMinX && x <= kRectMaxX && y >= kRectMinY && y <= kRectMaxY;
}

// A point of the plan area at the display scale as a plan coordinate: at 200 %
// x becomes round((x - 144) / 2) + 72 and y round((y - 72) / 2) + 36, halves to
// even; at any other scale the point is taken as it is.
std::int32_t ScreenToPlanX(std::int32_t x, std::int32_t planScale);
std::int32_t ScreenToPlanY(std::int32_t y, std::int32_t planScale);

// Calls fn(xList, yList) with the kind's two lists of the first or second
// storey and gives back what fn gives. P is Project or const Project.
template <typename P, typename Fn>
decltype(auto) WithSegmentLists(P& p, SegmentKind kind, StoreyNo storey, Fn&& fn) {
    if (storey != ST_1F && storey != ST_2F) throw std::invalid_argument("the plan editor has two storeys");
    const StoreyDir x = StoreyDirOf(storey, DIR_X), y = StoreyDirOf(storey, DIR_Y);
    switch (kind) {
        case SegmentKind::Wall: return fn(p.WallLists[x], p.WallLists[y]);
        case SegmentKind::Opening: return fn(p.OpeningLists[x], p.OpeningLists[y]);
        case SegmentKind::ExteriorWallSpec: return fn(p.ExteriorWallSpecLists[x], p.ExteriorWallSpecLists[y]);
        case SegmentKind::PartitionWallSpec:
            return fn(p.PartitionWallSpecLists[x], p.PartitionWallSpecLists[y]);
        case SegmentKind::Brace: return fn(p.BraceLists[x], p.BraceLists[y]);
        case SegmentKind::ClayWall: return fn(p.ClayWallLists[x], p.ClayWallLists[y]);
        case SegmentKind::Damper: return fn(p.DamperLists[x], p.DamperLists[y]);
        case SegmentKind::Foundation:
            if (storey != ST_1F) throw std::invalid_argument("foundations are entered on the first storey only");
            return fn(p.FoundationLists[x], p.FoundationLists[y]);
        case SegmentKind::GableWall: return fn(p.GableWallLists[x], p.GableWallLists[y]);
    }
    throw std::invalid_argument("no such segment kind");
}
