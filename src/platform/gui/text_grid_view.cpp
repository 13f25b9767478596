#include "platform/gui/text_grid_view.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include "platform/canvas.h"
#include "platform/text_grid.h"

TextGridModel::TextGridModel(const TextGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), shownCols_(grid.ColCount()), shownRows_(grid.RowCount()) {}

void TextGridModel::SetWriter(Writer write) { write_ = std::move(write); }

void TextGridModel::SetCellColour(CellColour colour) {
    colour_ = std::move(colour);
    Refresh();
}

void TextGridModel::Refresh() {
    if (grid_.ColCount() != shownCols_ || grid_.RowCount() != shownRows_) {
        beginResetModel();
        shownCols_ = grid_.ColCount();
        shownRows_ = grid_.RowCount();
        endResetModel();
    } else if (shownCols_ > 0 && shownRows_ > 0) {
        emit dataChanged(index(0, 0), index(shownRows_ - 1, shownCols_ - 1));
    }
}

int TextGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }
int TextGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownCols_; }

bool TextGridModel::IsFixed(int col, int row) const {
    return col < grid_.FixedCols() || row < grid_.FixedRows();
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
    const int col = index.column(), row = index.row();
    if (!index.isValid() || col >= grid_.ColCount() || row >= grid_.RowCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return QString::fromStdString(grid_.Cells(col, row));
        case Qt::BackgroundRole:
            if (IsFixed(col, row)) return clBtnFace;
            if (colour_)
                if (const auto colour = colour_(grid_, col, row)) return *colour;
            return {};
        default: return {};
    }
}

Qt::ItemFlags TextGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (write_ && index.isValid() && !IsFixed(index.column(), index.row())) f |= Qt::ItemIsEditable;
    return f;
}

bool TextGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!write_ || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    write_(index.column(), index.row(), value.toString().toStdString());
    emit dataChanged(index, index);
    return true;
}

TextGridView::TextGridView(TextGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new TextGridModel(grid, this)) {
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!refreshing_ && current.isValid()) grid_.Select(current.column(), current.row());
            });
    Refresh();
}

void TextGridView::Refresh() {
    refreshing_ = true;
    model_->Refresh();
    setEnabled(grid_.Enabled());
    const QModelIndex selected = model_->index(grid_.Row(), grid_.Col());
    if (selected != currentIndex()) setCurrentIndex(selected);
    refreshing_ = false;
}

QString TextGridView::CellText(int col, int row) const {
    return model_->index(row, col).data().toString();
}
