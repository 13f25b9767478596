/*
 * Holds the tables that tie segment kinds and rectangle layers to their tools and sheets, and
 * answers the editor's guard questions from them. It also converts display points at 200 % back to
 * plan coordinates. Both tables are indexed by enum value, so their rows must stay in SegmentKind
 * and RectLayer order.
 */
#include "plan/elements/element_lists.h"

#include "platform/numbers.h"

namespace {

// The tools that enter a segment kind and the sheets that show it per storey.
struct SegmentKindRules {
    // otherTool equals tool where a single tool serves. The gable walls use it to accept the tool
    // of either storey.
    PlanTool tool, otherTool;
    PlanSheet sheet1F, sheet2F;
    bool deleteOnEitherSheet;  // the gable-wall deletes act on either storey's sheet
};

const SegmentKindRules& RulesOf(SegmentKind kind) {
    using S = PlanSheet;
    static const SegmentKindRules rules[] = {
        {PlanTool::Wall, PlanTool::Wall, S::ColumnsAndWalls1F, S::ColumnsAndWalls2F, false},
        {PlanTool::Opening, PlanTool::Opening, S::ColumnsAndWalls1F, S::ColumnsAndWalls2F, false},
        {PlanTool::ExteriorWallSpec, PlanTool::ExteriorWallSpec, S::WallSpecs1F, S::WallSpecs2F, false},
        {PlanTool::PartitionWallSpec, PlanTool::PartitionWallSpec, S::WallSpecs1F, S::WallSpecs2F, false},
        {PlanTool::Brace, PlanTool::Brace, S::Framing1F, S::Framing2F, false},
        {PlanTool::ClayWall, PlanTool::ClayWall, S::Framing1F, S::Framing2F, false},
        {PlanTool::Damper, PlanTool::Damper, S::Dampers1F, S::Dampers2F, false},
        {PlanTool::Foundation, PlanTool::Foundation, S::Foundations, S::None, false},
        {PlanTool::GableWall1F, PlanTool::GableWall2F, S::GableWalls1F, S::GableWalls2F, true},
    };
    return rules[int(kind)];
}

// Tools and sheets of the rectangle layers, first and second storey.
struct RectLayerRules {
    // An otherTool of None means there is no second tool. The floor-spec layer also takes the
    // roof-spec tool.
    PlanTool tool1F, tool2F, otherTool;
    PlanSheet sheet1F, sheet2F;
};

const RectLayerRules& RulesOf(RectLayer layer) {
    using S = PlanSheet;
    static const RectLayerRules rules[] = {
        {PlanTool::RequiredArea1F, PlanTool::RequiredArea2F, PlanTool::None, S::RequiredAreas1F, S::RequiredAreas2F},
        {PlanTool::Gravity, PlanTool::Gravity, PlanTool::None, S::GravityRects1F, S::GravityRects2F},
        {PlanTool::FloorSpec, PlanTool::FloorSpec, PlanTool::RoofSpec, S::FloorSpecs1F, S::FloorSpecs2F},
        {PlanTool::Load1F, PlanTool::Load2F, PlanTool::None, S::Loads1F, S::Loads2F},
    };
    return rules[int(layer)];
}

}  // namespace

bool ToolEnters(SegmentKind kind, PlanTool tool) {
    const SegmentKindRules& r = RulesOf(kind);
    return tool == r.tool || tool == r.otherTool;
}

bool SegmentDeleteActs(SegmentKind kind, StoreyNo storey, const EditorGuard& guard) {
    const SegmentKindRules& r = RulesOf(kind);
    // Gable walls delete on whichever storey's sheet is shown. Every other kind deletes only on
    // the given storey's sheet; for example, a wall delete for ST_2F acts only with
    // ColumnsAndWalls2F.
    const bool onSheet = r.deleteOnEitherSheet ? (guard.sheet == r.sheet1F || guard.sheet == r.sheet2F)
                                               : guard.sheet == (storey == ST_1F ? r.sheet1F : r.sheet2F);
    return onSheet && ToolEnters(kind, guard.tool);
}

bool RectLayerActs(RectLayer layer, StoreyNo storey, const EditorGuard& guard) {
    const RectLayerRules& r = RulesOf(layer);
    const bool first = storey == ST_1F;
    // Any storey other than ST_1F uses the second storey's tool and sheet.
    const PlanTool tool = first ? r.tool1F : r.tool2F;
    return guard.sheet == (first ? r.sheet1F : r.sheet2F) &&
           (guard.tool == tool || (r.otherTool != PlanTool::None && guard.tool == r.otherTool));
}

std::int32_t ScreenToPlanX(std::int32_t x, std::int32_t planScale) {
    // At 200 % the plan area's screen edge, 144, maps back to 72. For example, screen x 250 gives
    // round(53) + 72 = 125, and 145 gives round(0.5) + 72 = 72 because halves go to even.
    return planScale == 200 ? std::int32_t(Round((x - 144) / 2.0L)) + 72 : x;
}

std::int32_t ScreenToPlanY(std::int32_t y, std::int32_t planScale) {
    return planScale == 200 ? std::int32_t(Round((y - 72) / 2.0L)) + 36 : y;
}
