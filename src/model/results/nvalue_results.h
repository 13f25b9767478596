#pragma once
// The results of the N-value check of column joints: the tables its steps
// write and what the N-value window (NValueWindow) shows. Per-storey values
// are tables indexed by StoreyNo, per-storey-and-direction values tables
// indexed by StoreyDir (1F X .. 2F Y), per-direction values tables indexed by
// Direction. A fresh object is the state before any calculation.
//
// Each table holds what a full storey can give: 200 wall rows a direction
// (100 walls and 100 openings), and for each of them a column record at its
// start and possibly one at its end.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/general_items.h"
#include "model/indexed_table.h"
#include "model/plan_records.h"
#include "model/storey_dir.h"
#include "model/wall_row_table.h"
#include "platform/text_grid.h"

// An outer corner of a storey's outline; held is false in an empty slot.
struct OutlineCorner {
    std::int32_t x = 0, y = 0;
    bool held = false;
    bool operator==(const OutlineCorner&) const = default;
};
struct HardwareClassEntry {
    std::int32_t x = 0, y = 0, hardwareClass = 0;
    bool operator==(const HardwareClassEntry&) const = default;
};
using NValueColumnRecord = Table<long double, 1, 15>;
using NValueResultRow = Table<std::string, 1, 19>;

constexpr int kNValueWallRows = 200;
constexpr int kNValueRecords = 2 * kNValueWallRows;
constexpr int kOutlineCornerCapacity = 80;  // four for each of 20 rectangles
// Every line coordinate the column records of both storeys bring.
constexpr int kFrameLineCoordCapacity = 2 * kNValueRecords;
// Each half of FrameLineNames: 0..299 lines of constant x, 300..599 of constant y.
constexpr int kFrameLineNameHalf = 300;

// Fields of NValueColumnRecord (a wall-input row uses the same numbering,
// with the opening code in OpeningInput).
namespace column_field {
constexpr int Line = 1, Storey = 3, Position = 4, WallEnd = 5, Pw = 6, OpeningInput = 6,
              Strength = 7, Corner = 8, Opening = 9, StartJoint = 10, EndJoint = 11,
              BraceSize = 12, BraceKind = 13, Correction = 14;
}
// The corner field of a column record and a link row: 1 where the column
// stands at an outer corner of its storey's outline, 0 elsewhere.
constexpr long double kAtOuterCorner = 1;
// The brace of a column record's wall (column_field::BraceKind): none; a
// single brace rising from the foot of the start column to the head of the
// end column, or one falling from the head of the start column to the foot of
// the end column; or a brace without a direction (crossed, or not surveyed).
namespace column_brace {
constexpr int None = 0, Rising = 1, Falling = 2, Undirected = 3;
}
// Strings of NValueResultRow.
namespace result_text {
constexpr int Line = 1, Blank = 2, Storey = 3, Position = 4, Corner = 5, Pw1 = 6, B1 = 7,
              Pw2 = 8, B2 = 9, A = 10, B = 11, W = 12, LoadTerm = 13, To = 14, ClassName = 15,
              Joint = 16, Correction = 18;
}
// Fields of a row of the link and upper tables.
namespace link_field {
constexpr int Line = 1, Position = 2, WallEnd = 3, Pw = 4, Corner = 5, Storey = 6, Correction = 22;
}

using NValueWallInputTable = Table<NValueColumnRecord, 1, kNValueWallRows>;
using NValueColumnTable = Table<NValueColumnRecord, 1, kNValueRecords>;
using NValueResultTable = Table<NValueResultRow, 1, kNValueRecords>;
using HardwareClassTable = Table<HardwareClassEntry, 1, kNValueRecords>;
using NValueLinkRecord = Table<long double, 1, 30>;
using NValueLinkTableType = Table<NValueLinkRecord, 1, kNValueRecords>;
using OutlineCornerTable = Table<OutlineCorner, 1, kOutlineCornerCapacity>;
using FrameLineCoordTable = Table<std::int32_t, 1, kFrameLineCoordCapacity>;

// What the N values of a run were computed from: the inputs of the wall rows
// of each storey as the N-value run builds them (during an input check,
// without damping devices), and what the N-value calculation and the input
// check read beyond them: the general items (ItemsReadOf: those shown, as
// storing them writes their texts and typed values, and the typed values
// stored, snow depth and user elements among them, which the calculations
// and the check read). Equal records give equal N values and an equal
// verdict of the check.
struct NValueInputs {
    Table<WallRowInputs, ST_1F, ST_2F> wallRows;
    std::vector<std::string> shownItemTexts;
    GeneralItems shownItems, generalItems;

    bool operator==(const NValueInputs&) const = default;
};

struct NValueResults {
    NValueResults();

    Table<std::int32_t, ST_1F, ST_2F> OutlineRectCount{};
    Table<OutlineCornerTable, ST_1F, ST_2F> OutlineCorners{};
    Table<NValueWallInputTable, SD_1F_X, SD_2F_Y> NValueWallInput{};
    Table<NValueColumnTable, SD_1F_X, SD_2F_Y> NValueColumns{};
    Table<NValueResultTable, SD_1F_X, SD_2F_Y> NValueRows;  // "0" texts when fresh
    Table<std::int32_t, SD_1F_X, SD_2F_Y> NValueRowCount{};
    Table<HardwareClassTable, SD_1F_X, SD_2F_Y> HardwareClass{};
    // Rows belong to the lower-storey column records; the upper table holds
    // the upper-storey records in the same layout.
    Table<NValueLinkTableType, DIR_X, DIR_Y> NValueLinkTable{};
    Table<NValueLinkTableType, DIR_X, DIR_Y> NValueUpperTable{};
    Table<FrameLineCoordTable, DIR_X, DIR_Y> FrameLineCoords{};
    Table<std::string, 0, 2 * kFrameLineNameHalf - 1> FrameLineNames;

    // What the N-value window shows: the result grid and the names of the
    // lines of constant y (XFrameLineNames) and of constant x (YFrameLineNames).
    TextGrid ResultGrid;
    std::vector<std::string> XFrameLineNames, YFrameLineNames;

    // What the results were computed from; none before the first run.
    std::optional<NValueInputs> ComputedFrom;
    // The walls of the plan they were computed from, which the hardware plans
    // draw beside them; none before a run.
    std::optional<Table<SegmentList100, SD_1F_X, SD_2F_Y>> CalculatedWalls;

    bool operator==(const NValueResults&) const = default;
};

// The tables of one storey and direction.
struct StoreyDirNValue {
    NValueWallInputTable& wallInput;
    NValueColumnTable& columns;
    NValueResultTable& rows;
    HardwareClassTable& hardware;
    std::int32_t& rowCount;
};
StoreyDirNValue NValueTablesOf(NValueResults& n, StoreyNo storey, Direction dir);

// Numbers 0 and result texts "0" in every table of the storey and direction.
void ClearStoreyDir(const StoreyDirNValue& sd);
