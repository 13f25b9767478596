/*
 * Pairs a row of checkable tab buttons with a stacked widget of pages. AddPage adds one of each at
 * the same index, and ShowPage keeps exactly the matching button checked. ArrangeTabs places the
 * buttons in rows and the stack below them.
 */
#include "platform/gui/page_control.h"

#include <QFrame>
#include <QStackedWidget>
#include <QToolButton>

PageControl::PageControl(QWidget* parent) : QWidget(parent), stack_(new QStackedWidget(this)) {
    stack_->setFrameShape(QFrame::Panel);
    stack_->setFrameShadow(QFrame::Raised);
}

QWidget* PageControl::AddPage(const QString& caption) {
    auto* tab = new QToolButton(this);
    tab->setText(caption);
    tab->setCheckable(true);
    tab->setStyleSheet(kDownButtonStyle);
    // Matches the page's index in the stack, because a button and a page are always added
    // together.
    const int index = int(tabs_.size());
    connect(tab, &QToolButton::clicked, this, [this, index] {
        // Read before ShowPage, which makes ActivePage equal index. ShowPage also re-checks a
        // clicked active tab, which the click itself would have unchecked.
        const bool change = index != ActivePage();
        ShowPage(index);
        if (change && OnChange) OnChange(index);
    });
    tabs_.push_back(tab);
    auto* page = new QWidget;
    stack_->addWidget(page);
    return page;
}

// Tabs fill a row from the left until the next would pass the right edge.
void PageControl::ArrangeTabs() {
    int x = 0, y = 0;
    const int rowHeight = fontMetrics().height() + 8;
    for (QToolButton* tab : tabs_) {
        // For example, text 50 pixels wide gives a tab 64 wide.
        const int w = tab->fontMetrics().horizontalAdvance(tab->text()) + 14;
        // A tab wider than the control stays on the current row, so no empty row is made.
        if (x > 0 && x + w > width()) {
            x = 0;
            y += rowHeight;
        }
        tab->setGeometry(x, y, w, rowHeight);
        x += w;
    }
    // For example, two rows of height 24 leave y at 24, so the stack starts at 48.
    const int top = tabs_.empty() ? 0 : y + rowHeight;
    stack_->setGeometry(0, top, width(), height() - top);
}

int PageControl::ActivePage() const { return stack_->currentIndex(); }

void PageControl::SetActivePage(int index) { ShowPage(index); }

QWidget* PageControl::Page(int index) const { return stack_->widget(index); }

void PageControl::ShowPage(int index) {
    stack_->setCurrentIndex(index);
    for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->setChecked(int(i) == index);
}
