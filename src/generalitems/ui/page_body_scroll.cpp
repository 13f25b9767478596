#include "generalitems/ui/page_body_scroll.h"

#include <QScrollArea>

namespace {

// Asks for the size of its whole page body; a plain scroll area asks for no
// more than a bound set by its font.
class PageBodyScroll : public QScrollArea {
public:
    QSize sizeHint() const override { return widget()->sizeHint(); }
};

}  // namespace

QWidget* Scrolled(QWidget* body) {
    auto* area = new PageBodyScroll;
    area->setWidget(body);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}
