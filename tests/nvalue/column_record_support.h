#pragma once
// N-value column records filled by hand, for the tests that draw or print
// them without running the calculation.
#include "model/project_data.h"

struct ColumnRecordSpec {
    int index;
    long double line, position, wallEnd, pw;
    int opening = 0, brace = 0;
};

inline void PutColumnRecord(NValueResults& n, StoreyNo storey, Direction dir, const ColumnRecordSpec& s) {
    NValueColumnRecord& r = n.NValueColumns[StoreyDirOf(storey, dir)][s.index];
    r[column_field::Line] = s.line;
    r[column_field::Position] = s.position;
    r[column_field::WallEnd] = s.wallEnd;
    r[column_field::Pw] = s.pw;
    r[column_field::Opening] = s.opening;
    r[column_field::BraceKind] = s.brace;
}
