/*
 * Applies each plan-window event to the editor's fields. Operations taking a storey count ignore a
 * count that IsStoreyCount rejects. ChooseSheet, ToolPageChanged and Zoom end any drag, so a
 * drag's points never mix with the new view.
 */
#include "plan/editor/plan_editor.h"

void PlanEditor::Created() {
    tools = ToolsAtCreation();
    state.Dragging = false;
}

void PlanEditor::Activated(int storeyCount) {
    if (!IsStoreyCount(storeyCount)) return;
    sheetItems = SheetListItems(storeyCount);
    const int listed = int(sheetItems.size());
    const int position = SheetListPosition(state.CurrentSheet);
    // A current sheet outside the list's range leaves no item selected.
    sheetIndex = position >= 0 && position < listed ? position : -1;
}

void PlanEditor::ChooseSheet(int storeyCount, int item) {
    if (!IsStoreyCount(storeyCount)) return;
    // The index is kept even when it is out of range; only an in-range item changes the sheet,
    // tab, radio buttons and tools.
    sheetIndex = item;
    if (item >= 0 && item < int(SheetListItems(storeyCount).size())) {
        const PlanSheet sheet = SheetAtListPosition(item);
        state.CurrentSheet = sheet;
        page = SheetTab(sheet);
        switch (SheetRadio(sheet, storeyCount)) {
            case RadioSetting::Set: radio1 = false, radio2 = true; break;
            // Clear leaves radio1 as it was.
            case RadioSetting::Clear: radio2 = false; break;
            case RadioSetting::Keep: break;
        }
        tools = SheetToolState(sheet, storeyCount);
    }
    // This runs for any item, even -1.
    if (storeyCount == kTwoStoreyHouse) legend.reset();
    EndDrag();
}

void PlanEditor::ToolPageChanged(PlanTab shown) {
    page = shown;
    tools = ToolsReleased();
    EndDrag();
}

void PlanEditor::ToolPress() { legend.reset(); }

void PlanEditor::ToolClick(PlanTool tool) {
    // Only the column tool ends a drag here; other tools leave a drag under way.
    if (tool == PlanTool::Column) state.Dragging = false;
    if (const PlanSheet sheet = ToolSheet(tool); sheet != PlanSheet::None) {
        state.CurrentSheet = sheet;
        page = PlanTab::GableWalls;
    }
    tools = ToolClickState(tool);
    legend = tool;
}

std::optional<PlanViewGeometry> PlanEditor::Zoom(int planScale) {
    const auto geometry = PlanGeometryOf(planScale);
    // An unknown scale changes nothing and keeps the drag.
    if (!geometry) return std::nullopt;
    state.PlanScale = planScale;
    EndDrag();
    return geometry;
}

WheelScroll PlanEditor::Wheel(int delta) const {
    return WheelScrollOf(delta, state.PlanScale, state.MiddleClickCount);
}

void PlanEditor::ProjectReplaced() {
    // The page, the radio buttons, the sheet list and its index are left as they are.
    state.ResetForProject();
    tools = ToolsAtCreation();
    legend.reset();
}

bool PlanEditor::SheetShown(int storeyCount) const {
    const bool scaled = state.PlanScale == 100 || state.PlanScale == 200;
    return scaled && state.CurrentSheet != PlanSheet::None && state.CurrentSheet <= LastSheetFor(storeyCount);
}

void PlanEditor::EndDrag() { state.Dragging = false; }
