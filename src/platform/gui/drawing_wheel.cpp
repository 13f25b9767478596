#include "platform/gui/drawing_wheel.h"

#include <QAbstractScrollArea>
#include <QWheelEvent>
#include <QWidget>

#include <utility>

DrawingWheel::DrawingWheel(QWidget* window, const std::vector<QAbstractScrollArea*>& drawings,
                           std::function<void(int)> scroll)
    : QObject(window), scroll_(std::move(scroll)) {
    window->installEventFilter(this);
    // Every part of a box: the drawing, the view it shows in and the box's
    // scroll bars, which would otherwise scroll by steps of their own.
    for (QAbstractScrollArea* box : drawings)
        for (QWidget* part : box->findChildren<QWidget*>()) part->installEventFilter(this);
}

bool DrawingWheel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    scroll_(static_cast<QWheelEvent*>(event)->angleDelta().y());
    event->setAccepted(watched != parent());
    return true;
}
