#pragma once
// The wheel changes a list item (a drop-down list, a spin box), also one in a
// grid's cell, only where the designer has put the focus in it by a click or
// the Tab key. Over any other list item a turn goes on to what lies under it:
// a window smaller than its controls scrolls, else nothing changes. Nor does
// the wheel move the focus. One rule for every window of the application.
class QApplication;

// Call once, when the application starts.
void KeepListsFromTheWheelUnlessFocused(QApplication& app);
