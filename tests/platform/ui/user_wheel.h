#pragma once
// A wheel turn as a user's arrives: delivered as the application delivers
// the window system's, to the widget under the pointer first (which may take
// the focus by it), then to each widget around it until one takes the turn,
// never beyond its window.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

// `at` in the window's coordinates; a notch down is -120.
inline void TurnWheel(QWidget* window, QPoint at, int delta) {
    QWidget* target = window->childAt(at);
    if (!target) target = window;
    const QPointF global = window->mapToGlobal(QPointF(at));
    QWheelEvent turn(target->mapFromGlobal(global), global, {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QApplication::instance()->notify(target, &turn);
}
