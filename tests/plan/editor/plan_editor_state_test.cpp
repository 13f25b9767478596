#include "plan/editor/plan_editor_state.h"

#include <gtest/gtest.h>

TEST(PlanEditorState, ANewProjectEndsTheDragAndKeepsTheBandMessageAndRoomName) {
    PlanEditorState s;
    s.DragState = 1;
    s.MiddleClickCount = 3;
    s.RubberBand = {11, 12, 13, 14};
    s.MessageText = "msg";
    s.CurrentRoomName = "和室";
    s.ResetForProject();
    EXPECT_EQ(s.DragState, 0);
    EXPECT_EQ(s.MiddleClickCount, 0);
    EXPECT_EQ(s.RubberBand, (std::array<std::int32_t, 4>{11, 12, 13, 14}));
    EXPECT_EQ(s.MessageText, "msg");
    EXPECT_EQ(s.CurrentRoomName, "和室");
}
