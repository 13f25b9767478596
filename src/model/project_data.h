#pragma once
// The one project the program holds: plan element lists, settings, the text
// image of the project file, wall-row tables and the result values of the
// calculations. Every table has its full capacity from
// the start and is indexed as the program numbers it; every access is
// bounds-checked.
//
// The object is large (a few megabytes): keep it on the heap
// (std::make_unique<Project>()), never on the stack.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "model/general_items.h"
#include "model/general_items_model.h"
#include "model/indexed_table.h"
#include "model/run_modes.h"
#include "model/storey_dir.h"
#include "model/wall_row_table.h"
#include "model/results/kept_values.h"
#include "model/results/limit_results.h"
#include "model/results/nvalue_results.h"
#include "model/results/score_results.h"
#include "model/results/wall_tally_results.h"

// Plan coordinates are plan pixels at 100 %: one grid module is 36.
constexpr int kPlanGrid = 36;
constexpr int kPlanMinX = 72, kPlanMaxX = 828;    // axes X0..X21
constexpr int kPlanMinY = 36, kPlanMaxY = 1260;   // axes Y34..Y0
// Rectangles reach one module further to the left and to the bottom.
constexpr int kRectMinX = 36, kRectMaxX = 828, kRectMinY = 36, kRectMaxY = 1296;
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

// The kind of a wall by the code the project file holds: exterior or partition.
enum WallKind : std::int32_t { WK_Exterior = 1, WK_Partition = 2 };

// The kind of an opening by the code the project file holds: the plan
// editor's items "外周壁マド型", "外周壁掃出", "間仕切壁マド型", "間仕切壁掃出",
// "間仕切全開口", "外周壁全開口".
enum OpeningElementKind : std::int32_t {
    OP_ExteriorWindow = 1, OP_ExteriorDoor, OP_PartitionWindow, OP_PartitionDoor, OP_PartitionFull, OP_ExteriorFull
};

// The kind of a brace by the code the project file holds: the plan editor's
// items "R1".."R6", single braces and crossed pairs in turn.
enum BraceElementKind : std::int32_t {
    BK_SingleR1 = 1, BK_CrossedR2, BK_SingleR3, BK_CrossedR4, BK_SingleR5, BK_CrossedR6
};
constexpr bool IsSingleBrace(std::int32_t kind) {
    return kind == BK_SingleR1 || kind == BK_SingleR3 || kind == BK_SingleR5;
}
constexpr bool IsCrossedBrace(std::int32_t kind) {
    return kind == BK_CrossedR2 || kind == BK_CrossedR4 || kind == BK_CrossedR6;
}

// The kind of a gable wall by the code the project file holds: the plan
// editor's items "外壁・２等辺妻壁(対称形)", "外壁・半妻壁(直角3角形)",
// "内壁・２等辺妻壁(対称形)", "内壁・半妻壁(直角3角形)".
enum GableKind : std::int32_t { GW_ExteriorIsosceles = 1, GW_ExteriorHalf, GW_InteriorIsosceles, GW_InteriorHalf };
constexpr bool IsHalfGable(std::int32_t kind) { return kind == GW_ExteriorHalf || kind == GW_InteriorHalf; }

// The joint type of a column by the code the project file holds: "釘打",
// "VP", "告示".
enum ColumnJointType : std::int32_t { JT_Nailed = 1, JT_VPlate = 2, JT_Notified = 3 };

// jointType: a ColumnJointType code. The three further integers are not set
// by the plan editor; they travel through the project file as they are.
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

// The kind of a gravity rectangle by the code the project file holds: the
// plan editor's items "1-2階床", "2-跳出しﾊﾞﾙｺﾆｰ", "3-吹抜", "4-軽い屋根",
// "5-重い屋根", "6-非常に重い屋根", "7-小屋裏収納".
enum GravityRectKind : std::int32_t {
    GK_UpperFloor = 1, GK_Balcony, GK_Void, GK_LightRoof, GK_HeavyRoof, GK_VeryHeavyRoof, GK_LoftStorage
};

// The kind of a required-area rectangle by the code the project file holds:
// the plan editor's items "1-2階床・下屋", "2-跳出しﾊﾞﾙｺﾆｰ" (first storey) and
// "3-2階屋根" (second storey).
enum RequiredAreaKind : std::int32_t { RK_UpperFloor = 1, RK_Balcony, RK_UpperRoof };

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

// Records 1..n of a list, n its used count: how every reader walks a list.
template <typename List>
auto Used(List& list) {
    return std::span(&list[1], std::size_t(UsedCount(list)));
}

