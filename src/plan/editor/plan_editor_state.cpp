#include "plan/editor/plan_editor_state.h"

void PlanEditorState::ResetForProject() {
    PlanScale = 100;
    CurrentSheet = 0;
    DragState = 0;
    MiddleClickCount = 0;
    AcceptNewElement = 1;
    CurrentSegment.fill(0);
}
