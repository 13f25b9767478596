#pragma once
// What the plan editor keeps between mouse events: the drag in progress, the
// middle-button clicks, the rubber-band line, the last limit message and the
// room name chosen for room-name input.
#include <array>
#include <cstdint>
#include <string>

struct PlanEditorState {
    std::int32_t DragState = 0;         // 0 idle, 1 after the first point of a drag
    std::int32_t MiddleClickCount = 0;  // odd: the wheel scrolls sideways at 200 %
    std::array<std::int32_t, 4> RubberBand{};  // anchor x, y, last end x, y
    std::string MessageText;
    std::string CurrentRoomName;

    // A new or opened project: no drag and no middle clicks; the rubber band,
    // the message and the room name stay.
    void ResetForProject() {
        DragState = 0;
        MiddleClickCount = 0;
    }
    bool operator==(const PlanEditorState&) const = default;
};
