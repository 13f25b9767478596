/*
 * Wraps a page body in a frameless, resizing scroll area whose size hint is the body's own, so
 * each page asks for its whole size.
 */
#include "generalitems/ui/page_scroll_area.h"

#include <QScrollArea>

namespace {

class PageScrollArea : public QScrollArea {
public:
    QSize sizeHint() const override { return widget()->sizeHint(); }
};

}  // namespace

QWidget* Scrolled(QWidget* body) {
    auto* area = new PageScrollArea;
    area->setWidget(body);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}
