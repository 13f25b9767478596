#include "plan/editor/plan_editor_state.h"

void ResetPlanEditorState(PlanEditorState& s) {
    s.PlanScale = 100;
    s.CurrentSheet = 0;
    s.DragState = 0;
    s.MiddleClickCount = 0;
    s.AcceptNewElement = 1;
    s.CurrentSegment.fill(0);
}
