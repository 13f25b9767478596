/*
 * Computes the inputs that decide a storey's wall rows and compares them with the inputs recorded
 * for the rows in place, so a caller can leave out a rebuild. A Fingerprint folds the storey's
 * element lists, slots past each count included, into one 64-bit value, and another folds the
 * element skeleton table and the user-element grid. WallRowInputsOf joins these with the plan
 * revision and the project choices. ClearWallRowTables resets the first- and second-storey tables
 * and forgets their inputs, so WallRowsCurrent reports false until a builder records new ones. It
 * also sorts ElementKind texts into families and maps grid modules to metres.
 */
#include "model/wall_row_table.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

#include "model/project_data.h"

namespace {
bool IsOneOf(std::string_view kind, std::initializer_list<std::string_view> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Tells a changed input from an unchanged one: every value goes into one
// 64-bit sum, mixed so that the order of the values counts.
class Fingerprint {
public:
    // Rotating the sum before the xor and multiplying after it spread each value over all 64 bits;
    // unsigned arithmetic wraps, so the sum is defined for any input.
    void Add(std::uint64_t v) { sum_ = (std::rotl(sum_, 5) ^ v) * 0x9E3779B97F4A7C15ULL; }
    void Add(const std::string& text) {
        // The length goes in first, so the same characters split differently between two texts
        // give a different sum.
        Add(text.size());
        for (unsigned char c : text) Add(c);
    }
    void Add(const SegmentRecord& r) {
        for (std::int32_t v : {r.x1, r.y1, r.x2, r.y2, r.kind, r.grade, r.mark}) Add(std::uint32_t(v));
    }
    void Add(const ColumnRecord& r) {
        for (std::int32_t v : {r.x, r.y, r.jointType, r.extra1, r.extra2, r.extra3}) Add(std::uint32_t(v));
    }
    void Add(const RectRecord& r) {
        for (std::int32_t v : {r.x1, r.y1, r.x2, r.y2, r.spec, r.subSpec, r.kind}) Add(std::uint32_t(v));
    }
    // Every slot, also past the count.
    template <typename List>
    void AddList(const List& list) {
        // The count goes in before the slots, so lists with equal slots but different counts
        // differ.
        Add(std::uint32_t(list.Count));
        for (const auto& record : list.records.items) Add(record);
    }
    std::uint64_t Value() const { return sum_; }

private:
    std::uint64_t sum_ = 0xCBF29CE484222325ULL;
};

// Both directions of the storey, X before Y; the foundation lists and the gravity rectangles count
// only for the first storey.
std::uint64_t ElementListsOf(const Project& p, StoreyNo storey) {
    Fingerprint f;
    for (Direction dir : {DIR_X, DIR_Y}) {
        const StoreyDir sd = StoreyDirOf(storey, dir);
        f.AddList(p.WallLists[sd]);
        f.AddList(p.OpeningLists[sd]);
        f.AddList(p.ExteriorWallSpecLists[sd]);
        f.AddList(p.PartitionWallSpecLists[sd]);
        f.AddList(p.BraceLists[sd]);
        f.AddList(p.ClayWallLists[sd]);
        f.AddList(p.DamperLists[sd]);
        if (storey == ST_1F) f.AddList(p.FoundationLists[sd]);
    }
    f.AddList(p.ColumnLists[storey]);
    if (storey == ST_1F) f.AddList(RectsOf(p, RL_Gravity, ST_1F));
    return f.Value();
}

// Taken alike for every storey. The grid's column and row counts go in before its cells, so grids
// with the same cells in another shape differ.
std::uint64_t ElementValuesOf(const Project& p) {
    Fingerprint f;
    for (const auto& row : p.ElementSkeletonTable.cells.rows.items)
        for (const std::string& cell : row.items) f.Add(cell);
    const TextGrid& grid = p.Items.userElements;
    f.Add(std::uint32_t(grid.ColCount()));
    f.Add(std::uint32_t(grid.RowCount()));
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) f.Add(grid.Cells(c, r));
    return f.Value();
}

}  // namespace

void WallRowTable::Clear() {
    for (auto& row : rows.items) row.cells.Fill("0");
}

void ClearWallRowTables(Project& project) {
    for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y}) {
        WallRowsOf(project, sd).Clear();
        WallRowCountOf(project, sd) = 0;
    }
    // With no recorded inputs, WallRowsCurrent compares an empty optional with a value and returns
    // false for both storeys.
    project.WallRowsBuiltFrom.Fill(std::nullopt);
    project.WallRowDevicesUsed.Fill(0);
    // The set-aside rows lose their recorded inputs too, so they no longer match any inputs.
    for (StoreyNo storey : {ST_1F, ST_2F}) project.WallRowsSetAside[storey].builtFrom.reset();
}

// Each predicate compares the whole ElementKind text; a text outside its list gives false.
bool IsSolidWall(std::string_view kind) { return IsOneOf(kind, {kExteriorWall, kPartitionWall}); }
bool IsWindowType(std::string_view kind) { return IsOneOf(kind, {"外マド", "間マド"}); }
bool IsDoorType(std::string_view kind) { return IsOneOf(kind, {"外戸", "間戸"}); }
bool IsFullOpening(std::string_view kind) { return IsOneOf(kind, {"外全", "間全"}); }
bool IsWindowOrDoor(std::string_view kind) { return IsWindowType(kind) || IsDoorType(kind); }
bool IsExteriorFamily(std::string_view kind) {
    return IsOneOf(kind, {"外無", "外マド", "外戸", "外全"});
}
bool IsPartitionFamily(std::string_view kind) {
    return IsOneOf(kind, {"間無", "間マド", "間戸", "間全"});
}

// Example: Items.gridModule 985 gives 0.985; 900 gives 0, which makes any length computed from it
// 0.
long double ModuleLength(std::int32_t gridModule) {
    switch (gridModule) {
        case 910: return 0.91L;
        case 940: return 0.94L;
        case 985: return 0.985L;
        case 1000: return 1.0L;
        default: return 0.0L;  // the input check reports the missing grid module
    }
}

WallRowInputs WallRowInputsOf(const Project& project, StoreyNo storey) {
    WallRowInputs in;
    in.planRevision = project.PlanRevision;
    in.elementLists = ElementListsOf(project, storey);
    in.elementValues = ElementValuesOf(project);
    in.storeyCount = project.StoreyCount;
    in.gridModule = project.Items.gridModule;
    in.checkRequested = project.InputCheckRequested;
    in.snow = project.Snow == SnowCase::Snow;
    in.damped = project.Damping == DampingMode::With;
    return in;
}

// Also false when no inputs are recorded for the storey, as after ClearWallRowTables.
bool WallRowsCurrent(const Project& project, StoreyNo storey) {
    return project.WallRowsBuiltFrom[storey] == WallRowInputsOf(project, storey);
}
