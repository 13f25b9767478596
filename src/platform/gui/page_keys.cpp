#include "platform/gui/page_keys.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include "platform/gui/text_grid_view.h"

namespace {

QTabWidget* PagesToTurn(QWidget* window) {
    for (QWidget* w = QApplication::focusWidget(); w && w != window; w = w->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(w)) return pages;
    // Found before the pages they hold.
    for (QTabWidget* pages : window->findChildren<QTabWidget*>())
        if (pages->isVisible()) return pages;
    return nullptr;
}

// The first control Tab reaches on the page that lies on no further pages.
// The window's Tab order need not hold a page's controls next to the page.
QWidget* FirstControlOf(QWidget* page) {
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w)) continue;
        if (!w->isEnabled() || !w->isVisibleTo(page) || !(w->focusPolicy() & Qt::TabFocus)) continue;
        QWidget* step = w;
        while (step != page && !qobject_cast<QTabWidget*>(step)) step = step->parentWidget();
        if (step == page) return w;
    }
    return nullptr;
}

void TurnPage(QTabWidget* pages, int step) {
    const int count = pages->count();
    QWidget* left = pages->currentWidget();
    int page = pages->currentIndex();
    for (int pass = 0; pass < count; ++pass) {
        page = (page + step + count) % count;
        if (pages->isTabVisible(page) && pages->isTabEnabled(page)) break;
    }
    const bool focusGoesAlong = left && left->isAncestorOf(QApplication::focusWidget());
    // A cell being typed in is taken before its page goes: a text the grid
    // refuses keeps the page, which its refusal names.
    if (focusGoesAlong)
        for (QWidget* w = QApplication::focusWidget(); w != left; w = w->parentWidget())
            if (auto* grid = dynamic_cast<TextGridView*>(w); grid && !grid->TakeOpenEdit()) return;
    pages->setCurrentIndex(page);
    if (!focusGoesAlong) return;
    QWidget* shown = pages->currentWidget();
    if (QWidget* control = FirstControlOf(shown))
        control->setFocus(Qt::TabFocusReason);
    else if (pages->tabBar()->focusPolicy() & Qt::TabFocus)
        pages->tabBar()->setFocus(Qt::TabFocusReason);
    else
        shown->setFocus(Qt::TabFocusReason);
}

// A window of its own that holds the focus itself (its pages and grids take
// none) is left with no focus at all when it becomes active while the focus
// is in another window and nothing in it had the focus before: the toolkit
// gives it the focus only where no window holds one. It takes it then.
class FocusOnActivation : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowActivate && window->isWindow() && !window->focusWidget() &&
            window->focusPolicy() != Qt::NoFocus)
            window->setFocus(Qt::ActiveWindowFocusReason);
        return false;
    }
};

}  // namespace

void TurnPagesByKeys(QWidget* window) {
    window->installEventFilter(new FocusOnActivation(window));
    const std::pair<QList<QKeySequence>, int> pageKeys[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::Key_Tab)}, 1},
        {{QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
         -1},
    };
    for (const auto& [keys, step] : pageKeys) {
        auto* shortcut = new QShortcut(window);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, [window, step = step] {
            if (QTabWidget* pages = PagesToTurn(window)) TurnPage(pages, step);
        });
    }
}
