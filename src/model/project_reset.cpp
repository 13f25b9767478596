/*
 * Puts the project's model data back to defined start states at several depths. ResetProjectData
 * empties the first- and second-storey element lists and their texts, then clears the result
 * structs field by field. The other entry points each clear one narrower layer: the third-storey
 * lists, or the results replaced wholesale by default-built structs through FreshResults, or the
 * kept values replaced whole. The generic list helpers rely on every element list having a records
 * table with Fill and a Count.
 */
#include "model/project_reset.h"

#include "model/general_items_pack.h"
#include "model/project_data.h"

#include <memory>

namespace {

// The result structs are large: the fresh one is made on the heap.
template <typename T>
void AssignFresh(T& target) {
    // The default-built T is copied into target, and the unique_ptr frees it at the end of this
    // statement.
    target = *std::make_unique<T>();
}

template <typename List>
void ClearList(List& list) {
    // Fill covers the whole capacity, not only the first Count records, so no stale field survives
    // behind the count.
    list.records.Fill({});
    list.Count = 0;
}

void ClearRoomNames(RoomNameList& list, const std::string& text) {
    // Each of the three texts of every record gets the same value: "0" for the first two storeys,
    // "" for the third.
    list.records.Fill(RoomNameRecord{text, text, text});
    list.Count = 0;
}

// Every segment, column and rectangle list of one storey (room names aside).
void ForEachStoreyList(Project& p, StoreyNo storey, auto&& fn) {
    for (Direction dir : {DIR_X, DIR_Y}) {
        const StoreyDir sd = StoreyDirOf(storey, dir);
        fn(p.WallLists[sd]);
        fn(p.OpeningLists[sd]);
        fn(p.ExteriorWallSpecLists[sd]);
        fn(p.PartitionWallSpecLists[sd]);
        fn(p.BraceLists[sd]);
        fn(p.ClayWallLists[sd]);
        fn(p.DamperLists[sd]);
        fn(p.GableWallLists[sd]);
    }
    fn(p.ColumnLists[storey]);
    for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec, RL_Load})
        fn(RectsOf(p, layer, storey));
}

void ResetElementLists(Project& p) {
    auto clear = [](auto& list) { ClearList(list); };
    ForEachStoreyList(p, ST_1F, clear);
    ForEachStoreyList(p, ST_2F, clear);
    // Foundations and footing stones exist only for the first storey, so they sit outside
    // ForEachStoreyList.
    ClearList(p.FoundationLists[SD_1F_X]);
    ClearList(p.FoundationLists[SD_1F_Y]);
    ClearList(p.FootingStoneList);
    ClearRoomNames(p.RoomNameLists[ST_1F], "0");
    ClearRoomNames(p.RoomNameLists[ST_2F], "0");
    p.ElementCountTexts.fill("0");
}

void ResetScoreResults(ScoreResults& f) {
    // These two factors go back to 1.0, not to 0 like the rest of the struct.
    f.FloorLoadRfl = 1.0L;
    f.FloorLoadQKfl2 = 1.0L;
    f.AreaA1 = f.AreaA2 = 0;
    f.PossessedStrength.Fill(0);
    f.ComputedFrom.reset();
    f.CalculatedPlan.reset();
    for (auto* points : {&f.GravityCentre, &f.RigidityCentre, &f.EccentricDistance, &f.ElasticRadius})
        points->Fill({});
    for (auto* points : {&f.GravityCentrePx, &f.RigidityCentrePx}) points->Fill({});
    for (auto* values : {&f.EccentricityRatio, &f.FeFactor, &f.FsFactor}) values->Fill(0);
    f.EccentricityFactorInv.Fill(0);
    f.StiffnessRatioValues.Fill(0);
    f.PartUnitWeights.Fill(0);
    f.PartAreas.Fill(0);
    f.PartWeightTable.Fill(0);
    // Entry 0 of the line sums is not theirs to clear.
    for (int sd = SD_1F_X; sd <= SD_2F_Y; ++sd)
        f.LineStrength[sd].FillRange(1, LineTableLast(DirectionOf(StoreyDir(sd))), 0);
    f.RequiredAreaRowCount.Fill(0);
    f.FloorMagRowCount.Fill(0);
    for (StoreyNo st : {ST_1F, ST_2F}) {
        f.RequiredAreaRows[st].Fill("0");
        f.FloorMagRows[st].Fill("0");
        TorsionMarks& m = f.TorsionPlanMarks[st];
        m.GravityMarkX = m.GravityMarkY = m.RigidityMarkX = m.RigidityMarkY = 0;
    }
}

