#include "nvalue/nvalue_printers.h"

#include "model/project_data.h"
#include "model/result_sink.h"
#include "model/step_ids.h"
#include "platform/numbers.h"

namespace {

// The order in which the grid lays out its blocks.
constexpr StoreyDir kBlockOrder[] = {SD_2F_X, SD_1F_X, SD_2F_Y, SD_1F_Y};

std::string TableName(const char* table, StoreyDir sd) {
    return std::string(table) + "_" + StoreySuffix(StoreyOf(sd)) + "_" + DirectionSuffix(DirectionOf(sd));
}

void PrintList(ResultSink& sink, const std::string& name, const std::vector<std::string>& list) {
    sink.Table(name, 1, int(list.size()), [&list](int, int row) { return list[std::size_t(row)]; });
}

}  // namespace

// The grid, the line lists, and of every storey and direction the result
// rows, hardware entries and the column fields the sheets and the elevation
// read, each for its records 1 to the row count.
void PrintNValueGrid(const StepId&, const Project& p, ResultSink& sink) {
    const NValueResults& n = p.NValue;
    sink.Grid("Nchi.StringGrid1", n.ResultGrid);
    PrintList(sink, "Nchi.ListBox1", n.XFrameLineNames);
    PrintList(sink, "Nchi.ListBox2", n.YFrameLineNames);
    for (StoreyDir sd : kBlockOrder) {
        const NValueResultTable& rows = n.NValueRows[sd];
        sink.Table(TableName("NValueRows", sd), 19, n.NValueRowCount[sd],
                   [&rows](int col, int row) { return rows[row + 1][col + 1]; });
    }
    for (StoreyDir sd : kBlockOrder) {
        const HardwareClassTable& hardware = n.HardwareClass[sd];
        sink.Table(TableName("HardwareClass", sd), 3, n.NValueRowCount[sd], [&hardware](int col, int row) {
            const HardwareClassEntry& e = hardware[row + 1];
            return IntToStr(col == 0 ? e.x : col == 1 ? e.y : e.hardwareClass);
        });
    }
    for (StoreyDir sd : kBlockOrder) {
        const NValueColumnTable& columns = n.NValueColumns[sd];
        sink.Table(TableName("NValueColumns", sd), 6, n.NValueRowCount[sd], [&columns](int col, int row) {
            static constexpr int kFields[] = {column_field::Line, column_field::Position, column_field::WallEnd,
                                              column_field::Pw,   column_field::Opening,  column_field::BraceKind};
            const long double value = columns[row + 1][kFields[col]];
            return kFields[col] == column_field::Pw ? FloatToStr(value) : IntToStr((long long)value);
        });
    }
    for (StoreyDir sd : kBlockOrder) sink.Value(TableName("NValueRowCount", sd), IntToStr(n.NValueRowCount[sd]));
}

