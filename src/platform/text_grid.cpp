/*
 * Holds a rectangle of strings in one row-major vector, together with counts of fixed leading
 * columns and rows and a selected cell. Resize is the only place the storage changes size, and
 * every other size setter goes through it. Cells is the one bounds check, and both the const
 * accessor and Select rely on it.
 */
#include "platform/text_grid.h"

#include <algorithm>
#include <stdexcept>

TextGrid::TextGrid(int colCount, int rowCount, int fixedCols, int fixedRows) {
    // The size is set first because SetFixed checks the fixed part against the counts.
    Resize(colCount, rowCount);
    SetFixed(fixedCols, fixedRows);
}

void TextGrid::SetColCount(int n) { Resize(n, rowCount_); }
void TextGrid::SetRowCount(int n) { Resize(colCount_, n); }

void TextGrid::SetFixed(int fixedCols, int fixedRows) {
    if (fixedCols < 0 || fixedRows < 0 || fixedCols > colCount_ || fixedRows > rowCount_)
        throw std::out_of_range("TextGrid: fixed part larger than the grid");
    fixedCols_ = fixedCols;
    fixedRows_ = fixedRows;
}

std::string& TextGrid::Cells(int col, int row) {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_)
        throw std::out_of_range("TextGrid: cell (" + std::to_string(col) + ", " +
                                std::to_string(row) + ") outside a grid of " +
                                std::to_string(colCount_) + " x " + std::to_string(rowCount_));
    // Row-major: in a 3 x 2 grid, cell (2, 1) is at 1 * 3 + 2 = 5.
    return cells_[static_cast<std::size_t>(row) * colCount_ + col];
}

const std::string& TextGrid::Cells(int col, int row) const {
    // Goes through the non-const overload so both overloads keep the same bounds check and
    // message.
    return const_cast<TextGrid*>(this)->Cells(col, row);
}

void TextGrid::Select(int col, int row) {
    // (-1, -1) is the only way to clear the selection; any other point outside the grid throws.
    if (col == -1 && row == -1) {
        selCol_ = selRow_ = -1;
        return;
    }
    Cells(col, row);  // inside the grid
    selCol_ = col;
    selRow_ = row;
}

void TextGrid::Clear() {
    for (auto& cell : cells_) cell.clear();
}

// Keeps the texts of the cells that stay inside the new size, as a resized
// string grid does; a fixed part larger than the new size shrinks with it.
void TextGrid::Resize(int cols, int rows) {
    if (cols < 0 || rows < 0) throw std::out_of_range("TextGrid: negative size");
    std::vector<std::string> cells(static_cast<std::size_t>(cols) * rows);
    // Only the overlap is copied. Going from 3 x 2 to 2 x 3 keeps columns 0 and 1 of rows 0 and 1,
    // drops column 2, and leaves row 2 empty.
    for (int r = 0; r < std::min(rows, rowCount_); ++r)
        for (int c = 0; c < std::min(cols, colCount_); ++c)
            cells[static_cast<std::size_t>(r) * cols + c] =
                std::move(cells_[static_cast<std::size_t>(r) * colCount_ + c]);
    cells_ = std::move(cells);
    colCount_ = cols;
    rowCount_ = rows;
    fixedCols_ = std::min(fixedCols_, cols);
    fixedRows_ = std::min(fixedRows_, rows);
    // A selection outside the new size would point past the storage, so it is cleared.
    if (selCol_ >= cols || selRow_ >= rows) selCol_ = selRow_ = -1;
}
