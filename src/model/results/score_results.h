#pragma once
// The results of the score method: the values its steps write and the grids
// of the score window (ScoreWindow) they fill. Per-storey values are tables
// indexed by StoreyNo, per-storey-and-direction values tables indexed by
// StoreyDir (1F X .. 2F Y). A fresh object is the state of a project before
// any calculation.
#include <cstdint>
#include <optional>
#include <string>

#include "model/plan_records.h"
#include "model/run_modes.h"
#include "model/indexed_table.h"
#include "model/results/nvalue_results.h"
#include "model/storey_dir.h"
#include "platform/text_grid.h"

// Mark positions and texts of a printed torsional-stiffness plan.
struct TorsionMarks {
    long double GravityMarkX = 0, GravityMarkY = 0, RigidityMarkX = 0, RigidityMarkY = 0;
    std::string DistanceText, TermText;
    bool operator==(const TorsionMarks&) const = default;
};

template <typename T>
using PerStorey = Table<T, ST_1F, ST_2F>;
template <typename T>
using PerStoreyDir = Table<T, SD_1F_X, SD_2F_Y>;

// Line totals of strength and stiffness per frame line: entries 0..208 in X
// and 0..128 in Y (LineTableLast).
using LineTable = Table<long double, 0, 208>;
constexpr int LineTableLast(Direction dir) { return dir == DIR_X ? 208 : 128; }

using RequiredAreaRowTable = CellTable<std::string, 1, 7, 1, 20>;  // (text, row)
using FloorMagRowTable = CellTable<std::string, 1, 8, 1, 20>;      // (text, row)

// Per-line values of the centre of rigidity of one storey, by line entry
// (see score/line_totals.h): coordinates (m) and stiffness x coordinate of
// the lines that carry stiffness. XLineProduct[205] and YLineProduct[127]
// hold the sums, YLineCoordinate[127] the sum of the Y-line coordinates.
struct RigidityLineValuesType {
    LineTable XLineCoordinate{}, YLineCoordinate{}, XLineProduct{}, YLineProduct{};
    bool operator==(const RigidityLineValuesType&) const = default;
};

// Per-line distances (m) from the centre of rigidity and stiffness x distance
// squared; XLineTorsion[205] and YLineTorsion[127] hold the sums.
struct TorsionLineValuesType {
    LineTable XLineDistance{}, YLineDistance{}, XLineTorsion{}, YLineTorsion{};
    bool operator==(const TorsionLineValuesType&) const = default;
};

// The dimension lines of the rigidity plan: from index 1, one entry per frame
// line with stiffness off the origin axes, its plan position (x of a Y line,
// y + 306 of an X line) and its coordinate label; 0 and "0" after the last.
struct RigiditySheetDataType {
    RigiditySheetDataType();
    Table<std::int32_t, 0, 128> YLinePositions{};
    Table<std::int32_t, 0, 208> XLinePositions{};
    Table<std::string, 0, 128> YLineTexts;
    Table<std::string, 0, 211> XLineTexts;
    bool operator==(const RigiditySheetDataType&) const = default;
};

// The dimension lines of the torsion plan: from index 0, one entry per frame
// line with strength, its position, the row (Y lines) or column (X lines) it
// is stacked in, its distance label and where that label stands (0 for a
// line the plan does not draw).
struct TorsionSheetDataType {
    Table<std::int32_t, 0, 128> YLinePositions{}, YDimensionRows{}, YLabelX{}, YLabelY{};
    Table<std::string, 0, 128> YLineTexts{};
    Table<std::int32_t, 0, 208> XLinePositions{}, XDimensionColumns{}, XLabelX{}, XLabelY{};
    Table<std::string, 0, 208> XLineTexts{};
    bool operator==(const TorsionSheetDataType&) const = default;
};

// The weight rectangles of one storey's centre of gravity: per rectangle
// 1..20 its area, its moments about the origin axes and its centroid texts;
// [21] the storey totals, [22] (first storey) the totals of both storeys.
struct GravityRectTablesType {
    Table<long double, 1, 22> GravityRectAreas{}, GravityRectMomentsX{}, GravityRectMomentsY{};
    Table<std::string, 1, 20> GravityRectTextsX{}, GravityRectTextsY{};
    bool operator==(const GravityRectTablesType&) const = default;
};

// The plan a run of the score chain was calculated from, as far as the
// drawings beside its results read it: the walls and openings of the
// eccentricity plans and the rectangles of the rectangle sheets, of the
// storeys the run calculated (a one-storey run keeps no second storey).
struct ResultPlan {
    PerStoreyDir<SegmentList100> WallLists, OpeningLists;
    Table<PerStorey<RectList>, RL_RequiredArea, RL_FloorSpec> RectLayers;
    bool operator==(const ResultPlan&) const = default;
};

