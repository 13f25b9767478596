#pragma once
// The one project the program holds: plan element lists, settings, the text
// image of the project file, plan-editor state, wall-row tables and the
// result values of the calculations. Every table has its full capacity from
// the start and is indexed as the program numbers it; every access is
// bounds-checked.
//
// The object is large (a few megabytes): keep it on the heap
// (std::make_unique<Project>()), never on the stack.
#include <array>
#include <cstdint>
#include <string>

#include "app/general_items_model.h"
#include "app/indexed_table.h"
#include "inputcheck/wall_row_table.h"

// Storey and direction of a list, in the order of the project file.
enum StoreyDir : int { SD_1F_X = 0, SD_1F_Y, SD_2F_X, SD_2F_Y, SD_3F_X, SD_3F_Y };
// Storey of a list ("3F" is the third storey that only the project file carries).
enum StoreyNo : int { ST_1F = 0, ST_2F, ST_3F };
enum Direction : int { DIR_X = 0, DIR_Y = 1 };

constexpr StoreyDir StoreyDirOf(StoreyNo storey, Direction dir) {
    return StoreyDir(int(storey) * 2 + int(dir));
}

// Plan coordinates are plan pixels at 100 %: one grid module is 36.
constexpr int kPlanGrid = 36;
constexpr int kPlanMinX = 72, kPlanMaxX = 828;    // axes X0..X21
constexpr int kPlanMinY = 36, kPlanMaxY = 1260;   // axes Y34..Y0
// The whole plan canvas; no stored coordinate lies outside it.
constexpr int kCanvasWidth = 900, kCanvasHeight = 1440;

// A plan element with two end points. An X element has y1 == y2 and x1 < x2,
// a Y element x1 == x2 and y1 > y2. Footing stones use only x1, y1.
struct SegmentRecord {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t kind = 0;   // type code within its list
    std::int32_t grade = 0;  // second code (deterioration, direction, ...)
    std::int32_t mark = 0;   // 1 on a slot the plan editor's delete emptied
    bool operator==(const SegmentRecord&) const = default;
};

// jointType: 1 "釘打", 2 "VP", 3 "告示". The three further integers are not
// set by the plan editor; they travel through the project file as they are.
struct ColumnRecord {
    std::int32_t x = 0, y = 0, jointType = 0;
    std::int32_t extra1 = 0, extra2 = 0, extra3 = 0;
    bool operator==(const ColumnRecord&) const = default;
};

// x and y as decimal texts, and the name.
struct RoomNameRecord {
    std::string x, y, name;
    bool operator==(const RoomNameRecord&) const = default;
};

// y1 is the bottom edge (the larger y), y2 the top edge.
struct RectRecord {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t spec = 0, subSpec = 0, kind = 0;
    bool operator==(const RectRecord&) const = default;
};

// A list of records First..Last with the count of used records 1..Count.
// Records beyond the count are empty; record 0 of a 0-based list stays empty.
template <typename Record, int First, int Last>
struct ElementList {
    static constexpr int kFirst = First;
    static constexpr int kCapacity = Last;

    Table<Record, First, Last> records;
    std::int32_t Count = 0;

    Record& operator[](int i) { return records[i]; }
    const Record& operator[](int i) const { return records[i]; }
    bool operator==(const ElementList&) const = default;
};

// The number of used records 1..n: the count, kept within the capacity.
// Every reader of a list works on these records only.
template <typename List>
int UsedCount(const List& list) {
    return list.Count < 0 ? 0 : list.Count > List::kCapacity ? List::kCapacity : int(list.Count);
}

using SegmentList100 = ElementList<SegmentRecord, 0, 100>;  // walls, openings
using SegmentList50 = ElementList<SegmentRecord, 0, 50>;    // the other segment kinds
using FootingStoneListType = ElementList<SegmentRecord, 0, 200>;
using ColumnList = ElementList<ColumnRecord, 1, 200>;
using RoomNameList = ElementList<RoomNameRecord, 1, 50>;
using RectList = ElementList<RectRecord, 1, 20>;

// Texts of the element skeleton curves: columns 0..10 by rows 0..40.
struct SkeletonTable {
    static constexpr int kLastCol = 10, kLastRow = 40;
    Table2D<std::string, 0, kLastCol, 0, kLastRow> cells;  // (col, row)

    std::string& Cells(int col, int row) { return cells(col, row); }
    const std::string& Cells(int col, int row) const { return cells(col, row); }
    void Fill(const std::string& text) { cells.Fill(text); }
    bool operator==(const SkeletonTable&) const = default;
};

