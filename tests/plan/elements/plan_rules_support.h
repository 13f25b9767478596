#pragma once
// Small projects for the plan element rules: lists filled with given records.
#include <memory>
#include <vector>

#include "model/project_data.h"
#include "model/project_reset.h"

inline std::unique_ptr<Project> EmptyPlanProject() {
    auto p = std::make_unique<Project>();
    ResetProjectData(*p);
    return p;
}

// Puts the records into slots 1..n and sets the count to n.
template <typename List, typename Record>
void Fill(List& list, const std::vector<Record>& records) {
    int i = 1;
    for (const Record& r : records) list[i++] = r;
    list.Count = int(records.size());
}

// Records 1..count.
template <typename List>
auto Held(const List& list) {
    std::vector<std::remove_cvref_t<decltype(list[1])>> records;
    for (int i = 1; i <= list.Count; ++i) records.push_back(list[i]);
    return records;
}

inline SegmentRecord XSeg(int x1, int x2, int y, int kind = 1, int grade = 1) {
    return {x1, y, x2, y, kind, grade, 0};
}
inline SegmentRecord YSeg(int x, int y1, int y2, int kind = 1, int grade = 1) {
    return {x, y1, x, y2, kind, grade, 0};
}
