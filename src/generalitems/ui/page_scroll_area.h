#pragma once
// The scroll area around each page body of the general-items window.
class QWidget;

// `body` in a scroll area of its own, which takes it. The area asks for the
// room the whole body needs (it has no frame), so that the window at its own
// size shows every page whole where the screen allows.
QWidget* Scrolled(QWidget* body);