struct PointF {
    long double x = 0, y = 0;
    bool operator==(const PointF&) const = default;
};
struct PointI {
    std::int32_t x = 0, y = 0;
    bool operator==(const PointI&) const = default;
};

// Values the undamped two-storey responses keep for the damped ones, in their
// declared order.
struct TwoStoreyKeptValuesType {
    long double TwoStoreyY2At30_X = 0;
    long double TwoStoreyY1At30_X = 0;
    long double TwoStoreyY2At30_Y = 0;
    long double TwoStoreyY1At30_Y = 0;
    long double TwoStoreyY2At120_X = 0;
    long double TwoStoreyY2At120_Y = 0;
    long double TwoStoreyQ1At30_X = 0;
    long double TwoStoreyQ2At30_X = 0;
    long double TwoStoreyQ1At30_Y = 0;
    long double TwoStoreyQ2At30_Y = 0;
    bool operator==(const TwoStoreyKeptValuesType&) const = default;
};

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

// Mark positions and texts of a printed torsional-stiffness plan.
struct TorsionPlanMarks {
    long double GravityMarkX = 0, GravityMarkY = 0, RigidityMarkX = 0, RigidityMarkY = 0;
    std::string DistanceText, TermText;
    bool operator==(const TorsionPlanMarks&) const = default;
};

constexpr int kGeneralItemCount = 350;
constexpr int kElementCountTextCount = 69;
constexpr int kElementTableTextCount = 28737;

struct Project {
    // ---- Plan element lists (indexed by StoreyDir / StoreyNo) -------------
    Table<SegmentList100, SD_1F_X, SD_3F_Y> WallLists;
    Table<SegmentList100, SD_1F_X, SD_3F_Y> OpeningLists;
    Table<SegmentList50, SD_1F_X, SD_3F_Y> ExteriorWallSpecLists;
    Table<SegmentList50, SD_1F_X, SD_3F_Y> PartitionWallSpecLists;
    Table<SegmentList50, SD_1F_X, SD_3F_Y> BraceLists;
    Table<SegmentList50, SD_1F_X, SD_3F_Y> ClayWallLists;
    Table<SegmentList50, SD_1F_X, SD_3F_Y> DamperLists;
    Table<SegmentList50, SD_1F_X, SD_3F_Y> GableWallLists;
    Table<SegmentList50, SD_1F_X, SD_1F_Y> FoundationLists;  // first storey only
    FootingStoneListType FootingStoneList;                      // first storey
    Table<ColumnList, ST_1F, ST_3F> ColumnLists;
    Table<RoomNameList, ST_1F, ST_3F> RoomNameLists;
    RectList RequiredAreaRects_1F, RequiredAreaRects_2F, RequiredAreaRects_3F;
    RectList GravityRects_1F, GravityRects_2F, GravityRects_3F;
    RectList FloorSpecRects_1F, FloorSpecRects_2F, FloorSpecRects_3F;
    RectList LoadRects_1F, LoadRects_2F, LoadRects_3F;

    // ---- Calculation control ------------------------------------------------
    std::int32_t StoreyCount = 0;   // 1 or 2
    std::int32_t SnowMode = 0;      // 0 no snow, 1 snow case
    std::int32_t DampingMode = 0;   // 0 check pending, 1 without, 2 with damping devices
    std::uint8_t InputCheckRequested = 0;
    std::uint8_t InputErrorFlag = 0;
    std::uint8_t NValueReady = 0;
    std::uint8_t ReinforcementPlan = 0;

    // ---- Values taken from the general items -------------------------------
    std::int32_t GridModule = 0;  // mm: 910, 940, 985 or 1000
    std::int32_t BuildingWeightClass = 0;
    long double GroundFactorCg = 0;
    std::int32_t SoilClass = 0;
    long double SnowLoadAddition = 0;
    std::int32_t SnowDepth = 0;  // cm
    long double ZoneFactorZ = 0;
    long double MaxHeight_Present = 0, MaxHeight_Reinforced = 0;
    long double EaveHeight_Present = 0, EaveHeight_Reinforced = 0;
    long double StoreyHeight2F_Present = 0, StoreyHeight2F_Reinforced = 0;
    long double StoreyHeight1F_Present = 0, StoreyHeight1F_Reinforced = 0;
    long double SillHeight_Present = 0, SillHeight_Reinforced = 0;
    long double GableSlope2F_Present = 0, GableSlope2F_Reinforced = 0;
    long double EaveOverhang2F_Present = 0, EaveOverhang2F_Reinforced = 0;
    long double GableSlope1F_Present = 0, GableSlope1F_Reinforced = 0;
    long double EaveOverhang1F_Present = 0, EaveOverhang1F_Reinforced = 0;
    // U1..U9 then D1..D6 (entries 0..14).
    Table<long double, 0, 14> UserElementStrength;
    Table<std::int32_t, 0, 14> UserElementStiffness;

