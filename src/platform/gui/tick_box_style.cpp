/*
 * Draws the check-box indicator itself and passes every other primitive to the proxied style: an
 * enabled box is framed dark on the window colour, a disabled one grey on the button face, and a
 * checked or partly checked box gets a two-pixel tick. SharedTickBoxStyle makes the one instance
 * on its first call, owned by the application.
 */
#include "platform/gui/tick_box_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include "platform/canvas.h"

namespace {
const QColor kOpenFrame{64, 64, 64};
}  // namespace

void TickBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element != PE_IndicatorCheckBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const bool open = option->state & State_Enabled;
    // Without the one-pixel shrink, the unantialiased outline drawRect paints would fall outside
    // option->rect on the right and bottom.
    const QRect box = option->rect.adjusted(0, 0, -1, -1);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(open ? kOpenFrame : clGray);
    painter->setBrush(open ? clWindow : clBtnFace);
    painter->drawRect(box);
    if (option->state & (State_On | State_NoChange)) {
        const QRectF inner = QRectF(box).adjusted(3, 3, -3, -3);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(open ? clBlack : clGray, 2));
        painter->setBrush(Qt::NoBrush);
        const QPointF tick[] = {{inner.left(), inner.center().y()},
                                {inner.left() + inner.width() * 0.4, inner.bottom()},
                                {inner.right(), inner.top()}};
        painter->drawPolyline(tick, 3);
    }
    painter->restore();
}

TickBoxStyle* SharedTickBoxStyle() {
    static TickBoxStyle* style = [] {
        auto* s = new TickBoxStyle;
        s->setParent(qApp);
        return s;
    }();
    return style;
}
