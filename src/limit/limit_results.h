#pragma once
// The results of the limit-strength method: what its steps write into the
// limit-strength pages of the score window, as data the window shows and the
// sheets read. A fresh object is the state before any calculation. The values
// a run keeps for a later run live in KeptValues, not here.
#include <cstdint>
#include <string>
#include <vector>

#include "app/indexed_table.h"
#include "app/storey_dir.h"
#include "platform/text_grid.h"

// Every table has room for a full storey: a wall row per wall and opening
// (rows 1..208, the capacity of the wall-row tables), four element rows per
// wall row plus the end row, and a frame line per wall row.
constexpr int kFrameWallLastRow = 208;
constexpr int kFrameElementLastRow = 4 * kFrameWallLastRow + 1;
constexpr int kFrameLineLastRow = kFrameWallLastRow;

// Wall rows of one storey and direction: cells 0..12 (direction, frame line,
// codes, kind, effective length, opening factor, min factor, then unused "0").
using FrameWallTable = Table2D<std::string, 0, kFrameWallLastRow, 0, 12>;
// Element rows: cells 0..17 (direction, frame line, code, kind, effective
// length, opening factor, min factor, element strength at the five drift
// angles, frame-line strength at the five drift angles, unused).
using FrameElementTable = Table2D<std::string, 0, kFrameElementLastRow, 0, 17>;
// Frame-line rows and storey-curve rows: cells 0..14.
using CurveTable = Table2D<std::string, 0, kFrameLineLastRow, 0, 14>;

// Counters of one storey, entries 1..8: for X the wall rows, the element
// counter (element rows + 1), the frame lines and the storey-curve rows, then
// the same four for Y.
using SkeletonCounts = Table<std::int32_t, 1, 8>;
constexpr int SkeletonCountIndex(Direction dir, int which) { return (dir == DIR_X ? 0 : 4) + which; }
enum SkeletonCount : int { kWallRowCount = 1, kElementCounter = 2, kFrameLineCount = 3, kStoreyCurveCount = 4 };

// A verdict edit's colour: white until judged, lime for "OK", yellow for "NG".
enum class EditColour { White, Lime, Yellow };
const char* EditColourName(EditColour colour);  // "white", "lime", "yellow"

struct LimitResults {
    Table<FrameWallTable, SD_1F_X, SD_2F_Y> FrameWallRows;
    Table<FrameElementTable, SD_1F_X, SD_2F_Y> FrameElementRows;
    Table<CurveTable, SD_1F_X, SD_2F_Y> FrameLineRows;
    Table<CurveTable, SD_1F_X, SD_2F_Y> StoreyCurveRows;
    Table<SkeletonCounts, ST_1F, ST_2F> SkeletonRowCounts{};

    // Frame skeleton curves (61 first storey, 62 second), storey curves (63,
    // 64), one-storey responses (65 X, 66 Y), two-storey responses (67, 68)
    // and their storey checks (69, 70).
    TextGrid StringGrid61, StringGrid62, StringGrid63, StringGrid64, StringGrid65, StringGrid66,
        StringGrid67, StringGrid68, StringGrid69, StringGrid70;
    // A run with damping devices disables and hides the storey checks.
    struct GridState {
        bool Enabled = true, Visible = true;
        bool operator==(const GridState&) const = default;
    };
    GridState StringGrid69State, StringGrid70State;

    // Score and verdict of the one-storey response: Edit1/Edit2 X, Edit3/Edit4 Y.
    std::string Edit1, Edit2, Edit3, Edit4;
    EditColour Edit2Color = EditColour::White, Edit4Color = EditColour::White;
    std::string Button1Caption = "評点（X方向）", Button2Caption = "評点（Y方向）";
    bool Button1Enabled = true, Button2Enabled = true;
    // The masses of the two-storey response.
    std::string Edit9 = "0.0", Edit10 = "0.0";

    // The cases of the run whose values could not be calculated, one message
    // line each, shown together after the responses.
    std::vector<std::string> UndefinedCases;

    bool operator==(const LimitResults&) const = default;
};