    // State of the general-items window.
    GeneralItemsModel Ippan;

    // ---- Project file ---------------------------------------------------------
    std::string ProjectFileName;
    // Text image of the file: general items (slot k = line k + 1), counts in
    // file order, and every integer field of sections 2..67 in file order.
    std::array<std::string, kGeneralItemCount> GeneralItemTexts;
    std::array<std::string, kElementCountTextCount> ElementCountTexts;
    std::array<std::string, kElementTableTextCount> ElementTableTexts;

    // ---- Plan-editor state ----------------------------------------------------
    std::int32_t PlanScale = 0;  // 100 or 200 (%)
    std::int32_t CurrentSheet = 0;
    std::int32_t DragState = 0;
    std::uint8_t AcceptNewElement = 0;
    std::int32_t MiddleClickCount = 0;
    std::array<std::int32_t, 4> CurrentSegment{};  // x1, y1, x2, y2
    std::array<std::int32_t, 2> LabelPos{};        // x, y
    std::array<std::int32_t, 4> HitSegment{};      // x1, y1, x2, y2
    std::array<std::int32_t, 4> RubberBand{};      // anchor x, y, last end x, y
    std::string MessageText;
    std::string CurrentRoomName;

    // ---- Wall-row tables ------------------------------------------------------
    WallRowTable WallRows_1F_X, WallRows_1F_Y, WallRows_2F_X, WallRows_2F_Y;
    std::int32_t WallRowCount_1F_X = 0, WallRowCount_1F_Y = 0;
    std::int32_t WallRowCount_2F_X = 0, WallRowCount_2F_Y = 0;

    SkeletonTable ElementSkeletonTable;

    // ---- Score method -----------------------------------------------------------
    Table<long double, SD_1F_X, SD_2F_Y> StoreyDirResult;  // 1F X, 1F Y, 2F X, 2F Y
    long double AreaA1 = 0, AreaA2 = 0;
    long double FloorLoadQKfl1 = 0, FloorLoadQKfl2 = 0, FloorLoadRfl = 0;
    Table<long double, ST_1F, ST_2F> RequiredStrength_FloorLoad;
    long double ShapeFactorCd = 0;
    long double RtFactor = 0;
    Table2D<long double, 1, 11, 1, 2> Art88Values;  // (column, storey row: 1 = 2F, 2 = 1F)
    Table<long double, 1, 25> PartUnitWeights;     // by weight part 1..25
    Table<long double, 1, 25> PartAreas;
    Table2D<long double, 1, 10, 1, 25> PartWeightTable;  // (row, part)
    Table2D<std::string, 1, 20, 1, 7> RequiredAreaRows_1F, RequiredAreaRows_2F;
    std::int32_t RequiredAreaRowCount_1F = 0, RequiredAreaRowCount_2F = 0;
    Table2D<std::string, 1, 20, 1, 8> FloorMagRows_1F, FloorMagRows_2F;
    std::int32_t FloorMagRowCount_1F = 0, FloorMagRowCount_2F = 0;
    Table<long double, 0, 208> LineStrength_1F_X, LineStrength_2F_X;
    Table<long double, 0, 128> LineStrength_1F_Y, LineStrength_2F_Y;
    Table<long double, 0, 208> LineStiffness_1F_X, LineStiffness_2F_X;
    Table<long double, 0, 128> LineStiffness_1F_Y, LineStiffness_2F_Y;
    PointF GravityCentre_1F, GravityCentre_2F;          // Xg, Yg
    PointI GravityCentrePx_1F, GravityCentrePx_2F;
    PointF RigidityCentre_1F, RigidityCentre_2F;        // Xs, Ys
    PointI RigidityCentrePx_1F, RigidityCentrePx_2F;
    PointF EccentricDistance_1F, EccentricDistance_2F;  // ex, ey
    PointF ElasticRadius_1F, ElasticRadius_2F;          // rex, rey
    long double EccentricityRatio_1F_X = 0, EccentricityRatio_1F_Y = 0;
    long double EccentricityRatio_2F_X = 0, EccentricityRatio_2F_Y = 0;
    long double FeFactor_1F_X = 0, FeFactor_1F_Y = 0, FeFactor_2F_X = 0, FeFactor_2F_Y = 0;
    Table<long double, 0, 3> EccentricityFactorInv;
    // rs of 2F X, 1F X, 2F Y, 1F Y; mean rs X, Y; Rs of 2F X, 1F X, 2F Y, 1F Y.
    Table<long double, 0, 9> StiffnessRatioValues;
    long double FsFactor_1F_X = 0, FsFactor_1F_Y = 0, FsFactor_2F_X = 0, FsFactor_2F_Y = 0;
    long double AverageFloorMagnification_1F = 0, AverageFloorMagnification_2F = 0;
    Table<long double, SD_1F_X, SD_2F_Y> Score;      // 1F X, 1F Y, 2F X, 2F Y
    Table<long double, 0, 2> SuperstructureScore;    // min X, min Y, the smaller
    std::string ScoreText;
    std::int32_t PlanExtentMaxX = 0, PlanExtentMinY = 0;
    std::int32_t PlanExtentMaxX_1F = 0, PlanExtentMinY_1F = 0;
    std::int32_t PlanExtentMaxX_2F = 0, PlanExtentMinY_2F = 0;

