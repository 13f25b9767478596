#include "platform/gui/window_scroll.h"

#include <QCoreApplication>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr char kAreaName[] = "windowScrollingArea";
constexpr char kFitName[] = "fitToShownPart";

// What the window does with the part of it that shows.
class ShownPartFit : public QObject {
public:
    ShownPartFit(QWidget* window, std::function<void(QSize)> fit) : QObject(window), fit_(std::move(fit)) {
        setObjectName(kFitName);
    }
    void operator()(QSize shown) const { fit_(shown); }

private:
    std::function<void(QSize)> fit_;
};

class WindowScrollingArea : public QScrollArea {
public:
    WindowScrollingArea(QWidget* window, QSize designed) : QScrollArea(window), designed_(designed) {}

    // The extent of the controls. A designed window shows no scroll bar at
    // its designed size, also where a control reaches a pixel or two beyond it.
    QSize Needed() const {
        QRect extent(0, 0, 1, 1);
        for (QObject* child : widget()->children())
            if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow())
                extent |= control->geometry();
        const QSize needed(extent.right() + 1, extent.bottom() + 1);
        return designed_.isValid() ? needed.boundedTo(designed_) : needed;
    }

    // Fits the controls to the part that shows, then sets the content's size.
    void FitContent() {
        QWidget* content = widget();
        if (!content || content->layout()) return;
        const auto* fit = dynamic_cast<const ShownPartFit*>(
            parentWidget()->findChild<QObject*>(kFitName, Qt::FindDirectChildrenOnly));
        if (fit) {
            // The part that shows: the area less the scroll bars the controls
            // still need after the fit.
            const QSize whole = maximumViewportSize();
            const int barHeight = horizontalScrollBar()->sizeHint().height();
            const int barWidth = verticalScrollBar()->sizeHint().width();
            QSize shown = whole;
            for (int pass = 0; pass < 4; ++pass) {
                (*fit)(shown);
                const QSize needed = Needed();
                bool across = needed.width() > whole.width(), down = needed.height() > whole.height();
                across = across || (down && needed.width() > whole.width() - barWidth);
                down = down || (across && needed.height() > whole.height() - barHeight);
                const QSize next = whole - QSize(down ? barWidth : 0, across ? barHeight : 0);
                if (next == shown) break;
                shown = next;
            }
        }
        content->setMinimumSize(Needed());
    }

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

protected:
    // The controls fit the part that shows before the scroll bars follow them.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Resize) FitContent();
        return QScrollArea::event(event);
    }

private:
    QSize designed_;
};

}  // namespace

void ScrollWhenSmaller(QWidget* window) {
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
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow() || control->parentWidget() != window) continue;
        const QRect place = control->geometry();
        control->setParent(content);
        control->setGeometry(place);
    }

    auto* area = new WindowScrollingArea(window, designed);
    area->setObjectName(kAreaName);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(content);
    if (!content->layout()) content->setMinimumSize(area->Needed());
    auto* fill = new QVBoxLayout(window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(area);
}

QScrollArea* ScrollingAreaOf(QWidget* window) {
    return window->findChild<QScrollArea*>(kAreaName, Qt::FindDirectChildrenOnly);
}

void FitToShownPart(QWidget* window, std::function<void(QSize shown)> fit) {
    new ShownPartFit(window, std::move(fit));
}

void RefitToShownPart(QWidget* window) {
    auto* area = static_cast<WindowScrollingArea*>(ScrollingAreaOf(window));
    if (area && area->isVisible()) area->FitContent();
}

QSize Beyond(const QRect& place, QSize shown) {
    return {std::max(0, place.right() + 1 - shown.width()), std::max(0, place.bottom() + 1 - shown.height())};
}
