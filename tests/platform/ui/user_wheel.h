#pragma once
// A wheel turn as a user's arrives: at the widget under the pointer first,
// then at each widget around it until one takes the turn, never beyond its
// window. (An event sent to one widget goes nowhere else.)
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

// `at` in the window's coordinates; a notch down is -120.
inline void TurnWheel(QWidget* window, QPoint at, int delta) {
    QWidget* target = window->childAt(at);
    const QPointF global = window->mapToGlobal(QPointF(at));
    for (QWidget* w = target ? target : window; w; w = w->parentWidget()) {
        QWheelEvent turn(w->mapFromGlobal(global), global, {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        turn.ignore();
        if (QApplication::sendEvent(w, &turn) && turn.isAccepted()) return;
        if (w->isWindow()) return;
    }
}
