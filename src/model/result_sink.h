#pragma once
// Where a printer puts what its step wrote (result grids, text tables, named
// values), so that a test driver can show the results of a run without any
// window.
#include <functional>
#include <string>

#include "model/indexed_table.h"

class TextGrid;

// Grid names are "<Form>.<Grid>" ("Fes.StringGrid1"), text tables go by
// their table name ("RequiredAreaRows_1F"), named values by their name.
class ResultSink {
public:
    virtual ~ResultSink() = default;
    virtual void Grid(const std::string& name, const TextGrid& grid) = 0;
    // A table of colCount x rowCount texts; cell(col, row) counts from 0.
    virtual void Table(const std::string& name, int colCount, int rowCount,
                       const std::function<std::string(int col, int row)>& cell) = 0;
    virtual void Value(const std::string& name, const std::string& text) = 0;
    // A real, as FormatFloat "0.00" writes it.
    void Real(const std::string& name, long double value);

    // A text table of the project, its rows as the rows of the block.
    template <int ColFirst, int ColLast, int RowFirst, int RowLast>
    void Table(const std::string& name,
               const CellTable<std::string, ColFirst, ColLast, RowFirst, RowLast>& table) {
        Table(name, ColLast - ColFirst + 1, RowLast - RowFirst + 1,
              [&table](int col, int row) { return table.Cells(ColFirst + col, RowFirst + row); });
    }
};
