#pragma once
// What the plan editor keeps between its handlers: the sheet and scale shown,
// the drag under way with its rubber band, the middle-button clicks, the
// scratch of an entry, the last limit message and the room name chosen for
// room-name input. It belongs to the editor; nothing of it goes into the
// project file.
#include <array>
#include <cstdint>
#include <string>

#include "plan/elements/element_lists.h"

struct PlanEditorState {
    PlanSheet CurrentSheet = PlanSheet::None;
    std::int32_t PlanScale = 100;   // 100 or 200 (%)
    bool Dragging = false;          // after the first point of a drag
    bool AcceptNewElement = true;   // false: the element under way is refused once
    std::int32_t MiddleClickCount = 0;  // odd: the wheel scrolls sideways at 200 %
    std::array<std::int32_t, 4> CurrentSegment{};  // x1, y1, x2, y2
    std::array<std::int32_t, 4> RubberBand{};      // anchor x, y, last end x, y (screen px)
    std::array<std::int32_t, 2> DragStart{}, DragEnd{};  // snapped screen points
    std::string MessageText;
    std::string CurrentRoomName;
    bool PressHeld = false;  // a left press seen on the plan whose release is not seen yet

    // A new or opened project starts the editor afresh: no sheet, 100 %, no
    // drag, no press held and no middle clicks. The rubber band, the message and the room
    // name stay; nothing reads them before they are written again.
    void ResetForProject();
    bool operator==(const PlanEditorState&) const = default;
};
