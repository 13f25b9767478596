#include "platform/gui/window_arrange.h"

#include <algorithm>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QWindowStateChangeEvent>

#include "platform/gui/window_scroll.h"

namespace {

// Whether a minimised child was maximised before it was minimised.
constexpr char kMaximisedBeforeMinimised[] = "maximisedBeforeMinimised";

bool AtOwnSize(Qt::WindowStates state) {
    return !(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// The frame of a child window. Changing its state, it hides and shows the
// window inside, which is no showing of that window. Back at its own size it
// takes its own place (the designed one, or where the designer last put it at
// that size), moved and, where needed, shrunk so that it lies wholly inside
// the area with its title bar in reach. So it stays while the area changes
// size and when it is shown again after it was closed, and takes its own
// place again where the area holds it.
class ChildFrame : public QMdiSubWindow {
public:
    bool changingState = false;
    QRect ownPlace;

    void FollowArea() { parentWidget()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible() &&
            AtOwnSize(windowState()))
            TakeOwnPlaceInsideArea();
        return QMdiSubWindow::eventFilter(watched, event);
    }
    void changeEvent(QEvent* event) override {
        auto* change = event->type() == QEvent::WindowStateChange ? static_cast<QWindowStateChangeEvent*>(event) : nullptr;
        if (!change || change->isOverride()) {
            QMdiSubWindow::changeEvent(event);
            return;
        }
        const QScopedValueRollback changing(changingState, true);
        QMdiSubWindow::changeEvent(event);
        if (!AtOwnSize(change->oldState()) && AtOwnSize(windowState())) TakeOwnPlaceInsideArea();
    }
    // Shown again after it was closed, it lies inside the area as it is now,
    // which may have changed size while the child was hidden.
    void showEvent(QShowEvent* event) override {
        QMdiSubWindow::showEvent(event);
        if (AtOwnSize(windowState())) TakeOwnPlaceInsideArea();
    }
    void moveEvent(QMoveEvent* event) override {
        QMdiSubWindow::moveEvent(event);
        RememberOwnPlace();
    }
    void resizeEvent(QResizeEvent* event) override {
        QMdiSubWindow::resizeEvent(event);
        RememberOwnPlace();
    }

private:
    // Moving into the area is no placing by the designer: the own place stays.
    void TakeOwnPlaceInsideArea() {
        const QRect own = ownPlace;
        setGeometry(InsideArea(own));
        ownPlace = own;
    }
    void RememberOwnPlace() {
        if (!changingState && isVisible() && AtOwnSize(windowState())) ownPlace = geometry();
    }
    QRect InsideArea(QRect place) const {
        const QRect area = parentWidget()->rect();
        place.setSize(place.size().boundedTo(area.size()));
        place.moveRight(std::min(place.right(), area.right()));
        place.moveBottom(std::min(place.bottom(), area.bottom()));
        place.moveLeft(std::max(place.left(), area.left()));
        place.moveTop(std::max(place.top(), area.top()));
        return place;
    }
};

}  // namespace

QMdiSubWindow* ChildFrameOf(QWidget* form) {
    return qobject_cast<QMdiSubWindow*>(form->parentWidget());
}

bool FrameChangingState(const QWidget* form) {
    const auto* frame = dynamic_cast<const ChildFrame*>(form->parentWidget());
    return frame && frame->changingState;
}

// Closing a child window hides its frame and the window inside; whatever
// brings the frame back shows the window inside it too.
void ShowForm(QWidget* form) {
    if (QMdiSubWindow* frame = ChildFrameOf(form)) {
        form->show();
        // A minimised child comes back as the children show themselves here:
        // maximised.
        if (frame->isMinimized())
            frame->showMaximized();
        else
            frame->show();
        if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
        return;
    }
    form->show();
    form->raise();
    form->activateWindow();
}

void MaximiseForm(QWidget* form) {
    if (QMdiSubWindow* frame = ChildFrameOf(form)) {
        // A maximised child comes to the front, also while the frame itself
        // is not the active window.
        form->show();
        frame->showMaximized();
        if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
        return;
    }
    form->showMaximized();
}

void MinimiseForm(QWidget* form) {
    if (QMdiSubWindow* frame = ChildFrameOf(form)) {
        // Qt activates the child it minimises, also one minimised already;
        // the one in front stays in front, and the others hear of no passing
        // activation (leaving the general-items window stores its items).
        if (frame->isVisible() && frame->isMinimized()) return;
        form->show();
        QMdiArea* area = frame->mdiArea();
        QMdiSubWindow* active = area ? area->currentSubWindow() : nullptr;
        if (!active || active == frame) {
            frame->showMinimized();
            return;
        }
        const QSignalBlocker quiet(area);
        frame->showMinimized();
        area->setActiveSubWindow(active);
        return;
    }
    form->showMinimized();
}

QMdiSubWindow* AddChildWindow(QMdiArea* area, QWidget* form) {
    const bool designed = form->testAttribute(Qt::WA_Resized);
    const QRect place = form->geometry();
    ScrollWhenSmaller(form);
    auto* frame = new ChildFrame;
    frame->setWidget(form);
    area->addSubWindow(frame);
    // The frame takes its size from the window's size hint, which a window of
    // controls at fixed places does not give: without its designed size it
    // would come back from minimised or maximised as a bare title bar. A
    // window laid out by its controls takes what they need, at the area's
    // corner.
    const QSize size = designed ? place.size() : ScrollingAreaOf(form)->widget()->sizeHint();
    frame->ownPlace = {designed ? place.topLeft() : QPoint(), size.grownBy(frame->contentsMargins())};
    if (designed) frame->setGeometry(frame->ownPlace);
    frame->FollowArea();
    KeepWithinReachWhenMinimised(frame);
    return frame;
}

void KeepWithinReachWhenMinimised(QMdiSubWindow* frame) {
    auto raiseIfMinimised = [frame] {
        if (frame->isMinimized()) frame->raise();
    };
    QObject::connect(frame, &QMdiSubWindow::windowStateChanged, frame, raiseIfMinimised);
    QObject::connect(frame, &QMdiSubWindow::windowStateChanged, frame,
                     [frame](Qt::WindowStates before, Qt::WindowStates now) {
                         if (now.testFlag(Qt::WindowMinimized) && !before.testFlag(Qt::WindowMinimized))
                             frame->setProperty(kMaximisedBeforeMinimised, before.testFlag(Qt::WindowMaximized));
                     });
    // The area raises the child it activates once it has said so.
    if (QMdiArea* area = frame->mdiArea())
        QObject::connect(area, &QMdiArea::subWindowActivated, frame, raiseIfMinimised, Qt::QueuedConnection);
}

void ActivateNeighbourChild(QMdiArea* area, bool next) {
    QMdiSubWindow* before = area->currentSubWindow();
    const bool maximised = before && before->isMaximized();
    if (next)
        area->activateNextSubWindow();
    else
        area->activatePreviousSubWindow();
    QMdiSubWindow* now = area->currentSubWindow();
    if (!now || now == before || !now->isMinimized()) return;
    if (maximised || now->property(kMaximisedBeforeMinimised).toBool())
        now->showMaximized();
    else
        now->showNormal();
}
