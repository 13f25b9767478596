/*
 * Rewrites the joint type of any column already standing at the clicked point, inside ChangeLists,
 * so the revision rises only if a value actually differs.
 */
#include "plan/elements/column_overwrite.h"

#include "plan/elements/element_compaction.h"
#include "platform/messages.h"

bool CheckColumnOverwrite(Project& project, StoreyNo storey, const EditorGuard& guard, std::int32_t x,
                          std::int32_t y, std::int32_t jointType) {
    // With any other tool down, the list is left untouched and the caller stores as usual.
    if (guard.tool != PlanTool::Column) return true;
    ColumnList& list = project.ColumnLists[storey];
    bool storeNew = true;
    ChangeLists(project, [&] {
        for (ColumnRecord& column : Used(list)) {
            if (column.x != x || column.y != y) continue;
            ShowMessage(kColumnOverwriteMessage);
            storeNew = false;
            column.jointType = jointType;
        }
    }, list);
    return storeNew;
}
