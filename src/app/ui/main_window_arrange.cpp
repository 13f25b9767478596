/*
 * Shows, maximises or minimises a form whichever way it is hosted. When its parent is an MDI
 * sub-window, the frame is acted on and activated through its area; otherwise the form itself is
 * handled as a top-level window.
 */
#include "app/ui/main_window_arrange.h"

#include <QMdiArea>
#include <QMdiSubWindow>

// Null when the form has no MDI sub-window as parent, which sends each helper below to its
// top-level branch.
QMdiSubWindow* ChildFrameOf(QWidget* form) {
    return qobject_cast<QMdiSubWindow*>(form->parentWidget());
}

void ShowForm(QWidget* form) {
    if (QMdiSubWindow* frame = ChildFrameOf(form)) {
        form->show();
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
        frame->showMaximized();
        return;
    }
    form->showMaximized();
}

void MinimiseForm(QWidget* form) {
    if (QMdiSubWindow* frame = ChildFrameOf(form)) {
        // Minimising activates the child; the one in front stays in front.
        QMdiArea* area = frame->mdiArea();
        QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
        frame->showMinimized();
        if (active && active != frame) area->setActiveSubWindow(active);
        return;
    }
    form->showMinimized();
}
