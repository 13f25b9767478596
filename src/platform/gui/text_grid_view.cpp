#include "platform/gui/text_grid_view.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "platform/canvas.h"
#include "platform/text_grid.h"

TextGridModel::TextGridModel(const TextGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), shownCols_(grid.ColCount()), shownRows_(grid.RowCount()) {}

void TextGridModel::SetWriter(Writer write) { write_ = std::move(write); }

void TextGridModel::SetLockedCells(CellTest locked, Refusal refuse) {
    locked_ = std::move(locked);
    refuse_ = std::move(refuse);
    Refresh();
}

bool TextGridModel::IsLocked(const QModelIndex& index) const {
    return locked_ && index.isValid() && !IsFixed(index.column(), index.row()) && locked_(index.column(), index.row());
}

void TextGridModel::Refuse(const QModelIndex& index) const {
    if (refuse_) refuse_(index.column(), index.row());
}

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
            if (IsFixed(col, row) || IsLocked(index)) return clBtnFace;
            if (colour_)
                if (const auto colour = colour_(grid_, col, row)) return *colour;
            return {};
        default: return {};
    }
}

Qt::ItemFlags TextGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (write_ && index.isValid() && !IsFixed(index.column(), index.row()) && !IsLocked(index))
        f |= Qt::ItemIsEditable;
    return f;
}

bool TextGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!write_ || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    const bool taken = write_(index.column(), index.row(), value.toString().toStdString());
    emit dataChanged(index, index);
    return taken;
}

// The fixed rows and columns, drawn over the cells that have scrolled
// beneath them; clicks on them reach nothing.
class TextGridView::FixedPart : public QWidget {
public:
    explicit FixedPart(TextGridView* view) : QWidget(view), view_(view) { hide(); }
    QRegion cover;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        view_->PaintFixedPart(painter, cover);
    }

private:
    TextGridView* view_;
};

namespace {

// The child window of a main window's area a control lies in (or is); none
// outside one.
const QMdiSubWindow* ChildWindowOf(const QWidget* control) {
    for (; control && !control->isWindow(); control = control->parentWidget())
        if (auto* child = qobject_cast<const QMdiSubWindow*>(control)) return child;
    return nullptr;
}

// Whether the focus leaving `editor` for `reason` leaves its window: for
// another program or window of its own (a message box among them), for
// another child window of the main window (a click on it, Ctrl+F6), or as
// its window goes (closed or minimised) and hides it.
bool LeavesItsWindow(const QWidget& editor, Qt::FocusReason reason) {
    if (reason == Qt::ActiveWindowFocusReason || !editor.isVisible()) return true;
    const QMdiSubWindow* own = ChildWindowOf(&editor);
    if (!own) return false;
    // A child window made active takes the focus from the one it follows.
    if (const QWidget* taker = QApplication::focusWidget()) return ChildWindowOf(taker) && ChildWindowOf(taker) != own;
    return !own->windowState().testFlag(Qt::WindowActive);
}

}  // namespace

// Opens a cell for typing. What is typed and not yet taken by the grid stays
// as typed while the grid is shown anew.
class TextGridView::CellEditing : public QStyledItemDelegate {
public:
    explicit CellEditing(TextGridView* view) : QStyledItemDelegate(view), view_(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        view_->editCell_ = index;
        view_->editor_ = qobject_cast<QLineEdit*>(editor);
        view_->refused_.reset();
        view_->WatchPageTabs();
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && line->isModified()) return;
        QStyledItemDelegate::setEditorData(editor, index);
    }

protected:
    // The view knows why the focus leaves the cell while the focus leaving
    // commits and closes it.
    bool eventFilter(QObject* editor, QEvent* event) override {
        if (event->type() != QEvent::FocusOut) return QStyledItemDelegate::eventFilter(editor, event);
        const auto& cell = *static_cast<QWidget*>(editor);
        view_->focusLeaving_ = LeavesItsWindow(cell, static_cast<QFocusEvent*>(event)->reason())
                                   ? FocusLeaving::ForAnotherWindow
                                   : FocusLeaving::WithinItsWindow;
        view_->focusAway_ = view_->focusLeaving_ == FocusLeaving::ForAnotherWindow;
        const bool done = QStyledItemDelegate::eventFilter(editor, event);
        view_->focusLeaving_ = FocusLeaving::No;
        return done;
    }

