#pragma once
// The tables of the N-value check: the wall input, column records, result
// rows and hardware entries of every storey and direction, the link tables,
// the outline corners and the frame lines, and the result grid and line lists
// the N-value window shows. Each table holds what a full storey can give:
// 200 wall rows a direction (100 walls and 100 openings) and for each of them
// a column record at its start and possibly one at its end.
#include <cstdint>
#include <string>
#include <vector>

#include "app/indexed_table.h"
#include "app/project_data.h"
#include "platform/text_grid.h"

constexpr int kNValueWallRows = 200;
constexpr int kNValueRecords = 2 * kNValueWallRows;
constexpr int kOutlineCornerCapacity = 80;  // four for each of 20 rectangles
// Every coordinate the column records of both storeys bring.
constexpr int kFrameLineCoordCapacity = 2 * kNValueRecords;
// Each half of FrameLineNames: 0..299 lines of constant x, 300..599 of constant y.
constexpr int kFrameLineNameHalf = 300;

// Fields of NValueColumnRecord (a wall-input row uses the same numbering,
// with the opening code in OpeningInput).
namespace ncf {
constexpr int Line = 1, Storey = 3, Position = 4, WallEnd = 5, Pw = 6, OpeningInput = 6,
              Strength = 7, Corner = 8, Opening = 9, StartJoint = 10, EndJoint = 11,
              BraceSize = 12, BraceKind = 13, Correction = 14;
}
// Strings of NValueResultRow.
namespace nrs {
constexpr int Line = 1, Blank = 2, Storey = 3, Position = 4, Corner = 5, Pw1 = 6, B1 = 7,
              Pw2 = 8, B2 = 9, A = 10, B = 11, W = 12, LoadTerm = 13, To = 14, ClassName = 15,
              Joint = 16, Correction = 18;
}
// Fields of a link-table row.
namespace nlf {
constexpr int Line = 1, Position = 2, WallEnd = 3, Pw = 4, Corner = 5, Storey = 6,
              FirstSlot = 7, Correction = 22, FirstSlotCorrection = 23;
constexpr int kSlots = 5, kSlotFields = 3;
}

using NValueWallInputTable = Table2D<long double, 1, kNValueWallRows, 1, 15>;
using NValueColumnTable = Table<NValueColumnRecord, 1, kNValueRecords>;
using NValueResultTable = Table<NValueResultRow, 1, kNValueRecords>;
using HardwareClassTable = Table<HardwareClassEntry, 1, kNValueRecords>;
using NValueLinkTableType = Table2D<long double, 1, kNValueRecords, 1, 30>;
using OutlineCornerTable = Table<OutlineCorner, 1, kOutlineCornerCapacity>;
using FrameLineCoordTable = Table<std::int32_t, 1, kFrameLineCoordCapacity>;

struct NValueTables {
    std::int32_t OutlineRectCount_1F = 0, OutlineRectCount_2F = 0;
    OutlineCornerTable OutlineCorners_1F, OutlineCorners_2F;
    NValueWallInputTable NValueWallInput_1F_X, NValueWallInput_1F_Y;
    NValueWallInputTable NValueWallInput_2F_X, NValueWallInput_2F_Y;
    NValueColumnTable NValueColumns_1F_X, NValueColumns_1F_Y;
    NValueColumnTable NValueColumns_2F_X, NValueColumns_2F_Y;
    NValueResultTable NValueRows_1F_X, NValueRows_1F_Y;
    NValueResultTable NValueRows_2F_X, NValueRows_2F_Y;
    std::int32_t NValueRowCount_1F_X = 0, NValueRowCount_1F_Y = 0;
    std::int32_t NValueRowCount_2F_X = 0, NValueRowCount_2F_Y = 0;
    HardwareClassTable HardwareClass_1F_X, HardwareClass_1F_Y;
    HardwareClassTable HardwareClass_2F_X, HardwareClass_2F_Y;
    // Rows belong to the lower-storey column records; the upper table holds
    // the upper-storey records in the same layout.
    NValueLinkTableType NValueLinkTable_X, NValueLinkTable_Y;
    NValueLinkTableType NValueUpperTable_X, NValueUpperTable_Y;
    FrameLineCoordTable FrameLineCoords_X, FrameLineCoords_Y;
    Table<std::string, 0, 2 * kFrameLineNameHalf - 1> FrameLineNames;

    // What the N-value window shows: the result grid and the names of the
    // lines of constant y (ListBox1) and of constant x (ListBox2).
    TextGrid StringGrid1;
    std::vector<std::string> ListBox1, ListBox2;
};

// The tables of one storey and direction.
struct StoreyDirNValue {
    NValueWallInputTable& wallInput;
    NValueColumnTable& columns;
    NValueResultTable& rows;
    HardwareClassTable& hardware;
    std::int32_t& rowCount;
};
StoreyDirNValue NValueTablesOf(NValueTables& t, StoreyNo storey, Direction dir);
const NValueColumnTable& NValueColumnsOf(const NValueTables& t, StoreyNo storey, Direction dir);
OutlineCornerTable& OutlineCornersOf(NValueTables& t, StoreyNo storey);
NValueLinkTableType& LinkTableOf(NValueTables& t, Direction dir);
NValueLinkTableType& UpperTableOf(NValueTables& t, Direction dir);

// Numbers 0 and result texts "0" in every table of the storey and direction.
void ClearStoreyDir(const StoreyDirNValue& sd);
// Every table back to its state for a new project: numbers 0, result texts
// "0", no names, an empty grid and empty lists.
void ResetNValueTables(NValueTables& t);
