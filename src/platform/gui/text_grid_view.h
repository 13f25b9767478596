#pragma once
// The one way a window shows a TextGrid: a table view over a read-only model
// of the grid. The fixed rows and columns are shown on the button face; the
// grid's enabled state and selected cell are the view's. Refresh shows the
// grid anew after a calculation or an edit of the data. The fixed rows and
// columns stay in place while the rest scrolls beneath them.
#include <QAbstractTableModel>
#include <QColor>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class TextGrid;

class TextGridModel : public QAbstractTableModel {
public:
    // Writes an edited cell into the data; false when it refused the text
    // (it said why).
    using Writer = std::function<bool(int col, int row, const std::string& text)>;
    // The background of a cell other than the button face of the fixed part.
    using CellColour = std::function<std::optional<QColor>(const TextGrid& grid, int col, int row)>;

    explicit TextGridModel(const TextGrid& grid, QObject* parent = nullptr);

    // Cells outside the fixed part become editable; an edit goes to `write`.
    void SetWriter(Writer write);
    bool TakesEdits() const { return bool(write_); }
    // Cells outside the fixed part that `locked` names look fixed and take no
    // edit: an attempt to edit one goes to `refuse` instead.
    using CellTest = std::function<bool(int col, int row)>;
    using Refusal = std::function<void(int col, int row)>;
    void SetLockedCells(CellTest locked, Refusal refuse);
    bool IsLocked(const QModelIndex& index) const;
    void Refuse(const QModelIndex& index) const;
    void SetCellColour(CellColour colour);
    // The grid changed: its size, texts and colours are shown anew.
    void Refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    bool IsFixed(int col, int row) const;

    const TextGrid& grid_;
    int shownCols_ = 0, shownRows_ = 0;
    Writer write_;
    CellColour colour_;
    CellTest locked_;
    Refusal refuse_;
};

class TextGridView : public QTableView {
public:
    // `grid` is the data the view shows; a cell the user selects becomes the
    // grid's selected cell.
    explicit TextGridView(TextGrid& grid, QWidget* parent = nullptr);
    // An open cell closes while the view is whole: its editor loses the focus
    // then, not as the widgets go, when nothing may reach the view.
    ~TextGridView() override;

    TextGridModel* Model() const { return model_; }
    // The data the view shows.
    const TextGrid& Data() const { return grid_; }
    // Shows the grid's size, texts, enabled state and selected cell.
    void Refresh();
    // The text of a cell as shown.
    QString CellText(int col, int row) const;

    // The designed widths of the first columns; from then on every Refresh
    // gives each column its designed width, widened where a text of the
    // column needs more, so that no text is cut.
    void SetColumnWidths(std::vector<int> widths);
    // The width a text needs in a cell of this view.
    int TextWidthInCell(const QString& text) const;
    // The grid grows downwards, down to `bottom` of its parent at most, until
    // every row shows; rows that still do not fit become lower, not below
    // the height the font needs. Every Refresh fits it to its rows anew.
    void GrowToRows(int bottom);
    // Scrolls to the top-left corner.
    void ScrollHome();
    // Takes what is being typed in a cell into the grid, the cell staying
    // open, so that a command given meanwhile reads it as typed. False when
    // the grid refused the text: its refusal was said (here, or just before
    // as the focus left the cell for what calls this), and the text stays in
    // the open cell for the designer to mend.
    bool TakeOpenEdit();
    // The editor of the cell being typed in; none when no cell is open.
    QLineEdit* OpenEditor() const;

    using QTableView::edit;

    // A cell under the fixed part comes out from under it.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    // An attempt to edit a locked cell is refused, and the key typed there
    // moves the current cell nowhere.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // An edit goes into the grid as Take does. A text the grid refuses as
    // the focus leaves the cell for another control of the window (a click
    // on an empty part of the page, the keys of a menu, which then open no
    // menu) is said once, and the cell has the focus again. The focus
    // leaving for another window (another program, a message box, another
    // child window of the main window) or the cell's window going (closed,
    // minimised) offers nothing: the cell keeps its text as typed.
    void commitData(QWidget* editor) override;
    // A cell whose text the grid refused stays open, unless the designer
    // goes to another cell or takes the text back with Esc; so does a cell
    // the focus leaves for another window.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyboardSearch(const QString& search) override;
    // A click or the wheel on a row of tabs that would turn away a page the
    // grid lies on takes the open cell first: a text the grid refuses keeps
    // the page.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window becoming active again, or shown again after the focus left
    // the cell for another window or as the window went (closed, minimised),
    // gives the focus to the open cell.
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Tab and Shift+Tab go from cell to cell in a grid that takes edits;
    // from a grid of results they go on to the next control.
    bool focusNextPrevChild(bool next) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    class FixedPart;
    class CellEditing;
    // Writes the editor's text into its cell; false when refused.
    bool Take(QLineEdit* editor);
    // The rows of tabs of the pages the grid lies on come to eventFilter.
    void WatchPageTabs();
    void FitColumnsToText();
    void FitToRows();
    // The size of the fixed rows and columns, and the cell of a fixed row or
    // column in the viewport as it stays in place.
    int FixedRowsHeight() const;
    int FixedColumnsWidth() const;
    QRect FixedCellRect(int col, int row) const;
    void PaintFixedPart(QPainter& painter, const QRegion& cover);
    void CoverFixedPart();

    TextGrid& grid_;
    TextGridModel* model_;
    FixedPart* fixedPart_;
    bool refreshing_ = false;
    // The open cell and its editor; the text of it the grid refused, while
    // the editor holds it unchanged, and whether that was said as the focus
    // left the cell.
    QPersistentModelIndex editCell_;
    QPointer<QLineEdit> editor_;
    std::optional<QString> refused_;
    bool refusalSaidLeaving_ = false;
    bool taking_ = false;
    // Where the focus is going, while it leaves the open cell.
    enum class FocusLeaving { No, WithinItsWindow, ForAnotherWindow };
    FocusLeaving focusLeaving_ = FocusLeaving::No;
    // The focus left the open cell for another window, or as its window went.
    bool focusAway_ = false;
    std::vector<int> designedWidths_;
    bool fitColumns_ = false;
    int roomBottom_ = -1, designedHeight_ = 0, designedRowHeight_ = 0;
};
