#include "inputcheck/wall_row_table.h"

#include "app/project_data.h"

void WallRowTable::Clear() {
    for (auto& row : rows.items) row.cells.Fill("0");
}

void ClearWallRowTables(Project& project) {
    for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y}) {
        WallRowsOf(project, sd).Clear();
        WallRowCountOf(project, sd) = 0;
    }
}
