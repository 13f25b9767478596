#pragma once
// Showing, maximising and minimising the windows of the program, whether they
// are child windows of the main frame or windows of their own.
#include <QWidget>

class QMdiArea;
class QMdiSubWindow;

// The frame of a child window, or nullptr for a window of its own.
QMdiSubWindow* ChildFrameOf(QWidget* form);
// Whether the window's frame is restoring, maximising or minimising it: the
// frame hides and shows the window as it does, which is no showing of it.
bool FrameChangingState(const QWidget* form);
// Brings the window up and to the front.
void ShowForm(QWidget* form);
void MaximiseForm(QWidget* form);
void MinimiseForm(QWidget* form);
// Makes the window a child of the area. A window whose size was set (the
// designed ones) keeps its place and size when shown at its own size, a
// window laid out by its controls takes the size they need; restored, or
// shown again at its own size after it was closed, either lies wholly inside
// the area, moved and shrunk where needed. Its controls scroll when it is
// smaller than they need.
QMdiSubWindow* AddChildWindow(QMdiArea* area, QWidget* form);
// A minimised child stays within reach: its title bar lies in front of the
// other children, also of a maximised one, where a click activates it.
void KeepWithinReachWhenMinimised(QMdiSubWindow* frame);
// Activates the next (or previous) child; a minimised one comes back
// maximised when it was maximised before or the child it follows is shown
// so, else at its own size.
void ActivateNeighbourChild(QMdiArea* area, bool next);
