#pragma once
// Each page body of the general-items window scrolls when the window is
// smaller than the page, while the window at its own size asks for the room
// that shows every page whole where the screen allows.
class QWidget;

// `body` in a scroll area of its own, which takes it. The area has no frame
// and asks for the room the whole body needs.
QWidget* Scrolled(QWidget* body);
