#pragma once
// The results of the N-value check of column joints: the tables its steps
// write and the grid of the N-value window (TForm_Nchi). Per-storey values
// are tables indexed by StoreyNo, per-storey-and-direction values tables
// indexed by StoreyDir (1F X .. 2F Y), per-direction values tables indexed by
// Direction. A fresh object is the state before any calculation.
#include <cstdint>
#include <string>

#include "app/indexed_table.h"
#include "app/storey_dir.h"
#include "platform/text_grid.h"

struct OutlineCorner {
    std::int32_t x = 0, y = 0, flag = 0;
    bool operator==(const OutlineCorner&) const = default;
};
struct HardwareClassEntry {
    std::int32_t x = 0, y = 0, hardwareClass = 0;
    bool operator==(const HardwareClassEntry&) const = default;
};
using NValueColumnRecord = Table<long double, 1, 15>;
using NValueResultRow = Table<std::string, 1, 19>;

struct NValueResults {
    NValueResults();

    Table<std::int32_t, ST_1F, ST_2F> OutlineRectCount{};
    Table<Table<OutlineCorner, 1, 40>, ST_1F, ST_2F> OutlineCorners{};
    Table<CellTable<long double, 1, 15, 1, 100>, SD_1F_X, SD_2F_Y> NValueWallInput{};  // (cell, row)
    Table<Table<NValueColumnRecord, 1, 200>, SD_1F_X, SD_2F_Y> NValueColumns{};
    Table<Table<NValueResultRow, 1, 100>, SD_1F_X, SD_2F_Y> NValueRows;  // "0" texts when fresh
    Table<std::int32_t, SD_1F_X, SD_2F_Y> NValueRowCount{};
    Table<Table<HardwareClassEntry, 1, 100>, SD_1F_X, SD_2F_Y> HardwareClass{};
    Table<CellTable<long double, 1, 30, 1, 200>, DIR_X, DIR_Y> NValueLinkTable{};  // (cell, row)
    Table<CellTable<long double, 1, 30, 1, 200>, DIR_X, DIR_Y> NValueUpperTable{};  // (cell, row)
    Table<Table<std::int32_t, 1, 300>, DIR_X, DIR_Y> FrameLineCoords{};
    // 0..299 names of X lines, 300..599 names of Y lines.
    Table<std::string, 0, 599> FrameLineNames;

    TextGrid StringGrid1;  // the N-value window's result grid

    bool operator==(const NValueResults&) const = default;
};
