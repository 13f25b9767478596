#include "model/project_data.h"
#include "nvalue/nvalue_inputs.h"
#include "nvalue/nvalue_refresh.h"
#include "print/print_menu.h"

PrintMenuLists PrintMenuListsOf(const Project& project) {
    const auto& r = project.Score.PossessedStrength;
    return BuildPrintMenuLists(project.StoreyCount, {r[SD_1F_X], r[SD_1F_Y], r[SD_2F_X], r[SD_2F_Y]},
                               project.Damping, FrameLineListNames(project.NValue.FrameLineNames));
}

namespace {

bool PrintsInputsOnly(SheetKind kind) {
    switch (kind) {
        case SheetKind::GeneralItems:
        case SheetKind::WallColumnPlan:
        case SheetKind::WallSpecPlan:
        case SheetKind::FramingPlan:
        case SheetKind::FoundationPlan: return true;
        default: return false;
    }
}

bool PrintsNValues(SheetKind kind) { return kind == SheetKind::HardwarePlan || kind == SheetKind::NValueSheet; }

}  // namespace

bool PrintsOutOfDateResults(const Project& project, const std::vector<PrintMenuItem>& items,
                            const std::vector<bool>& ticked) {
    const bool scoreOutOfDate = project.Score.ComputedFrom != NValueInputsOf(project);
    for (std::size_t i = 0; i < items.size() && i < ticked.size(); ++i) {
        const SheetKind kind = items[i].sheet.kind;
        if (!ticked[i] || PrintsInputsOnly(kind)) continue;
        if (PrintsNValues(kind) ? NValuesOutOfDate(project) : scoreOutOfDate) return true;
    }
    return false;
}
