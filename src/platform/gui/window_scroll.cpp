#include "platform/gui/window_scroll.h"

#include <QCoreApplication>
#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr char kAreaName[] = "windowScrollingArea";

class WindowScrollingArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    // The window's own wheel handling (scrolling its drawings, say) comes
    // first; a turn it leaves unhandled scrolls the window. Either way the
    // turn ends here: the window has heard it.
    bool viewportEvent(QEvent* event) override {
        if (event->type() != QEvent::Wheel) return QScrollArea::viewportEvent(event);
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QWidget* window = parentWidget();
        QWheelEvent offered(window->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                            wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                            wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
        offered.ignore();
        if (!(QCoreApplication::sendEvent(window, &offered) && offered.isAccepted()))
            QScrollArea::viewportEvent(event);
        event->accept();
        return true;
    }
};

}  // namespace

void ScrollWhenSmaller(QWidget* window) {
    // A designed window shows no scroll bar at its designed size, also where
    // a control reaches a pixel or two beyond it.
    const QSize designed = window->testAttribute(Qt::WA_Resized) ? window->size() : QSize();
    // A copy: the list changes as the controls leave it.
    const QObjectList children = window->children();
    // The content is one of the window's widgets from the start, so the
    // controls that move into it keep their places in the window's Tab order.
    auto* content = new QWidget(window);
    content->setAutoFillBackground(true);
    // The layout takes its controls along; the other controls move one by
    // one, in their stacking order, to the same places.
    if (QLayout* layout = window->layout()) content->setLayout(layout);
    QRect extent(0, 0, 1, 1);
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow() || control->parentWidget() != window) continue;
        const QRect place = control->geometry();
        control->setParent(content);
        control->setGeometry(place);
        extent |= place;
    }
    QSize needed(extent.right() + 1, extent.bottom() + 1);
    if (designed.isValid()) needed = needed.boundedTo(designed);
    if (!content->layout()) content->setMinimumSize(needed);

    auto* area = new WindowScrollingArea(window);
    area->setObjectName(kAreaName);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(content);
    auto* fill = new QVBoxLayout(window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(area);
}

QScrollArea* ScrollingAreaOf(QWidget* window) {
    return window->findChild<QScrollArea*>(kAreaName, Qt::FindDirectChildrenOnly);
}
