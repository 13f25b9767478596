#pragma once
// Small helpers of the score-method tests.
#include <initializer_list>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "platform/text_grid.h"

// Replaces the records of a rectangle list.
inline void SetRects(RectList& list, std::initializer_list<RectRecord> rects) {
    list.Count = 0;
    for (const RectRecord& r : rects) list[++list.Count] = r;
}

// The texts of one grid row.
inline std::vector<std::string> Row(const TextGrid& g, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < g.ColCount(); ++c) cells.push_back(g.Cells(c, row));
    return cells;
}
