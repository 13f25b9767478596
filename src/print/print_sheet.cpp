/*
 * Prints one sheet by dispatching on its kind to that kind's print function. Each case passes on
 * the storey, the direction or the item text that the function takes. Every case returns straight
 * away, so one call prints exactly one sheet. The switch covers the plans, the score method's
 * sheets, the limit-strength sheets and the N-value tab.
 */
#include "print/print_general_items_sheet.h"
#include "print/print_hardware_plan.h"
#include "print/print_limit_sheets.h"
#include "print/print_menu.h"
#include "print/print_nvalue_sheet.h"
#include "print/print_plan_sheets.h"
#include "print/print_score_sheets.h"
#include "print/print_wall_strength_sheet.h"

// No default: the compiler names a kind without its sheet.
void PrintSheet(const SheetId& sheet, PrintContext& c, const std::string& itemText) {
    // Read once for all cases; kinds that take no storey or direction ignore them.
    const StoreyNo storey = sheet.storey;
    const Direction dir = sheet.dir;
    switch (sheet.kind) {
        // General items, the foundation plan and the house sheets of the score method take neither
        // storey nor direction.
        case SheetKind::GeneralItems: return PrintGeneralItemsSheet(c);
        // The plans.
        case SheetKind::WallColumnPlan: return PrintWallColumnPlan(c, storey);
        case SheetKind::WallSpecPlan: return PrintWallSpecPlan(c, storey);
        case SheetKind::FramingPlan: return PrintFramingPlan(c, storey);
        case SheetKind::FoundationPlan: return PrintFoundationPlan(c);
        // The score method's sheets.
        case SheetKind::WallStrength: return PrintWallStrengthSheet(c, storey);
        // The three rectangle sheets share one print function and differ only in the layer they
        // draw.
        case SheetKind::FloorMagnification: return PrintRectSheet(c, RL_FloorSpec, storey);
        case SheetKind::RequiredArea: return PrintRectSheet(c, RL_RequiredArea, storey);
        case SheetKind::GravityCentre: return PrintRectSheet(c, RL_Gravity, storey);
        case SheetKind::RigidityCentrePlan: return PrintCalcPlan(c, storey, CalcPlanKind::Rigidity);
        case SheetKind::TorsionalStiffnessPlan: return PrintCalcPlan(c, storey, CalcPlanKind::Torsion);
        case SheetKind::StiffnessEccentricity: return PrintStiffnessEccentricitySheet(c);
        case SheetKind::RequiredStrengthFloorLoad: return PrintRequiredStrengthSheet(c, StrengthMethod::FloorLoad);
        case SheetKind::RequiredStrengthArt88: return PrintRequiredStrengthSheet(c, StrengthMethod::Art88);
        case SheetKind::FeTable: return PrintFeTableSheet(c);
        case SheetKind::JudgementFloorLoad: return PrintJudgementSheet(c, StrengthMethod::FloorLoad);
        case SheetKind::JudgementArt88: return PrintJudgementSheet(c, StrengthMethod::Art88);
        // The limit-strength sheets: curves per storey, responses without and
        // with damping devices.
        case SheetKind::SkeletonCurves: return PrintLimitGridSheet(c, LimitGridSheet::SkeletonCurves, storey);
        case SheetKind::LoadDeformationCurves:
            return PrintLimitGridSheet(c, LimitGridSheet::LoadDeformationCurves, storey);
        // These take a storey count of 1 or 2 set by the kind, and the direction from the id.
        case SheetKind::ResponseOneStorey: return PrintResponseSheet(c, 1, dir);
        case SheetKind::ResponseTwoStorey: return PrintResponseSheet(c, 2, dir);
        // The one-storey damping response always prints DIR_X, whatever direction the id holds;
        // the two-storey one uses the id's direction.
        case SheetKind::DampingResponseOneStorey: return PrintDampingResponseSheet(c, 1, DIR_X);
        case SheetKind::DampingResponseTwoStorey: return PrintDampingResponseSheet(c, 2, dir);
        // The N-value tab.
        case SheetKind::HardwarePlan: return PrintHardwarePlan(c, storey);
        // This is the only kind that uses the item text.
        case SheetKind::NValueSheet: return PrintNValueSheet(c, itemText);
    }
}