void ResetKeptValues(KeptValues& k) {
    k.StoreyQ30.Fill(0);
    k.StoreyQ120.Fill(0);
    // The displacements at 1/30 rad and y2 at 1/120 in Y stay for the next damped run.
    TwoStoreyKeptValuesType& t = k.TwoStoreyKeptValues;
    t.TwoStoreyY2At120_X = 0;
    t.TwoStoreyQ1At30_X = t.TwoStoreyQ2At30_X = 0;
    t.TwoStoreyQ1At30_Y = t.TwoStoreyQ2At30_Y = 0;
}

void ResetNValueResults(NValueResults& n) {
    n.OutlineRectCount.Fill(0);
    n.OutlineCorners.Fill({});
    for (int sd = SD_1F_X; sd <= SD_2F_Y; ++sd) {
        n.NValueWallInput[sd].Fill({});
        for (auto& record : n.NValueColumns[sd].items) record.Fill(0);
        n.HardwareClass[sd].Fill({});
        for (auto& row : n.NValueRows[sd].items) row.Fill("0");
    }
    for (Direction dir : {DIR_X, DIR_Y}) {
        n.NValueLinkTable[dir].Fill({});
        n.NValueUpperTable[dir].Fill({});
        n.FrameLineCoords[dir].Fill(0);
    }
    // Only the first 24 names of each half; the rest stay.
    n.FrameLineNames.FillRange(0, 23, "");
    // Both ranges are inclusive: entries 0..23 and 300..323, 24 names each.
    n.FrameLineNames.FillRange(300, 323, "");
}

// Besides the four fresh structs, this drops NValueReady, so no N values count as held.
void FreshResults(Project& p) {
    p.NValueReady = false;
    AssignFresh(p.Score);
    AssignFresh(p.WallTally);
    AssignFresh(p.Limit);
    AssignFresh(p.NValue);
}

}  // namespace

void ResetProjectData(Project& p) {
    p.StoreyCount = kTwoStoreyHouse;
    p.Snow = SnowCase::NoSnow;
    p.Damping = DampingMode::Pending;
    p.InputErrorFlag = false;
    p.InputCheckRequested = false;
    p.Items.buildingWeightClass = 0;
    p.Items.snowDepth = 0;
    p.ProjectFileName.clear();
    p.LeftOutAtOpen.clear();

    ResetElementLists(p);
    // Bumped only after the lists are emptied, so anything comparing revisions sees the emptied
    // plan as a change.
    ++p.PlanRevision;
    p.GeneralItemTexts.fill("0");
    p.ElementSkeletonTable.Fill("0");
    ResetScoreResults(p.Score);
    ResetKeptValues(p.Kept);
    ResetNValueResults(p.NValue);
    // Runs last, after the general-item texts have all been set to "0".
    TakeTypedItems(p);
}

void ClearThirdStoreyLists(Project& p) {
    ForEachStoreyList(p, ST_3F, [](auto& list) { ClearList(list); });
    ClearRoomNames(p.RoomNameLists[ST_3F], "");
}

void ClearCalculationResults(Project& p) {
    ClearWallRowTables(p);
    FreshResults(p);
    // With no case held, a later ReturnToResultsCase falls back to a default-built RunCase.
    p.ResultsCase.reset();
}

void ClearHeldResults(Project& p) {
    FreshResults(p);
    // What a build with the devices put into the general items; a build with
    // them puts it there again.
    for (int k = kFirstDeviceEntry; k <= kLastDeviceEntry; ++k) {
        p.Items.userElementStrength[k] = 0;
        p.Items.userElementStiffness[k] = 0;
    }
}

void ReturnToResultsCase(Project& p) {
    const RunCase held = p.ResultsCase.value_or(RunCase{});
    p.Snow = held.snow;
    p.Damping = held.damping;
}

// Unlike ResetKeptValues, which spares some two-storey fields, this replaces every kept value.
void ClearKeptValues(Project& p) { AssignFresh(p.Kept); }
