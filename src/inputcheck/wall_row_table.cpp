/*
 * Classifies wall-row element kinds by their text and maps grid modules to lengths. It also
 * empties every storey's wall-row tables, together with their build records, device marks and
 * set-aside build records.
 */
#include "inputcheck/wall_row_table.h"

#include <algorithm>
#include <initializer_list>

#include "app/project_data.h"

namespace {
bool IsOneOf(std::string_view kind, std::initializer_list<std::string_view> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}
}  // namespace

// Every cell becomes the text "0"; callers reset the row count separately.
void WallRowTable::Clear() {
    for (auto& row : rows.items) row.cells.Fill("0");
}

void ClearWallRowTables(Project& project) {
    for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y}) {
        WallRowsOf(project, sd).Clear();
        WallRowCountOf(project, sd) = 0;
    }
    project.WallRowsBuiltFrom.Fill(std::nullopt);
    project.WallRowDevicesUsed.Fill(0);
    // Only the set-aside build record is reset, so the set-aside tables no longer match any inputs
    // and are never swapped back.
    for (StoreyNo storey : {ST_1F, ST_2F}) project.WallRowsSetAside[storey].builtFrom.reset();
}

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

// The module in millimetres becomes metres, so 910 gives 0.91.
long double ModuleLength(std::int32_t gridModule) {
    switch (gridModule) {
        case 910: return 0.91L;
        case 940: return 0.94L;
        case 985: return 0.985L;
        case 1000: return 1.0L;
        default: return 0.0L;  // the input check reports the missing grid module
    }
}
