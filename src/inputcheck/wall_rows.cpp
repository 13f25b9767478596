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

void BuildDirection_1F(Project& p, Direction dir) {
    const StoreyDir sd = StoreyDirOf(ST_1F, dir);
    const RowSet set{WallRowsOf(p, sd), WallRowCountOf(p, sd), dir};

    MakeRows(set, p.WallLists[sd], p.OpeningLists[sd]);
    SortRows(set, WallRow::FromOpeningMark);
    MarkColumnEnds(set, p.ColumnLists[ST_1F], false);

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
    ClearShortWalls(set);
    ApplyFoundations(set, p.FoundationLists[sd]);
    MarkBoundedOpenings(set, true);

    ApplyLengthsAndOpeningFactors(set, p.GridModule);
    if (dir == DIR_X)
        MergeOpeningRuns_1F_X(p);
    else
        MergeOpeningRuns_1F_Y(p);
    ApplyReducedValues(set);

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
    FinishWallRows(set);
}

void BuildFirstStorey(Project& p) {
    SortListByLine(p.WallLists[SD_1F_X], DIR_X, kPlanMinX, kPlanMaxX);
    SortListByLine(p.WallLists[SD_1F_Y], DIR_Y, kPlanMinY, kPlanMaxY);
    SortListByLine(p.OpeningLists[SD_1F_X], DIR_X, kPlanMinY, kPlanMaxX);
    SortOpeningsAlongLine_X(p.OpeningLists[SD_1F_X]);
    SortListByLine(p.OpeningLists[SD_1F_Y], DIR_Y, kPlanMinY, kPlanMaxY);
    BuildDirection_1F(p, DIR_X);
    BuildDirection_1F(p, DIR_Y);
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

void BuildWallRows_2F(Project&) {}
