#pragma once
// The one way a window shows a TextGrid: a table view over a read-only model
// of the grid. The fixed rows and columns are shown on the button face; the
// grid's enabled state and selected cell are the view's. Refresh shows the
// grid anew after a calculation or an edit of the data.
#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>

#include <functional>
#include <optional>
#include <string>

class TextGrid;

class TextGridModel : public QAbstractTableModel {
public:
    // Writes an edited cell into the data; it may refuse with an error.
    using Writer = std::function<void(int col, int row, const std::string& text)>;
    // The background of a cell other than the button face of the fixed part.
    using CellColour = std::function<std::optional<QColor>(const TextGrid& grid, int col, int row)>;

    explicit TextGridModel(const TextGrid& grid, QObject* parent = nullptr);

    // Cells outside the fixed part become editable; an edit goes to `write`.
    void SetWriter(Writer write);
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
};

class TextGridView : public QTableView {
public:
    // `grid` is the data the view shows; a cell the user selects becomes the
    // grid's selected cell.
    explicit TextGridView(TextGrid& grid, QWidget* parent = nullptr);

    TextGridModel* Model() const { return model_; }
    // Shows the grid's size, texts, enabled state and selected cell.
    void Refresh();
    // The text of a cell as shown.
    QString CellText(int col, int row) const;

private:
    TextGrid& grid_;
    TextGridModel* model_;
    bool refreshing_ = false;
};