private:
    TextGridView* view_;
};

TextGridView::TextGridView(TextGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new TextGridModel(grid, this)), fixedPart_(new FixedPart(this)) {
    setModel(model_);
    setItemDelegate(new CellEditing(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    // A number is shown whole or not at all, never cut short with an ellipsis.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!refreshing_ && current.isValid()) grid_.Select(current.column(), current.row());
            });
    connect(model_, &QAbstractItemModel::dataChanged, fixedPart_, qOverload<>(&QWidget::update));
    Refresh();
}

TextGridView::~TextGridView() {
    if (QLineEdit* editor = OpenEditor()) QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TextGridView::Refresh() {
    refreshing_ = true;
    model_->Refresh();
    FitColumnsToText();
    FitToRows();
    setEnabled(grid_.Enabled());
    const QModelIndex selected = model_->index(grid_.Row(), grid_.Col());
    if (selected != currentIndex()) setCurrentIndex(selected);
    refreshing_ = false;
}

QLineEdit* TextGridView::OpenEditor() const {
    return state() == QAbstractItemView::EditingState ? editor_.data() : nullptr;
}

bool TextGridView::Take(QLineEdit* editor) {
    const QString text = editor->text();
    taking_ = true;
    const bool taken = model_->setData(editCell_, text, Qt::EditRole);
    taking_ = false;
    if (taken) {
        editor->setModified(false);
        refused_.reset();
    } else {
        refused_ = text;
        refusalSaidLeaving_ = false;
    }
    return taken;
}

bool TextGridView::TakeOpenEdit() {
    QLineEdit* editor = OpenEditor();
    if (!editor || !editor->isModified()) return true;  // the grid holds what the cell shows
    if (refused_ == editor->text() && refusalSaidLeaving_) {
        refusalSaidLeaving_ = false;  // a later command says it again
        return false;
    }
    return Take(editor);
}

void TextGridView::commitData(QWidget* editor) {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line || line != editor_.data()) {
        QTableView::commitData(editor);
        return;
    }
    // A message box of the writer takes the focus from the cell meanwhile.
    if (taking_) return;
    // Another window took the focus (another program, a message box, another
    // child window), or the cell's own window went: the cell keeps its text
    // as typed, and the focus for when its window is active again.
    if (focusLeaving_ == FocusLeaving::ForAnotherWindow) return;
    // A refusal said as the focus left the cell is not said again by the
    // same click (it goes on to another cell).
    if (refused_ == line->text() && refusalSaidLeaving_) return;
    QWidget* const taker = QApplication::focusWidget();
    if (Take(line) || focusLeaving_ == FocusLeaving::No) return;
    // The command or window that took the focus takes the text next (a
    // window stores the items as it is left): its refusal is not said twice.
    // Once the program is idle again it counts as said long ago.
    refusalSaidLeaving_ = true;
    QTimer::singleShot(0, this, [this] { refusalSaidLeaving_ = false; });
    // Another control of the window took the focus (a click on an empty part
    // of the page, the keys of a menu): the cell has it again, unless the
    // click went on to another cell. A menu bar the keys of a menu took it
    // to opens no menu: over the refusal it lets go as on Esc, once done
    // taking the focus.
    QTimer::singleShot(0, line, [this, line, taker = QPointer<QWidget>(taker)] {
        if (auto* bar = qobject_cast<QMenuBar*>(taker.data()); bar && bar->window()->focusWidget() == bar) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &esc);
        }
        if (line == OpenEditor()) line->setFocus(Qt::OtherFocusReason);
    });
}

void TextGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool keep = editor == editor_.data() &&
                      (taking_ || refused_ || focusLeaving_ == FocusLeaving::ForAnotherWindow) &&
                      hint != QAbstractItemDelegate::RevertModelCache && currentIndex() == editCell_;
    if (keep) return;
    if (editor == editor_.data()) refused_.reset();
    QTableView::closeEditor(editor, hint);
}

bool TextGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (model_->IsLocked(index) && (editTriggers() & trigger)) {
        model_->Refuse(index);
        return false;
    }
    return QTableView::edit(index, trigger, event);
}

