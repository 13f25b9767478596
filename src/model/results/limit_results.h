#pragma once
// The results of the limit-strength method: the grids, scores and buttons its
// steps write for the limit-strength pages of the score window (ScoreWindow),
// with the tables the steps hand on to each other. A fresh object is the state before
// any calculation; each step sizes the grids it fills. The values a run keeps
// for a later run live in KeptValues, not here.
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

// A verdict's colour: white until judged, lime for "OK", yellow for "NG".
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

// The score of a one-storey response in one direction: the button that heads
// it, the ratio Qs/Qns at 1/30 rad and its verdict with the verdict's colour.
struct ResponseScore {
    ScoreButton Button;
    std::string Score, Verdict;
    JudgementColour Colour = JudgementColour::White;
    bool operator==(const ResponseScore&) const = default;
};

struct LimitResults {
    Table<TextGrid, ST_1F, ST_2F> SkeletonCurves;          // of the frame lines
    Table<TextGrid, ST_1F, ST_2F> LoadDeformationCurves;   // of the storeys
    Table<TextGrid, DIR_X, DIR_Y> OneStoreyResponse;       // without damping devices
    Table<ResponseScore, DIR_X, DIR_Y> OneStoreyScore;
    Table<TextGrid, DIR_X, DIR_Y> TwoStoreyResponse;       // without damping devices
    Table<TextGrid, DIR_X, DIR_Y> TwoStoreyChecks;         // its storey checks
    // A run with damping devices empties, disables and hides the storey checks.
    Table<GridState, DIR_X, DIR_Y> TwoStoreyCheckStates;
    Table<std::string, ST_1F, ST_2F> TwoStoreyMassTexts;   // m1 and m2 of the two-storey response
    // One storey with damping devices: the response, the devices' Qj, kj and
    // hej, and the score.
    Table<TextGrid, DIR_X, DIR_Y> DampedOneStoreyResponse, DampedOneStoreyDevices;
    Table<ResponseScore, DIR_X, DIR_Y> DampedOneStoreyScore;
    // Two storeys with damping devices: the response, the energy damping of
    // the building without devices, the devices of both storeys and the
    // storey checks.
    Table<TextGrid, DIR_X, DIR_Y> DampedTwoStoreyResponse, UndampedBuildingDamping, DampedTwoStoreyDevices,
        DampedTwoStoreyChecks;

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
