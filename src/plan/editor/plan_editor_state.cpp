/*
 * Also re-arms element acceptance and zeroes the segment scratch; DragStart and DragEnd stay.
 */
#include "plan/editor/plan_editor_state.h"

void PlanEditorState::ResetForProject() {
    PlanScale = 100;
    CurrentSheet = PlanSheet::None;
    Dragging = false;
    PressHeld = false;
    MiddleClickCount = 0;
    AcceptNewElement = true;
    CurrentSegment.fill(0);
}