void TextGridView::keyboardSearch(const QString& search) {
    if (!model_->IsLocked(currentIndex())) QTableView::keyboardSearch(search);
}

// Shown again, the window gives the focus to a control of its own first.
void TextGridView::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (!std::exchange(focusAway_, false) || !OpenEditor()) return;
    QTimer::singleShot(0, OpenEditor(), [this, editor = OpenEditor()] {
        const QWidget* focus = QApplication::focusWidget();
        const QMdiSubWindow* own = ChildWindowOf(this);
        const bool ownHasIt = own ? !own->isMinimized() && focus != own && own->isAncestorOf(focus)
                                  : focus && focus->window() == window();
        if (editor == OpenEditor() && editor->isVisible() && ownHasIt) editor->setFocus(Qt::OtherFocusReason);
    });
}

// A cell the focus leaves for another window (the message box of a refusal
// among them) hands it to the grid, which the window gives it to as it becomes
// active again; the open cell takes it back, so that what is typed next, Enter
// and Esc go there.
void TextGridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason) return;
    if (QLineEdit* editor = OpenEditor()) editor->setFocus(Qt::ActiveWindowFocusReason);
}

namespace {

// Whether a click or the wheel on a row of tabs would turn its page: a press
// on another tab, the wheel where the style turns pages by it.
bool TurnsPage(const QTabBar& tabs, const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto& click = static_cast<const QMouseEvent&>(event);
            const int tab = tabs.tabAt(click.position().toPoint());
            return click.button() == Qt::LeftButton && tab >= 0 && tab != tabs.currentIndex() &&
                   tabs.isTabEnabled(tab);
        }
        case QEvent::Wheel: return tabs.style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, &tabs);
        default: return false;
    }
}

}  // namespace

void TextGridView::WatchPageTabs() {
    for (QWidget* w = parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(w)) pages->tabBar()->installEventFilter(this);
}

// A page the grid lies on turned away by the mouse takes the cell being typed
// in first, as the page keys do: a text the grid refuses keeps the page. The
// second press of a double click, which presses again, follows its first:
// a page the first kept it keeps without a second word.
bool TextGridView::eventFilter(QObject* watched, QEvent* event) {
    auto* tabs = qobject_cast<QTabBar*>(watched);
    if (!tabs || !OpenEditor() || !TurnsPage(*tabs, *event)) return QTableView::eventFilter(watched, event);
    return event->type() == QEvent::MouseButtonDblClick || !TakeOpenEdit();
}

bool TextGridView::focusNextPrevChild(bool next) {
    return model_->TakesEdits() ? QTableView::focusNextPrevChild(next) : QWidget::focusNextPrevChild(next);
}

QString TextGridView::CellText(int col, int row) const {
    return model_->index(row, col).data().toString();
}

void TextGridView::SetColumnWidths(std::vector<int> widths) {
    designedWidths_ = std::move(widths);
    fitColumns_ = true;
    FitColumnsToText();
}

// The item delegate keeps a margin on both sides of the text, and the grid
// line takes one pixel of the column.
int TextGridView::TextWidthInCell(const QString& text) const {
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(text) + 2 * margin + 2;
}

void TextGridView::FitColumnsToText() {
    if (!fitColumns_) return;
    for (int col = 0; col < model_->columnCount(); ++col) {
        int width = col < int(designedWidths_.size()) ? designedWidths_[std::size_t(col)]
                                                      : horizontalHeader()->defaultSectionSize();
        for (int row = 0; row < model_->rowCount(); ++row) {
            const QString text = CellText(col, row);
            if (!text.isEmpty()) width = std::max(width, TextWidthInCell(text));
        }
        setColumnWidth(col, width);
    }
}

void TextGridView::GrowToRows(int bottom) {
    roomBottom_ = bottom;
    designedHeight_ = height();
    designedRowHeight_ = verticalHeader()->defaultSectionSize();
    FitToRows();
}

