#include "plan/elements/column_overwrite.h"

#include <algorithm>

#include "plan/elements/element_compaction.h"
#include "platform/messages.h"

bool CheckColumnOverwrite(Project& project, StoreyNo storey, const EditorGuard& guard, std::int32_t x,
                          std::int32_t y, std::int32_t jointType) {
    if (guard.tool != PlanTool::Column) return true;
    ColumnList& list = project.ColumnLists[storey];
    bool storeNew = true;
    ChangeLists(project, [&] {
        const int count = std::clamp<int>(list.Count, 0, ColumnList::kCapacity);
        for (int i = 1; i <= count; ++i) {
            if (list[i].x != x || list[i].y != y) continue;
            ShowMessage(kColumnOverwriteMessage);
            storeNew = false;
            list[i].jointType = jointType;
        }
    }, list);
    return storeNew;
}
