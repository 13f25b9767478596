#pragma once
// A table of texts addressed Cells(col, row) like the result grids of the
// forms: results are written here by the calculations, shown through a thin
// model and read back by printing.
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

    // The focused cell, drawn as selected; (-1, -1) until one is chosen.
    int Col() const { return selCol_; }
    int Row() const { return selRow_; }
    void Select(int col, int row);

    bool operator==(const TextGrid&) const = default;

private:
    void Resize(int cols, int rows);
    int colCount_ = 0, rowCount_ = 0, fixedCols_ = 0, fixedRows_ = 0;
    int selCol_ = -1, selRow_ = -1;
    std::vector<std::string> cells_;  // row-major
};
