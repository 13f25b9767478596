/*
 * Turns what the step printers hand over into one text. Grids and tables are written into the
 * block string as they arrive, while named values wait in a list until Text puts them after the
 * blocks. A name already seen is dropped, so the first hand-over of a name wins.
 */
#include "app/result_text.h"

#include "platform/text_grid.h"

namespace {
// A line break becomes a backslash followed by n, so a cell never splits its row.
std::string CellText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}
}  // namespace

void ResultText::Grid(const std::string& name, const TextGrid& grid) {
    Table(name, grid.ColCount(), grid.RowCount(), [&grid](int col, int row) { return grid.Cells(col, row); });
}

void ResultText::Table(const std::string& name, int colCount, int rowCount,
                       const std::function<std::string(int, int)>& cell) {
    if (!blockNames_.insert(name).second) return;
    blocks_ += "# " + name + " " + std::to_string(colCount) + " " + std::to_string(rowCount) + "\n";
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < colCount; ++col) {
            if (col > 0) blocks_ += '\t';
            blocks_ += CellText(cell(col, row));
        }
        blocks_ += '\n';
    }
}

void ResultText::Value(const std::string& name, const std::string& text) {
    if (valueNames_.insert(name).second) values_.push_back(name + "\t" + CellText(text));
}

std::string ResultText::Text() const {
    // The 2 is the column count of each value line: the name and the text.
    std::string text = blocks_ + "# values 2 " + std::to_string(values_.size()) + "\n";
    for (const auto& line : values_) text += line + "\n";
    return text;
}
