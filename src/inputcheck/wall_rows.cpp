#include "inputcheck/wall_rows.h"

#include "app/element_skeleton.h"
#include "app/project_data.h"
#include "inputcheck/wall_row_table.h"
#include "inputcheck/wall_rows_factor_tables.h"
#include "inputcheck/wall_rows_passes.h"
#include "openings/opening_merge.h"

namespace {

SpanElement Brace(int kind) { return LookUpSpanElement(kBraces, kind); }
SpanElement ClayWall(int kind) { return LookUpSpanElement(kClayWalls, kind); }

const JointTable& OneStoreyHouseJoints(const Project& p, Direction dir) {
    if (p.SnowMode != 1) return kJointOneStoreyPart_NoSnow;
    return dir == DIR_X ? kJointOneStoreyPart_Snow_Koku1 : kJointOneStoreyPart_Snow;
}

// Every bearing element of the storey and direction on its rows: first faces,
// braces, clay walls, damping devices (only with the damping effect) and
// second faces.
void ApplyBearingElements(Project& p, const RowSet& set, StoreyDir sd) {
    ApplyFirstFaces(set, p.ExteriorWallSpecLists[sd], IsExteriorFamily, kExteriorFaces,
                    WallRow::ExteriorSpecMark, p);
    ApplyFirstFaces(set, p.PartitionWallSpecLists[sd], IsPartitionFamily, kFinishFaces,
                    WallRow::PartitionSpecMark, p);
    ApplySpanElements(set, p.BraceLists[sd], kBracePass, Brace);
    ApplySpanElements(set, p.ClayWallLists[sd], kClayWallPass, ClayWall);
    if (p.DampingMode == 2)
        ApplySpanElements(set, p.DamperLists[sd], kDamperPass,
                          [&p](int kind) { return UseDamper(p, kind); });

    ApplySecondFaces(set, p.ExteriorWallSpecLists[sd], IsExteriorFamily, p);
    ApplySecondFaces(set, p.PartitionWallSpecLists[sd], IsPartitionFamily, p);
}

void ApplyFirstStoreyFactors(Project& p, const RowSet& set, Direction dir) {
    if (p.StoreyCount == 1) {
        ApplyDeteriorationFactors(set, kDeteriorationOneStoreyPart, kDeteriorationOneStoreyPart);
        const JointTable& joints = OneStoreyHouseJoints(p, dir);
        ApplyJointFactors(set, joints, joints);
    }
    MarkUnderUpperFloor(set, p.GravityRects_1F);
    if (p.StoreyCount == 2) {
        ApplyDeteriorationFactors(set, kDeteriorationTwoStoreyPart, kDeteriorationOneStoreyPart);
        const bool snow = p.SnowMode == 1;
        ApplyJointFactors(set, snow ? kJointTwoStoreyPart_Snow : kJointTwoStoreyPart_NoSnow,
                          snow ? kJointOneStoreyPart_Snow : kJointOneStoreyPart_NoSnow);
    }
}

void ApplyUpperStoreyFactors(const Project& p, const RowSet& set) {
    const JointTable& joints = p.SnowMode == 1 ? kJointUpperStorey_Snow : kJointUpperStorey_NoSnow;
    ApplyJointFactors(set, joints, joints);
    ApplyDeteriorationFactors(set, kDeteriorationOneStoreyPart, kDeteriorationOneStoreyPart);
}

// One storey and direction, from its element lists to its totals.
void BuildDirection(Project& p, StoreyNo storey, Direction dir) {
    const StoreyDir sd = StoreyDirOf(storey, dir);
    const RowSet set{WallRowsOf(p, sd), WallRowCountOf(p, sd), dir};
    const bool upper = storey == ST_2F;

    MakeRows(set, p.WallLists[sd], p.OpeningLists[sd]);
    // The upper storey's X rows move cells 1..26 only: the build marks (cells
    // 28, 29) stay in the rows they were built in.
    SortRows(set, upper && dir == DIR_X ? WallRow::StrengthTotal : WallRow::FromOpeningMark);
    MarkColumnEnds(set, p.ColumnLists[storey], upper);

    ApplyBearingElements(p, set, sd);
    ClearShortWalls(set);
    if (upper)
        ApplyUpperStoreyFoundation(set);
    else
        ApplyFoundations(set, p.FoundationLists[sd]);
    MarkBoundedOpenings(set, !upper);

    ApplyLengthsAndOpeningFactors(set, p.GridModule);
    MergeOpeningRuns(set.rows, set.count, dir, p.GridModule);
    ApplyReducedValues(set);

    if (upper)
        ApplyUpperStoreyFactors(p, set);
    else
        ApplyFirstStoreyFactors(p, set, dir);
    FinishWallRows(set);
}

void BuildFirstStorey(Project& p) {
    SortListByLine(p.WallLists[SD_1F_X], DIR_X, kPlanMinX, kPlanMaxX);
    SortListByLine(p.WallLists[SD_1F_Y], DIR_Y, kPlanMinY, kPlanMaxY);
    SortListByLine(p.OpeningLists[SD_1F_X], DIR_X, kPlanMinY, kPlanMaxX);
    SortOpeningsAlongLine_X(p.OpeningLists[SD_1F_X]);
    SortListByLine(p.OpeningLists[SD_1F_Y], DIR_Y, kPlanMinY, kPlanMaxY);
    BuildDirection(p, ST_1F, DIR_X);
    BuildDirection(p, ST_1F, DIR_Y);
}

void BuildSecondStorey(Project& p) {
    SortListByLine(p.WallLists[SD_2F_X], DIR_X, kPlanMinX, kPlanMaxX);
    SortListByLine(p.WallLists[SD_2F_Y], DIR_Y, kPlanMinY, kPlanMaxY);
    SortListByLine(p.OpeningLists[SD_2F_X], DIR_X, kPlanMinX, kPlanMaxX);
    SortListByLine(p.OpeningLists[SD_2F_Y], DIR_Y, kPlanMinY, kPlanMaxY);
    BuildDirection(p, ST_2F, DIR_X);
    BuildDirection(p, ST_2F, DIR_Y);
}

void ClearSecondStoreyTables(Project& p) {
    for (StoreyDir sd : {SD_2F_X, SD_2F_Y}) {
        WallRowsOf(p, sd).Clear();
        WallRowCountOf(p, sd) = 0;
    }
}

}  // namespace

void BuildWallRows_1F(Project& project) {
    ClearWallRowTables(project);
    BuildElementSkeletonTable(project);
    if (project.InputCheckRequested != 1) return;
    try {
        BuildFirstStorey(project);
    } catch (...) {
        // A text that does not read as a number stops the build; leave no
        // half-built table behind.
        ClearWallRowTables(project);
        throw;
    }
}

void BuildWallRows_2F(Project& project) {
    // Whatever ran before, no second-storey row outlives this call unless it
    // is rebuilt here.
    ClearSecondStoreyTables(project);
    if (project.StoreyCount == 1 || project.InputCheckRequested != 1) return;
    try {
        BuildSecondStorey(project);
    } catch (...) {
        ClearSecondStoreyTables(project);
        throw;
    }
}