    // ---- Limit-strength method ----------------------------------------------
    long double StoreyQ30_1F_X = 0, StoreyQ120_1F_X = 0, StoreyQ30_1F_Y = 0, StoreyQ120_1F_Y = 0;
    long double StoreyQ30_2F_X = 0, StoreyQ120_2F_X = 0, StoreyQ30_2F_Y = 0, StoreyQ120_2F_Y = 0;
    TwoStoreyKeptValuesType TwoStoreyKeptValues;

    // ---- N-value check ----------------------------------------------------------
    std::int32_t OutlineRectCount_1F = 0, OutlineRectCount_2F = 0;
    Table<OutlineCorner, 1, 40> OutlineCorners_1F, OutlineCorners_2F;
    Table2D<long double, 1, 100, 1, 15> NValueWallInput_1F_X, NValueWallInput_1F_Y;
    Table2D<long double, 1, 100, 1, 15> NValueWallInput_2F_X, NValueWallInput_2F_Y;
    Table<NValueColumnRecord, 1, 200> NValueColumns_1F_X, NValueColumns_1F_Y;
    Table<NValueColumnRecord, 1, 200> NValueColumns_2F_X, NValueColumns_2F_Y;
    Table<NValueResultRow, 1, 100> NValueRows_1F_X, NValueRows_1F_Y;
    Table<NValueResultRow, 1, 100> NValueRows_2F_X, NValueRows_2F_Y;
    std::int32_t NValueRowCount_1F_X = 0, NValueRowCount_1F_Y = 0;
    std::int32_t NValueRowCount_2F_X = 0, NValueRowCount_2F_Y = 0;
    Table<HardwareClassEntry, 1, 100> HardwareClass_1F_X, HardwareClass_1F_Y;
    Table<HardwareClassEntry, 1, 100> HardwareClass_2F_X, HardwareClass_2F_Y;
    Table2D<long double, 1, 200, 1, 30> NValueLinkTable_X, NValueLinkTable_Y;
    Table2D<long double, 1, 200, 1, 30> NValueUpperTable_X, NValueUpperTable_Y;
    Table<std::int32_t, 1, 300> FrameLineCoords_X, FrameLineCoords_Y;
    // 0..299 names of X lines, 300..599 names of Y lines.
    Table<std::string, 0, 599> FrameLineNames;

    // ---- Printing ---------------------------------------------------------------
    std::int32_t CalculatedStoreys = 0, Calculated1F = 0;
    TorsionPlanMarks TorsionPlanMarks_1F, TorsionPlanMarks_2F;
};

// The wall-row table and its count for 1F/2F X/Y.
WallRowTable& WallRowsOf(Project& project, StoreyDir sd);
std::int32_t& WallRowCountOf(Project& project, StoreyDir sd);

enum RectLayer : int { RL_RequiredArea = 0, RL_Gravity, RL_FloorSpec, RL_Load };
RectList& RectsOf(Project& project, RectLayer layer, StoreyNo storey);
