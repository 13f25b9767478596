#pragma once
// Helpers to lay out small plans in code for the wall-row tests.
#include <memory>

#include "model/general_items_model.h"
#include "model/project_data.h"
#include "inputcheck/wall_rows_passes.h"

namespace wall_rows_test {

// A new project (general items at their defaults) with the input check
// requested, ready for BuildWallRows_1F.
inline std::unique_ptr<Project> NewProject(int storeys = 1, int gridModule = 910) {
    auto p = std::make_unique<Project>();
    p->GeneralItemTexts.fill("0");
    p->ElementSkeletonTable.Fill("0");
    ResetGeneralItemsForm(*p);
    p->StoreyCount = storeys;
    p->Items.gridModule = gridModule;
    p->InputCheckRequested = true;
    ClearWallRowTables(*p);
    return p;
}

// An X element on line y from x1 to x2; a Y element on line x from y1 down to y2.
inline SegmentRecord XSeg(int y, int x1, int x2, int kind = 1, int grade = 1) {
    return {x1, y, x2, y, kind, grade, 0};
}
inline SegmentRecord YSeg(int x, int y1, int y2, int kind = 1, int grade = 1) {
    return {x, y1, x, y2, kind, grade, 0};
}

template <typename List, typename Record>
void Add(List& list, const Record& record) {
    list[++list.Count] = record;
}

inline void AddColumn(Project& p, int x, int y, int jointType, StoreyNo storey = ST_1F) {
    Add(p.ColumnLists[storey], ColumnRecord{x, y, jointType, 0, 0, 0});
}

// "x,y" of a row's start point.
inline std::string Start(const WallRowTable& t, int row) {
    return t[row][WallRow::X1] + "," + t[row][WallRow::Y1];
}

// A table as the clearing leaves it, to compare whole tables with.
inline std::unique_ptr<WallRowTable> EmptyTable() {
    auto table = std::make_unique<WallRowTable>();
    table->Clear();
    return table;
}

inline RowSet RowsOf(Project& p, StoreyDir sd) {
    return RowSet{WallRowsOf(p, sd), WallRowCountOf(p, sd), sd == SD_1F_X || sd == SD_2F_X ? DIR_X : DIR_Y};
}

}  // namespace wall_rows_test

namespace wall_rows_test {

// The rows of one storey and direction as the row phase leaves them.
inline RowSet MakeSortedRows(Project& p, StoreyDir sd) {
    const RowSet set = RowsOf(p, sd);
    MakeRows(set, p.WallLists[sd], p.OpeningLists[sd]);
    SortRows(set, WallRow::FromOpeningMark);
    return set;
}

}  // namespace wall_rows_test
