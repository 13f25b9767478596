#pragma once
// The results a run's step printers hand over, as plain text: one block per
// grid or text table, "# <name> <ColCount> <RowCount>" then its rows with
// the cells separated by a tab (a line break in a cell written "\n"), then
// "# values 2 <N>" and one "name<TAB>text" line per named value. Each block
// and value appears once, at the place of the first step that hands it over.
#include <set>
#include <string>
#include <vector>

#include "model/result_sink.h"

class ResultText : public ResultSink {
public:
    void Grid(const std::string& name, const TextGrid& grid) override;
    void Table(const std::string& name, int colCount, int rowCount,
               const std::function<std::string(int col, int row)>& cell) override;
    using ResultSink::Table;
    void Value(const std::string& name, const std::string& text) override;

    std::string Text() const;

private:
    std::set<std::string> blockNames_, valueNames_;
    std::string blocks_;
    std::vector<std::string> values_;
};
