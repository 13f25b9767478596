#include "inputcheck/wall_rows.h"

#include <cstdint>
#include <string>

#include "model/element_skeleton.h"
#include "model/project_data.h"
#include "model/wall_row_table.h"
#include "inputcheck/wall_rows_factor_tables.h"
#include "inputcheck/wall_rows_passes.h"
#include "openings/opening_merge.h"

namespace {

constexpr int kDamperKinds = 6;  // D1..D6

SpanElement Brace(int kind) { return LookUpSpanElement(kBraces, kind); }
SpanElement ClayWall(int kind) { return LookUpSpanElement(kClayWalls, kind); }

const JointTable& OneStoreyHouseJoints(const Project& p, Direction dir) {
    if (p.Snow != SnowCase::Snow) return kJointOneStoreyPart_NoSnow;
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
    if (p.Damping == DampingMode::With)
        ApplySpanElements(set, p.DamperLists[sd], kDamperPass, [&p, sd](int kind) {
            if (kind >= 1 && kind <= kDamperKinds) p.WallRowDevicesUsed[StoreyOf(sd)] |= 1 << kind;
            return UseDamper(p, kind);
        });

    ApplySecondFaces(set, p.ExteriorWallSpecLists[sd], IsExteriorFamily, p);
    ApplySecondFaces(set, p.PartitionWallSpecLists[sd], IsPartitionFamily, p);
}

void ApplyFirstStoreyFactors(Project& p, const RowSet& set, Direction dir) {
    if (p.StoreyCount == kOneStoreyHouse) {
        ApplyDeteriorationFactors(set, kDeteriorationOneStoreyPart, kDeteriorationOneStoreyPart);
        const JointTable& joints = OneStoreyHouseJoints(p, dir);
        ApplyJointFactors(set, joints, joints);
    }
    MarkUnderUpperFloor(set, RectsOf(p, RL_Gravity, ST_1F));
    if (p.StoreyCount == kTwoStoreyHouse) {
        ApplyDeteriorationFactors(set, kDeteriorationTwoStoreyPart, kDeteriorationOneStoreyPart);
        const bool snow = p.Snow == SnowCase::Snow;
        ApplyJointFactors(set, snow ? kJointTwoStoreyPart_Snow : kJointTwoStoreyPart_NoSnow,
                          snow ? kJointOneStoreyPart_Snow : kJointOneStoreyPart_NoSnow);
    }
}

void ApplyUpperStoreyFactors(const Project& p, const RowSet& set) {
    const JointTable& joints = p.Snow == SnowCase::Snow ? kJointUpperStorey_Snow : kJointUpperStorey_NoSnow;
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

    ApplyLengthsAndOpeningFactors(set, p.Items.gridModule);
    MergeOpeningRuns(set.rows, set.count, dir, p.Items.gridModule);
    ApplyReducedValues(set);

    if (upper)
        ApplyUpperStoreyFactors(p, set);
    else
        ApplyFirstStoreyFactors(p, set, dir);
    FinishWallRows(set);
}

// The sort of the first storey's X openings admits x1 from one module left of
// axis X0 (the left edge of the rectangle area); every other sort starts at
// the axes.
constexpr int kFirstStoreyXOpeningSortMinX = 36;

void BuildFirstStorey(Project& p) {
    SortListByLine(p.WallLists[SD_1F_X], DIR_X, kPlanMinX, kPlanMaxX);
    SortListByLine(p.WallLists[SD_1F_Y], DIR_Y, kPlanMinY, kPlanMaxY);
    SortListByLine(p.OpeningLists[SD_1F_X], DIR_X, kFirstStoreyXOpeningSortMinX, kPlanMaxX);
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

void ClearStoreyTables(Project& p, StoreyNo storey) {
    for (Direction dir : {DIR_X, DIR_Y}) {
        WallRowsOf(p, StoreyDirOf(storey, dir)).Clear();
        WallRowCountOf(p, StoreyDirOf(storey, dir)) = 0;
    }
    p.WallRowsBuiltFrom[storey].reset();
    p.WallRowDevicesUsed[storey] = 0;
}

// The rows in place and those set aside change places.
void SwapWithSetAside(Project& p, StoreyNo storey) {
    SetAsideWallRows& aside = p.WallRowsSetAside[storey];
    for (Direction dir : {DIR_X, DIR_Y}) {
        std::swap(WallRowsOf(p, StoreyDirOf(storey, dir)), aside.tables[dir]);
        std::swap(WallRowCountOf(p, StoreyDirOf(storey, dir)), aside.counts[dir]);
    }
    std::swap(p.WallRowsBuiltFrom[storey], aside.builtFrom);
    std::swap(p.WallRowDevicesUsed[storey], aside.devicesUsed);
}

// Rows kept instead of built: the device values their build recorded.
void UseDevicesAgain(Project& p, StoreyNo storey) {
    for (int kind = 1; kind <= kDamperKinds; ++kind)
        if (p.WallRowDevicesUsed[storey] & (1 << kind)) UseDamper(p, kind);
}

// Empties the storey's tables; rows that were built are set aside first.
void SetAsideAndClear(Project& p, StoreyNo storey) {
    if (p.WallRowsBuiltFrom[storey]) SwapWithSetAside(p, storey);
    ClearStoreyTables(p, storey);
}

// Gives the storey the rows of the present inputs: those in place, those set
// aside, or, when neither was built from them, a build (`build` fills the
// emptied tables; one that fails leaves all tables empty). True when it built.
template <typename Build>
bool BuildUnlessKept(Project& project, StoreyNo storey, Build build) {
    const WallRowInputs inputs = WallRowInputsOf(project, storey);
    if (project.WallRowsSetAside[storey].builtFrom == inputs && project.WallRowsBuiltFrom[storey] != inputs)
        SwapWithSetAside(project, storey);
    if (project.WallRowsBuiltFrom[storey] == inputs) {
        UseDevicesAgain(project, storey);
        return false;
    }
    SetAsideAndClear(project, storey);
    try {
        build();
    } catch (...) {
        // A text that does not read as a number stops the build; leave no
        // half-built table behind.
        ClearWallRowTables(project);
        throw;
    }
    project.WallRowsBuiltFrom[storey] = inputs;
    return true;
}

// The second-storey rows as a build that makes none leaves them.
bool BuiltEmpty(const std::optional<WallRowInputs>& builtFrom) {
    return builtFrom && (builtFrom->storeyCount == kOneStoreyHouse || !builtFrom->checkRequested);
}

}  // namespace

void BuildWallRows_1F(Project& project) {
    try {
        BuildElementSkeletonTable(project);
    } catch (...) {
        ClearWallRowTables(project);
        throw;
    }
    const bool built = BuildUnlessKept(project, ST_1F, [&] {
        if (project.InputCheckRequested) BuildFirstStorey(project);
    });
    // A build of the first storey leaves the second storey empty, and so does
    // every call for a house of one storey, whose second storey nothing builds
    // (the second-storey builder keeps its own rows aside for the next call).
    if ((built || project.StoreyCount != kTwoStoreyHouse) && !BuiltEmpty(project.WallRowsBuiltFrom[ST_2F]))
        SetAsideAndClear(project, ST_2F);
}

void BuildWallRows_2F(Project& project) {
    BuildUnlessKept(project, ST_2F, [&] {
        if (project.StoreyCount != kOneStoreyHouse && project.InputCheckRequested) BuildSecondStorey(project);
    });
}