struct ScoreResults {
    ScoreResults();

    PerStoreyDir<long double> PossessedStrength{};  // possessed strength; > 0 marks a calculated storey
    long double AreaA1 = 0, AreaA2 = 0;
    long double FloorLoadQKfl1 = 0, FloorLoadQKfl2 = 1.0L, FloorLoadRfl = 1.0L;
    PerStorey<long double> RequiredStrengthByFloorLoad{};
    long double ShapeFactorCd = 0;
    long double RtFactor = 0;
    // (i, j): i = 1 h, 2 T, 3 Tc, 4 Rt rounded "0.00"; j = 1 (2 not used).
    CellTable<long double, 1, 5, 1, 2> RtValues{};
    // Ws of the last run; the site's Items.snowLoadAddition stays as the general items give it.
    long double RunSnowLoad = 0;
    CellTable<long double, 1, 11, 1, 2> Art88Values{};  // (column, storey row: 1 = 2F, 2 = 1F)
    Table<long double, 1, 25> PartUnitWeights{};     // by weight part 1..25
    Table<long double, 1, 25> PartAreas{};
    CellTable<long double, 1, 25, 1, 10> PartWeightTable{};  // (part, row)
    PerStorey<RequiredAreaRowTable> RequiredAreaRows;      // "0" in every text when fresh
    PerStorey<std::int32_t> RequiredAreaRowCount{};
    PerStorey<FloorMagRowTable> FloorMagRows;              // "0" in every text when fresh
    PerStorey<std::int32_t> FloorMagRowCount{};
    PerStoreyDir<LineTable> LineStrength{};
    PerStoreyDir<LineTable> LineStiffness{};
    PerStorey<PointF> GravityCentre{};       // Xg, Yg
    PerStorey<PointI> GravityCentrePx{};
    PerStorey<PointF> RigidityCentre{};      // Xs, Ys
    PerStorey<PointI> RigidityCentrePx{};
    PerStorey<PointF> EccentricDistance{};   // ex, ey
    PerStorey<PointF> ElasticRadius{};       // rex, rey
    PerStoreyDir<long double> EccentricityRatio{};
    PerStoreyDir<long double> FeFactor{};
    Table<long double, 0, 3> EccentricityFactorInv{};
    // rs of 2F X, 1F X, 2F Y, 1F Y; mean rs X, Y; Rs of 2F X, 1F X, 2F Y, 1F Y.
    Table<long double, 0, 9> StiffnessRatioValues{};
    PerStoreyDir<long double> FsFactor{};
    PerStorey<long double> AverageFloorMagnification{};
    PerStoreyDir<long double> StoreyDirScore{};
    Table<long double, 0, 2> SuperstructureScore{};  // min X, min Y, the smaller
    std::string ScoreText;
    std::int32_t PlanExtentMaxX = 0, PlanExtentMinY = 0;
    std::int32_t PlanExtentMaxX_1F = 0, PlanExtentMinY_1F = 0;
    std::int32_t PlanExtentMaxX_2F = 0, PlanExtentMinY_2F = 0;
    PerStorey<TorsionMarks> TorsionPlanMarks{};
    // The calculation origin on the input plan and on the eccentricity plans.
    std::int32_t PlanOriginX = 0, PlanOriginY = 0, EccPlanOriginX = 0, EccPlanOriginY = 0;
    PerStorey<RigidityLineValuesType> RigidityLineValues;
    PerStorey<TorsionLineValuesType> TorsionLineValues;
    PerStorey<GravityRectTablesType> GravityRectTables;
    PerStorey<RigiditySheetDataType> RigiditySheetData;
    PerStorey<TorsionSheetDataType> TorsionSheetData;

    // Grids of the score window the score steps fill; each step sizes its grids.
    // Every grid starts in its window layout.
    TextGrid FloorLoadScoreGrid, StiffnessRatioGrid, FeTableGrid, AverageFloorMagnificationGrid, Art88ScoreGrid;
    PerStorey<TextGrid> GravityCentreGrids;  // a storey's weight rectangles, centre of gravity, eccentricity
    TextGrid RequiredAreaRectGrid, ShapeFactorSideGrid, FloorLoadFactorGrid, ShapeFactorGrid, RequiredStrengthByFloorLoadGrid, SnowLoadGrid,
        SelfWeightGrid, PeriodRtGrid, RequiredStrengthByArt88Grid;

    // What the run that wrote the results held (these and every other
    // result struct's) was computed from, in the record the N values keep;
    // none before a run. Printing compares it with the inputs at hand.
    std::optional<NValueInputs> ComputedFrom;
    // The plan these results were calculated from, which the drawings beside
    // them show; none before a run.
    std::optional<ResultPlan> CalculatedPlan;
    bool operator==(const ScoreResults&) const = default;
};
