#include "platform/gui/list_wheel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace {

// The list item a widget belongs to (its line edit, its buttons), within
// the widget's window: a list's open drop-down is a window of its own.
QWidget* ListItemOf(QWidget* w) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) return w;
    return nullptr;
}

bool HoldsFocus(const QWidget* item) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == item || item->isAncestorOf(focus));
}

class ListWheelRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Qt gives the focus to a widget under a turn that takes it by the
        // wheel (a drop-down list does), and then lets the turn change it.
        if (event->type() == QEvent::Polish && widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
        // Ignored, the turn goes on to the widgets under the list item.
        if (event->type() == QEvent::Wheel) {
            QWidget* item = ListItemOf(widget);
            if (item && !HoldsFocus(item)) {
                event->ignore();
                return true;
            }
        }
        return false;
    }
};

}  // namespace

void KeepListsFromTheWheelUnlessFocused(QApplication& app) { app.installEventFilter(new ListWheelRule(&app)); }