// The numbers 1..n of a list's used records, for a reader that needs a
// record's number. (Written out: clang 14 cannot instantiate libstdc++'s
// views, std::views::iota among them.)
struct RecordNumbers {
    struct Iterator {
        int number;
        int operator*() const { return number; }
        Iterator& operator++() { ++number; return *this; }
        bool operator==(const Iterator&) const = default;
    };
    int count;
    Iterator begin() const { return {1}; }
    Iterator end() const { return {count + 1}; }
};

template <typename List>
RecordNumbers UsedNumbers(const List& list) {
    return {UsedCount(list)};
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
    CellTable<std::string, 0, kLastCol, 0, kLastRow> cells;

    std::string& Cells(int col, int row) { return cells.Cells(col, row); }
    const std::string& Cells(int col, int row) const { return cells.Cells(col, row); }
    void Fill(const std::string& text) { cells.Fill(text); }
    bool operator==(const SkeletonTable&) const = default;
};

// The rectangle layers of a storey's plan.
enum RectLayer : int { RL_RequiredArea = 0, RL_Gravity, RL_FloorSpec, RL_Load };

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
    Table<Table<RectList, ST_1F, ST_3F>, RL_RequiredArea, RL_Load> RectLayers;  // by layer, then storey
    // Advanced by every change to an element list and by New and Open, so a
    // drawing kept of the plan knows when it is out of date.
    std::uint64_t PlanRevision = 0;

    // ---- Calculation control ------------------------------------------------
    std::int32_t StoreyCount = 0;   // kOneStoreyHouse or kTwoStoreyHouse
    SnowCase Snow = SnowCase::NoSnow;
    DampingMode Damping = DampingMode::Pending;
    std::uint8_t InputCheckRequested = false;
    std::uint8_t InputErrorFlag = false;
    std::uint8_t NValueReady = false;
    std::uint8_t ReinforcementPlan = false;

    // State of the general-items window.
    GeneralItemsModel ItemControls;
    // The general items the calculations, checks and sheets read, taken from
    // the window when they are stored, opened, saved or reset.
    GeneralItems Items;

    // ---- Project file ---------------------------------------------------------
    std::string ProjectFileName;
    // Text image of the file: general items (slot k = line k + 1), counts in
    // file order, and every integer field of sections 2..67 in file order.
    std::array<std::string, kGeneralItemCount> GeneralItemTexts;
    std::array<std::string, kElementCountTextCount> ElementCountTexts;
    std::array<std::string, kElementTableTextCount> ElementTableTexts;

    // ---- Wall-row tables ------------------------------------------------------
    WallRowTable WallRows_1F_X, WallRows_1F_Y, WallRows_2F_X, WallRows_2F_Y;
    std::int32_t WallRowCount_1F_X = 0, WallRowCount_1F_Y = 0;
    std::int32_t WallRowCount_2F_X = 0, WallRowCount_2F_Y = 0;
    // What the rows of each storey were built from; none while a storey has
    // no rows (cleared, or the build failed).
    Table<std::optional<WallRowInputs>, ST_1F, ST_2F> WallRowsBuiltFrom;
    // The damping-device types (bit k for Dk) whose values the build of each
    // storey's rows put into Items.userElementStrength/userElementStiffness; rows
    // kept put them there again, as a build would.
    Table<std::uint8_t, ST_1F, ST_2F> WallRowDevicesUsed;
    Table<SetAsideWallRows, ST_1F, ST_2F> WallRowsSetAside;

    SkeletonTable ElementSkeletonTable;

    // ---- Results of the calculations ------------------------------------------
    ScoreResults Score;
    WallTallyResults WallTally;
    LimitResults Limit;
    NValueResults NValue;
    KeptValues Kept;

    // ---- Printing ---------------------------------------------------------------
    // Bookkeeping of the print menu, recomputed by it before use.
    std::int32_t CalculatedStoreys = 0, Calculated1F = 0;
};

// The wall-row table and its count for 1F/2F X/Y.
WallRowTable& WallRowsOf(Project& project, StoreyDir sd);
std::int32_t& WallRowCountOf(Project& project, StoreyDir sd);

inline RectList& RectsOf(Project& project, RectLayer layer, StoreyNo storey) {
    return project.RectLayers[layer][storey];
}
inline const RectList& RectsOf(const Project& project, RectLayer layer, StoreyNo storey) {
    return project.RectLayers[layer][storey];
}
