#pragma once
// A window keeps its controls at their designed places inside an area that
// scrolls: made smaller than what it holds (by a small screen, a small main
// window or the designer's own resizing) it shows scroll bars, so every
// control, page tab and grid cell stays within reach; at its designed size or
// larger it shows none. The controls keep their Tab order.
class QScrollArea;
class QWidget;

// Moves everything the window holds (its layout, or its controls at their
// places) into a scrolling area that fills the window. The area's content is
// never smaller than the controls' extent. A wheel turn goes to the window's
// own handling first; one the window leaves unhandled scrolls the area. Call
// once, after the window has made its controls and before it is shown.
void ScrollWhenSmaller(QWidget* window);

// The scrolling area of a window set up by ScrollWhenSmaller, or nullptr.
QScrollArea* ScrollingAreaOf(QWidget* window);