void TextGridView::FitToRows() {
    if (roomBottom_ < 0) return;
    verticalHeader()->setDefaultSectionSize(designedRowHeight_);
    const int rows = model_->rowCount();
    const int frames = 2 * frameWidth();
    const bool wide = horizontalHeader()->length() > width() - frames;
    const int bar = wide ? horizontalScrollBar()->sizeHint().height() : 0;
    const int needed = verticalHeader()->length() + frames + bar;
    const int room = std::max(designedHeight_, roomBottom_ - y());
    const int height = std::clamp(needed, designedHeight_, room);
    if (needed > height && rows > 0) {
        const int lowest = fontMetrics().height() + 2;
        verticalHeader()->setDefaultSectionSize(std::max(lowest, (height - frames - bar) / rows));
    }
    resize(width(), height);
}

void TextGridView::ScrollHome() {
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void TextGridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    if (!index.isValid()) return;
    const QRect cell = visualRect(index);
    if (index.row() >= grid_.FixedRows() && cell.top() < FixedRowsHeight())
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (FixedRowsHeight() - cell.top()));
    if (index.column() >= grid_.FixedCols() && cell.left() < FixedColumnsWidth())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (FixedColumnsWidth() - cell.left()));
}

void TextGridView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    CoverFixedPart();
}

void TextGridView::updateGeometries() {
    QTableView::updateGeometries();
    CoverFixedPart();
}

int TextGridView::FixedRowsHeight() const {
    int height = 0;
    for (int row = 0; row < std::min(grid_.FixedRows(), model_->rowCount()); ++row) height += rowHeight(row);
    return height;
}

int TextGridView::FixedColumnsWidth() const {
    int width = 0;
    for (int col = 0; col < std::min(grid_.FixedCols(), model_->columnCount()); ++col) width += columnWidth(col);
    return width;
}

QRect TextGridView::FixedCellRect(int col, int row) const {
    const int x = col < grid_.FixedCols() ? horizontalHeader()->sectionPosition(col) : columnViewportPosition(col);
    const int y = row < grid_.FixedRows() ? verticalHeader()->sectionPosition(row) : rowViewportPosition(row);
    return {x, y, columnWidth(col), rowHeight(row)};
}

// The part of the fixed rows and columns that the body has scrolled beneath
// is covered with them.
void TextGridView::CoverFixedPart() {
    QRegion cover;
    if (verticalOffset() > 0 && grid_.FixedRows() > 0)
        cover += QRect(0, 0, viewport()->width(), FixedRowsHeight());
    if (horizontalOffset() > 0 && grid_.FixedCols() > 0)
        cover += QRect(0, 0, FixedColumnsWidth(), viewport()->height());
    if (cover.isEmpty()) {
        fixedPart_->hide();
        return;
    }
    fixedPart_->cover = cover;
    fixedPart_->setGeometry(viewport()->geometry());
    fixedPart_->setMask(cover);
    fixedPart_->show();
    fixedPart_->raise();
    fixedPart_->update();
}

void TextGridView::PaintFixedPart(QPainter& painter, const QRegion& cover) {
    painter.setClipRegion(cover);
    painter.fillRect(cover.boundingRect(), viewport()->palette().base());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor lines = QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    auto paintCell = [&](int col, int row) {
        const QRect cell = FixedCellRect(col, row);
        if (!cover.intersects(cell)) return;
        QStyleOptionViewItem cellOption = option;
        cellOption.rect = cell.adjusted(0, 0, -1, -1);
        const QModelIndex index = model_->index(row, col);
        itemDelegateForIndex(index)->paint(&painter, cellOption, index);
        painter.setPen(lines);
        painter.drawLine(cell.topRight(), cell.bottomRight());
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    };
    const int fixedCols = std::min(grid_.FixedCols(), model_->columnCount());
    const int fixedRows = std::min(grid_.FixedRows(), model_->rowCount());
    // Fixed rows, then fixed columns over them, then the corner over both.
    for (int row = 0; row < fixedRows; ++row)
        for (int col = fixedCols; col < model_->columnCount(); ++col) paintCell(col, row);
    for (int col = 0; col < fixedCols; ++col)
        for (int row = fixedRows; row < model_->rowCount(); ++row) paintCell(col, row);
    for (int row = 0; row < fixedRows; ++row)
        for (int col = 0; col < fixedCols; ++col) paintCell(col, row);
}
