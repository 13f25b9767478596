#pragma once
// A window keeps its controls at their designed places inside an area that
// scrolls: made smaller than what it holds (by a small screen, a small main
// window or the designer's own resizing) it shows scroll bars, so every
// control, page tab and grid cell stays within reach; at its designed size or
// larger it shows none. The controls keep their Tab order. A control with
// scroll bars of its own (a drawing's scroll box) may shrink with the window
// rather than scroll inside its area.
#include <QRect>
#include <QSize>

#include <functional>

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

// Lets the window fit its controls to the part of it that shows, the window
// scrolled to its top left: once it scrolls, `fit` hears the size of that
// part whenever it changes, and the window's scroll bars then cover what its
// controls need after the fit. A fit to the designed size or more leaves the
// controls as designed.
void FitToShownPart(QWidget* window, std::function<void(QSize shown)> fit);

// Fits the controls again, and the window's scroll bars after them, when what
// they need has changed without the window changing size (another page shows).
void RefitToShownPart(QWidget* window);

// How far a rectangle among the window's controls reaches beyond the part
// that shows, to the right and below (never negative).
QSize Beyond(const QRect& place, QSize shown);

// The least a control with scroll bars of its own shrinks to: a useful view.
inline constexpr QSize kLeastScrollBox(320, 240);
