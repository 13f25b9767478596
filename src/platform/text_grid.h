#pragma once
// A table of texts addressed Cells(col, row) like the result grids of the
// forms: results are written here by the calculations, shown through a thin
// model and read back by printing. It also holds what a window shows of the
// grid besides its texts: whether it is enabled and which cell is selected.
#include <string>
#include <vector>

class TextGrid {
public:
    TextGrid() = default;
    TextGrid(int colCount, int rowCount, int fixedCols = 0, int fixedRows = 0);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetColCount(int n);
    void SetRowCount(int n);
    void SetFixed(int fixedCols, int fixedRows);

    // Bounds-checked: throws std::out_of_range outside the grid.
    std::string& Cells(int col, int row);
    const std::string& Cells(int col, int row) const;

    // Empties every cell, keeping the size.
    void Clear();

    // A disabled grid is shown greyed and takes no input.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // The focused cell, drawn as selected; (-1, -1) until one is chosen.
    // Resizing drops a selection that no longer lies inside the grid.
    int Col() const { return selCol_; }
    int Row() const { return selRow_; }
    // Throws std::out_of_range outside the grid; (-1, -1) selects nothing.
    void Select(int col, int row);

    bool operator==(const TextGrid&) const = default;

private:
    void Resize(int cols, int rows);
    int colCount_ = 0, rowCount_ = 0, fixedCols_ = 0, fixedRows_ = 0;
    bool enabled_ = true;
    int selCol_ = -1, selRow_ = -1;
    std::vector<std::string> cells_;  // row-major
};
