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

// The sheets of the plan editor in the order of its sheet list: ten of the
// first storey, then nine of the second, which has no foundation sheet.
enum class PlanSheet : std::int32_t {
    None,
    ColumnsAndWalls1F,  // "1階柱･壁伏図"
    WallSpecs1F,        // "1階壁仕様伏図"
    Framing1F,          // "1階軸組仕様伏図"
    Dampers1F,          // "1階制震装置配置伏図"
    Foundations,        // "基礎伏図"
    RequiredAreas1F,    // "1階必要耐力面積伏図"
    GravityRects1F,     // "1階重心矩形伏図"
    FloorSpecs1F,       // "1階平均床倍率伏図"
    Loads1F,            // "1階積載荷重伏図"
    GableWalls1F,       // "1階妻壁伏図"
    ColumnsAndWalls2F,  // "2階柱･壁伏図"
    WallSpecs2F,        // "2階壁仕様伏図"
    Framing2F,          // "2階軸組仕様伏図"
    Dampers2F,          // "2階制震装置配置伏図"
    RequiredAreas2F,    // "2階必要耐力面積伏図"
    GravityRects2F,     // "2階重心矩形伏図"
    FloorSpecs2F,       // "2階平均床倍率伏図"
    Loads2F,            // "2階積載荷重伏図"
    GableWalls2F,       // "2階妻壁伏図"
};

// The sheet at a position of the sheet list and back (None: -1).
constexpr PlanSheet SheetAtListPosition(int position) { return PlanSheet(position + 1); }
constexpr int SheetListPosition(PlanSheet sheet) { return int(sheet) - 1; }
// The last sheet a house of storeyCount storeys lists (None for another count).
constexpr PlanSheet LastSheetFor(int storeyCount) {
    return storeyCount == kOneStoreyHouse   ? PlanSheet::GableWalls1F
           : storeyCount == kTwoStoreyHouse ? PlanSheet::GableWalls2F
                                            : PlanSheet::None;
}
constexpr StoreyNo StoreyOfSheet(PlanSheet sheet) {
    return sheet >= PlanSheet::ColumnsAndWalls2F ? ST_2F : ST_1F;
}
// The storey's sheet of columns, walls, openings and room names.
constexpr PlanSheet ColumnsAndWallsSheetOf(StoreyNo storey) {
    return storey == ST_1F ? PlanSheet::ColumnsAndWalls1F : PlanSheet::ColumnsAndWalls2F;
}
// The first storey's sheet that shows the same kinds of element as `sheet`.
constexpr PlanSheet FirstStoreyCounterpart(PlanSheet sheet) {
    if (sheet < PlanSheet::ColumnsAndWalls2F) return sheet;
    const int skipped = sheet < PlanSheet::RequiredAreas2F ? 0 : 1;  // the foundation sheet
    return PlanSheet(int(sheet) - int(PlanSheet::ColumnsAndWalls2F) + int(PlanSheet::ColumnsAndWalls1F) + skipped);
}
// The four sheets of rectangle layers of a storey, in RectLayer order.
constexpr bool IsRectLayerSheet(PlanSheet sheet) {
    const PlanSheet first = FirstStoreyCounterpart(sheet);
    return first >= PlanSheet::RequiredAreas1F && first <= PlanSheet::Loads1F;
}
constexpr RectLayer RectLayerOfSheet(PlanSheet sheet) {
    return RectLayer(int(FirstStoreyCounterpart(sheet)) - int(PlanSheet::RequiredAreas1F));
}

// The editor state a rule looks at before it acts. The editor passes it in,
// so the rules do not depend on where it keeps that state.
struct EditorGuard {
    PlanSheet sheet = PlanSheet::None;
    bool dragging = false;  // a drag is under way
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
