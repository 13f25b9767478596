#include "platform/gui/window_arrange.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalBlocker>

#include "platform/gui/window_scroll.h"

namespace {

// Whether a minimised child was maximised before it was minimised.
constexpr char kMaximisedBeforeMinimised[] = "maximisedBeforeMinimised";

}  // namespace

QMdiSubWindow* ChildFrameOf(QWidget* form) {
    return qobject_cast<QMdiSubWindow*>(form->parentWidget());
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
    QMdiSubWindow* frame = area->addSubWindow(form);
    // The frame takes its size from the window's size hint, which a window of
    // controls at fixed places does not give: without its designed size it
    // would come back from minimised or maximised as a bare title bar.
    if (designed) frame->setGeometry({place.topLeft(), place.size().grownBy(frame->contentsMargins())});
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
