#pragma once
// A project holding only what the limit-strength responses read: storey
// curves, storey weights, heights and the ground.
#include <memory>
#include <string>

#include "model/project_data.h"
#include "limit/demand_spectrum.h"
#include "platform/numbers.h"

// One frame line whose storey curve is q (kN at 1/200 .. 1/15).
inline void SetStoreyCurve(Project& p, StoreyNo storey, Direction dir, const DriftValues& q) {
    p.Limit.SkeletonRowCounts[storey][SkeletonCountIndex(dir, kStoreyCurveCount)] = 1;
    CurveTable& curve = p.Limit.StoreyCurveRows[StoreyDirOf(storey, dir)];
    curve.Cells(1, 1) = "0.00";
    for (int d = 0; d < kDriftCount; ++d) curve.Cells(8 + d, 1) = FormatFloat("0.00", q[d]);
}

inline std::unique_ptr<Project> ResponseProject(int storeys, int soilClass) {
    auto p = std::make_unique<Project>();
    p->StoreyCount = storeys;
    p->Damping = DampingMode::Without;
    p->Items.soilClass = soilClass;
    p->Items.zoneFactorZ = 1.0L;
    return p;
}

// Column k (1..5) of a grid row, the texts joined by blanks.
inline std::string GridRow(const TextGrid& grid, int row) {
    std::string text;
    for (int c = 1; c < grid.ColCount(); ++c) text += (c > 1 ? " " : "") + grid.Cells(c, row);
    return text;
}
