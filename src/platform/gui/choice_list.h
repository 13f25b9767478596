#pragma once
// A list whose highlighted item is the designer's choice: what a page shows
// or a tool draws. Once an item is highlighted one stays highlighted; a click
// moves the highlight, but a click on the list's empty part, Ctrl with a
// click on the highlighted item and Ctrl+Space leave it where it is (a plain
// single-choice list takes it off, and the page would go on showing the item
// no longer highlighted). Code may still take it off: a list filled anew, a
// project in which nothing is chosen. One rule for every such list.
#include <QListWidget>

class ChoiceList : public QListWidget {
public:
    explicit ChoiceList(QWidget* parent = nullptr);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void focusInEvent(QFocusEvent* event) override;
};

// The row `list` highlights (-1: none). Its current row may be another: a
// list with no current row makes its first item current, unhighlighted,
// when the focus comes by a key.
int HighlightedRow(const QListWidget* list);
