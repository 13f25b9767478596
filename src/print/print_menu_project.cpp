#include "model/project_data.h"
#include "nvalue/nvalue_inputs.h"
#include "nvalue/nvalue_refresh.h"
#include "print/print_menu.h"

namespace {

bool HasText(const TextGrid& grid) {
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            if (!grid.Cells(col, row).empty()) return true;
    return false;
}

// The curve and response sheets print what the last run left where it
// computes them; a run of another kind leaves them empty. The other sheets
// print the score results every run writes, or the inputs.
bool NumbersHeld(const LimitResults& L, const SheetId& sheet) {
    switch (sheet.kind) {
        case SheetKind::SkeletonCurves: return HasText(L.SkeletonCurves[sheet.storey]);
        case SheetKind::LoadDeformationCurves: return HasText(L.LoadDeformationCurves[sheet.storey]);
        case SheetKind::ResponseOneStorey: return HasText(L.OneStoreyResponse[sheet.dir]);
        case SheetKind::ResponseTwoStorey: return HasText(L.TwoStoreyResponse[sheet.dir]);
        case SheetKind::DampingResponseOneStorey: return HasText(L.DampedOneStoreyResponse[DIR_X]);
        case SheetKind::DampingResponseTwoStorey: return HasText(L.DampedTwoStoreyResponse[sheet.dir]);
        default: return true;
    }
}

// The hardware plans and the frame-line sheets print the N values; a run of
// another kind computes none, so without them a plan would print no hardware
// at any column.
bool NValuesHeld(const Project& project) { return project.NValueReady && project.NValue.CalculatedWalls; }

}  // namespace

PrintMenuLists PrintMenuListsOf(const Project& project) {
    const auto& r = project.Score.PossessedStrength;
    const RunCase shown = ShownCase(project);
    PrintMenuLists lists =
        BuildPrintMenuLists(shown.storeys, {r[SD_1F_X], r[SD_1F_Y], r[SD_2F_X], r[SD_2F_Y]}, shown.damping,
                            FrameLineListNames(project.NValue.FrameLineNames));
    // Which numbers a run left is known where the results are a run's.
    if (project.ResultsCase) {
        std::erase_if(lists.tab1, [&](const PrintMenuItem& item) { return !NumbersHeld(project.Limit, item.sheet); });
        if (!NValuesHeld(project)) lists.tab2.clear();
    }
    return lists;
}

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

namespace {

bool PrintsNValues(SheetKind kind) { return kind == SheetKind::HardwarePlan || kind == SheetKind::NValueSheet; }

}  // namespace

bool PrintsOutOfDateResults(const Project& project, const std::vector<PrintMenuItem>& items,
                            const std::vector<bool>& ticked) {
    const NValueInputs now = NValueInputsOf(project);
    for (std::size_t i = 0; i < items.size() && i < ticked.size(); ++i) {
        const SheetKind kind = items[i].sheet.kind;
        if (!ticked[i] || PrintsInputsOnly(kind)) continue;
        if (PrintsNValues(kind) ? NValuesOutOfDate(project) : project.Score.ComputedFrom != now) return true;
    }
    return false;
}
