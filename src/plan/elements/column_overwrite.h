#pragma once
// A column clicked where a column of the storey already stands gives that
// column the joint type now chosen instead of adding a second one.
#include <cstdint>
#include <string>

#include "model/project_data.h"
#include "plan/elements/element_lists.h"

inline const std::string kColumnOverwriteMessage = "入力が重複しています。\r上書きします！";

// With the column tool down, every column of the storey at exactly (x, y)
// (plan coordinates) takes jointType (1 "釘打", 2 VP, 3 "告示"), each after
// its own message box. Gives whether the editor is to store a new column:
// false when a column stood at the point.
bool CheckColumnOverwrite(Project& project, StoreyNo storey, const EditorGuard& guard, std::int32_t x,
                          std::int32_t y, std::int32_t jointType);
