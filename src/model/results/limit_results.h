#pragma once
// The results of the limit-strength method: what its steps write into the
// limit-strength pages of the score window (ScoreWindow), its grids 61 to 82,
// the texts of its edits 1 to 10 and the captions and enabled state of its
// buttons 1 to 4, with the tables the steps hand on to each other. A fresh
// object is the state before any calculation; each step sizes the grids it
// fills. The values a run keeps for a later run live in KeptValues, not here.
#include <cstdint>
#include <string>
#include <vector>

#include "model/indexed_table.h"
#include "model/storey_dir.h"
#include "platform/text_grid.h"

// Every table has room for a full storey: a wall row per wall and opening
// (rows 1..208, the capacity of the wall-row tables), four element rows per
// wall row plus the end row, and a frame line per wall row.
constexpr int kFrameWallLastRow = 208;
constexpr int kFrameElementLastRow = 4 * kFrameWallLastRow + 1;
constexpr int kFrameLineLastRow = kFrameWallLastRow;

// Wall rows of one storey and direction: cells 0..12 (direction, frame line,
// codes, kind, effective length, opening factor, min factor, then unused "0").
using FrameWallTable = CellTable<std::string, 0, 12, 0, kFrameWallLastRow>;
// Element rows: cells 0..17 (direction, frame line, code, kind, effective
// length, opening factor, min factor, element strength at the five drift
// angles, frame-line strength at the five drift angles, unused).
using FrameElementTable = CellTable<std::string, 0, 17, 0, kFrameElementLastRow>;
// Frame-line rows and storey-curve rows: cells 0..14.
using CurveTable = CellTable<std::string, 0, 14, 0, kFrameLineLastRow>;

// Counters of one storey, entries 1..8: for X the wall rows, the element
// counter (element rows + 1), the frame lines and the storey-curve rows, then
// the same four for Y.
using SkeletonCounts = Table<std::int32_t, 1, 8>;
constexpr int SkeletonCountIndex(Direction dir, int which) { return (dir == DIR_X ? 0 : 4) + which; }
enum SkeletonCount : int { kWallRowCount = 1, kElementCounter = 2, kFrameLineCount = 3, kStoreyCurveCount = 4 };

// A verdict edit's colour: white until judged, lime for "OK", yellow for "NG".
enum class JudgementColour { White, Lime, Yellow };
const char* JudgementColourName(JudgementColour colour);  // "white", "lime", "yellow"

struct ScoreButton {
    std::string Caption;
    bool Enabled = false;
    bool operator==(const ScoreButton&) const = default;
};

// Whether a grid is enabled and shown.
struct GridState {
    bool Enabled = true, Visible = true;
    bool operator==(const GridState&) const = default;
};

struct LimitResults {
    TextGrid StringGrid61, StringGrid62;  // skeleton curves of the frame lines, 1F and 2F
    TextGrid StringGrid63, StringGrid64;  // storey load-deformation curves, 1F and 2F
    TextGrid StringGrid65, StringGrid66;  // one-storey response, X and Y
    TextGrid StringGrid67, StringGrid68, StringGrid69, StringGrid70;  // two-storey response
    TextGrid StringGrid71, StringGrid72, StringGrid73, StringGrid74;  // one storey with devices
    TextGrid StringGrid75, StringGrid76, StringGrid77, StringGrid78;  // two storeys with devices, X
    TextGrid StringGrid79, StringGrid80, StringGrid81, StringGrid82;  // two storeys with devices, Y
    // Edit1..Edit4: score and verdict of the one-storey response, X and Y;
    // Edit5..Edit8: the same with damping devices; Edit9, Edit10: the masses
    // of the two-storey response.
    Table<std::string, 1, 10> EditText{};
    Table<ScoreButton, 1, 4> Button{};  // Button1..Button4
    // The colours of the verdict edits Edit2 and Edit4.
    JudgementColour Edit2Color = JudgementColour::White, Edit4Color = JudgementColour::White;
    // The colours of the verdict edits Edit6 and Edit8 of the response with
    // damping devices of a one-storey house.
    JudgementColour Edit6Color = JudgementColour::White, Edit8Color = JudgementColour::White;
    // The storey checks 69 and 70; a run with damping devices disables and
    // hides them.
    GridState StringGrid69State, StringGrid70State;

    // What the steps hand on: frame tables per storey and direction, their
    // counters per storey.
    Table<FrameWallTable, SD_1F_X, SD_2F_Y> FrameWallRows;
    Table<FrameElementTable, SD_1F_X, SD_2F_Y> FrameElementRows;
    Table<CurveTable, SD_1F_X, SD_2F_Y> FrameLineRows;
    Table<CurveTable, SD_1F_X, SD_2F_Y> StoreyCurveRows;
    Table<SkeletonCounts, ST_1F, ST_2F> SkeletonRowCounts{};

    // The cases of the run whose values could not be calculated, one message
    // line each, shown together after the responses.
    std::vector<std::string> UndefinedCases;

    bool operator==(const LimitResults&) const = default;
};
