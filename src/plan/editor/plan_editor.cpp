#include "plan/editor/plan_editor.h"

void PlanEditor::Created() {
    tools = ToolsAtCreation();
    state.DragState = 0;
}

void PlanEditor::Activated(int storeyCount) {
    if (!IsStoreyCount(storeyCount)) return;
    sheetItems = SheetListItems(storeyCount);
    const int listed = int(sheetItems.size());
    sheetIndex = state.CurrentSheet >= 1 && state.CurrentSheet <= listed ? state.CurrentSheet - 1 : -1;
}

void PlanEditor::ChooseSheet(int storeyCount, int item) {
    if (!IsStoreyCount(storeyCount)) return;
    sheetIndex = item;
    if (item >= 0 && item < int(SheetListItems(storeyCount).size())) {
        const int sheet = item + 1;
        state.CurrentSheet = sheet;
        page = SheetTab(sheet);
        switch (SheetRadio(sheet, storeyCount)) {
            case RadioSetting::Set: radio1 = false, radio2 = true; break;
            case RadioSetting::Clear: radio2 = false; break;
            case RadioSetting::Keep: break;
        }
        tools = SheetToolState(sheet, storeyCount);
    }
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
    if (tool == PlanTool::Column) state.DragState = 0;
    if (const int sheet = ToolSheet(tool)) {
        state.CurrentSheet = sheet;
        page = PlanTab::GableWalls;
    }
    tools = ToolClickState(tool);
    legend = tool;
}

std::optional<PlanViewGeometry> PlanEditor::Zoom(int planScale) {
    const auto geometry = PlanGeometryOf(planScale);
    if (!geometry) return std::nullopt;
    state.PlanScale = planScale;
    EndDrag();
    return geometry;
}

WheelScroll PlanEditor::Wheel(int delta) const {
    return WheelScrollOf(delta, state.PlanScale, state.MiddleClickCount);
}

void PlanEditor::ProjectReplaced() { state.ResetForProject(); }

bool PlanEditor::SheetShown(int storeyCount) const {
    const int last = storeyCount == kOneStoreyHouse ? 10 : storeyCount == kTwoStoreyHouse ? 19 : 0;
    const bool scaled = state.PlanScale == 100 || state.PlanScale == 200;
    return scaled && state.CurrentSheet >= 1 && state.CurrentSheet <= last;
}

void PlanEditor::EndDrag() { state.DragState = 0; }
