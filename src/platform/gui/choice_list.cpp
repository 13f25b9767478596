#include "platform/gui/choice_list.h"

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

// Every highlight the designer makes by mouse or key passes here; code that
// selects or clears does not.
QItemSelectionModel::SelectionFlags ChoiceList::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // A press on no item clears; Ctrl takes the highlighted item off.
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect)) return QItemSelectionModel::NoUpdate;
    return command;
}

int HighlightedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> highlighted = list->selectedItems();
    return highlighted.isEmpty() ? -1 : list->row(highlighted.front());
}
