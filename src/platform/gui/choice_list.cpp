#include "platform/gui/choice_list.h"

#include <QFocusEvent>

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

// Every highlight the designer makes by mouse or key passes here with the
// event that made it. Code that makes an item current passes here without
// one (setCurrentItem, setCurrentIndex), and so does code that clears that
// way; setCurrentRow and clearSelection do not pass here.
QItemSelectionModel::SelectionFlags ChoiceList::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!event) return command;
    // A press on no item clears; Ctrl takes the highlighted item off.
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect)) return QItemSelectionModel::NoUpdate;
    return command;
}

// The view makes the first item current as the focus comes by a key only
// until something has once set a current item through setCurrentIndex (a
// typed search does). Once the current item has gone since, Space would
// highlight nothing and End the first item: the list does it every time.
void ChoiceList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    if (currentIndex().isValid() || event->reason() == Qt::MouseFocusReason) return;
    const QModelIndex first = moveCursor(MoveNext, Qt::NoModifier);
    if (!first.isValid()) return;
    // Made current where it is, without scrolling to it.
    const bool scroll = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    setAutoScroll(scroll);
}

int HighlightedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> highlighted = list->selectedItems();
    return highlighted.isEmpty() ? -1 : list->row(highlighted.front());
}
