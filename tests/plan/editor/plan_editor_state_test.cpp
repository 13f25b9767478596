/*
 * Checks that ResetForProject ends a drag and zeroes the middle-click count while keeping the
 * rubber band, message text and current room name.
 */
#include "plan/editor/plan_editor_state.h"

#include <gtest/gtest.h>

TEST(PlanEditorState, ANewProjectEndsTheDragAndKeepsTheBandMessageAndRoomName) {
    PlanEditorState s;
    s.Dragging = true;
    s.MiddleClickCount = 3;
    s.RubberBand = {11, 12, 13, 14};
    s.MessageText = "msg";
    s.CurrentRoomName = "和室";
    s.ResetForProject();
    EXPECT_FALSE(s.Dragging);
    EXPECT_EQ(s.MiddleClickCount, 0);
    EXPECT_EQ(s.RubberBand, (std::array<std::int32_t, 4>{11, 12, 13, 14}));
    EXPECT_EQ(s.MessageText, "msg");
    EXPECT_EQ(s.CurrentRoomName, "和室");
}
