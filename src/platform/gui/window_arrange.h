#pragma once
// Showing, maximising and minimising the windows of the program, whether they
// are child windows of the main frame or windows of their own.
#include <QWidget>

class QMdiArea;
class QMdiSubWindow;

// The frame of a child window, or nullptr for a window of its own.
QMdiSubWindow* ChildFrameOf(QWidget* form);
// Brings the window up and to the front.
void ShowForm(QWidget* form);
void MaximiseForm(QWidget* form);
void MinimiseForm(QWidget* form);
// A minimised child stays within reach: its title bar lies in front of the
// other children, also of a maximised one, where a click activates it.
void KeepWithinReachWhenMinimised(QMdiSubWindow* frame);
// Activates the next (or previous) child; a minimised one comes back as the
// child it follows was shown: maximised or at its own size.
void ActivateNeighbourChild(QMdiArea* area, bool next);
