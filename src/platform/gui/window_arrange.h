#pragma once
// Showing, maximising and minimising the windows of the program, whether they
// are child windows of the main frame or windows of their own.
#include <QWidget>

class QMdiSubWindow;

// The frame of a child window, or nullptr for a window of its own.
QMdiSubWindow* ChildFrameOf(QWidget* form);
// Brings the window up and to the front.
void ShowForm(QWidget* form);
void MaximiseForm(QWidget* form);
void MinimiseForm(QWidget* form);
