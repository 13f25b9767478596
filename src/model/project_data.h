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
#include <string>
#include <vector>

#include "model/plan_records.h"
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

// Texts of the element skeleton curves: columns 0..10 by rows 0..40.
struct SkeletonTable {
    static constexpr int kLastCol = 10, kLastRow = 40;
    CellTable<std::string, 0, kLastCol, 0, kLastRow> cells;

    std::string& Cells(int col, int row) { return cells.Cells(col, row); }
    const std::string& Cells(int col, int row) const { return cells.Cells(col, row); }
    void Fill(const std::string& text) { cells.Fill(text); }
    bool operator==(const SkeletonTable&) const = default;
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
    // One message for each record the last open left out of its list (a
    // gable wall the plan editor stored off the grid). The file still holds
    // them until a save writes the project; closing asks to save till then.
    std::vector<std::string> LeftOutAtOpen;
    // Advanced by every edit the designer makes in the general-items window;
    // what a calculation or a command writes into the items is no such edit.
    std::uint64_t ItemsEditRevision = 0;
    // The project as it stood when last opened, made new or saved
    // (TakeAsSaved): its file lines with the general items shown, and the
    // plan's and the items' revisions then.
    std::vector<std::string> SavedLines;
    std::uint64_t SavedPlanRevision = 0;
    std::uint64_t SavedItemsEditRevision = 0;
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
    // The case of the run that made the results held (score, limit-strength,
    // detail and N-value results and the snow grid): every result held is of
    // the last run, which starts from none; none while no run's results are
    // held.
    std::optional<RunCase> ResultsCase;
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

// The case the result windows, the print menu and the sheets name and lay
// out their pages by: that of the results held, or before any run the
// project's own settings and storey count. A choice in the input-check window
// that no run has taken, and a general item changed since the run, never
// show here.
RunCase ShownCase(const Project& project);

// A copy of the plan the score chain reads, of the storeys the storey count
// calculates, for its results to keep.
ResultPlan ResultPlanOf(const Project& project);
// The lists the drawings beside the score results show: those of the plan
// the results were calculated from, or the plan at hand while no run has kept
// one (then there are no results beside it).
const SegmentList100& ResultWalls(const Project& project, StoreyDir sd);
const SegmentList100& ResultOpenings(const Project& project, StoreyDir sd);
const RectList& ResultRects(const Project& project, RectLayer layer, StoreyNo storey);
// The same for the walls the hardware plans draw beside the N values.
const SegmentList100& NValueWalls(const Project& project, StoreyDir sd);
