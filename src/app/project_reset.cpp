/*
 * Returns the project to its starting state, and clears the third storey's lists through a
 * separate call. ResetProjectData sets the calculation-control and plan-editor values, clears the
 * first- and second-storey element lists, and fills the general-item and skeleton texts with "0".
 * Helpers in the anonymous namespace then zero the score, limit-strength, N-value and torsion-mark
 * results. Some tables are cleared only in part: line-sum entry 0, half of the kept two-storey
 * values, most frame-line names and the torsion-mark texts keep their values.
 */
#include "app/project_reset.h"

#include "app/project_data.h"

namespace {

// Every record becomes a default record, including the unused slot 0 of a 0-based list, so records
// past the count stay empty as ElementList requires.
template <typename List>
void ClearList(List& list) {
    list.records.Fill({});
    list.Count = 0;
}

// All three text fields of every record get the same text: "0" for the first and second storeys,
// the empty text for the third.
void ClearRoomNames(RoomNameList& list, const std::string& text) {
    list.records.Fill(RoomNameRecord{text, text, text});
    list.Count = 0;
}

// Every segment, column and rectangle list of one storey (room names aside).
void ForEachStoreyList(Project& p, StoreyNo storey, auto&& fn) {
    // For each direction the eight segment kinds come first, then the storey's column list and its
    // four rectangle layers. Foundation, footing-stone and room-name lists are not visited here.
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
    // Foundations and footing stones belong to the first storey only, so they are cleared outside
    // the per-storey walk.
    ClearList(p.FoundationLists[SD_1F_X]);
    ClearList(p.FoundationLists[SD_1F_Y]);
    ClearList(p.FootingStoneList);
    ClearRoomNames(p.RoomNameLists[ST_1F], "0");
    ClearRoomNames(p.RoomNameLists[ST_2F], "0");
    p.ElementCountTexts.fill("0");
}

void ResetScoreResults(Project& p) {
    // QKfl2 and Rfl restart at 1 rather than 0, while QKfl1 and the line-stiffness sums are not
    // touched here.
    p.FloorLoadRfl = 1.0L;
    p.FloorLoadQKfl2 = 1.0L;
    p.AreaA1 = p.AreaA2 = 0;
    p.StoreyDirResult.Fill(0);
    for (auto* c : {&p.GravityCentre_1F, &p.GravityCentre_2F, &p.RigidityCentre_1F, &p.RigidityCentre_2F,
                    &p.EccentricDistance_1F, &p.EccentricDistance_2F, &p.ElasticRadius_1F,
                    &p.ElasticRadius_2F})
        *c = PointF{};
    for (auto* c : {&p.GravityCentrePx_1F, &p.GravityCentrePx_2F, &p.RigidityCentrePx_1F,
                    &p.RigidityCentrePx_2F})
        *c = PointI{};
    for (auto* v : {&p.EccentricityRatio_1F_X, &p.EccentricityRatio_1F_Y, &p.EccentricityRatio_2F_X,
                    &p.EccentricityRatio_2F_Y, &p.FeFactor_1F_X, &p.FeFactor_1F_Y, &p.FeFactor_2F_X,
                    &p.FeFactor_2F_Y, &p.FsFactor_1F_X, &p.FsFactor_1F_Y, &p.FsFactor_2F_X,
                    &p.FsFactor_2F_Y})
        *v = 0;
    p.EccentricityFactorInv.Fill(0);
    p.StiffnessRatioValues.Fill(0);
    p.PartUnitWeights.Fill(0);
    p.PartAreas.Fill(0);
    p.PartWeightTable.Fill(0);
    // Entry 0 of the line sums is not theirs to clear.
    p.LineStrength_1F_X.FillRange(1, 208, 0);
    p.LineStrength_2F_X.FillRange(1, 208, 0);
    p.LineStrength_1F_Y.FillRange(1, 128, 0);
    p.LineStrength_2F_Y.FillRange(1, 128, 0);
    p.RequiredAreaRowCount_1F = p.RequiredAreaRowCount_2F = 0;
    p.FloorMagRowCount_1F = p.FloorMagRowCount_2F = 0;
    p.RequiredAreaRows_1F.Fill("0");
    p.RequiredAreaRows_2F.Fill("0");
    p.FloorMagRows_1F.Fill("0");
    p.FloorMagRows_2F.Fill("0");
}

void ResetLimitResults(Project& p) {
    for (auto* v : {&p.StoreyQ30_1F_X, &p.StoreyQ120_1F_X, &p.StoreyQ30_1F_Y, &p.StoreyQ120_1F_Y,
                    &p.StoreyQ30_2F_X, &p.StoreyQ120_2F_X, &p.StoreyQ30_2F_Y, &p.StoreyQ120_2F_Y})
        *v = 0;
    // The displacements at 1/30 rad and y2 at 1/120 in Y stay for the next damped run.
    TwoStoreyKeptValuesType& k = p.TwoStoreyKeptValues;
    // Of the ten kept values only these five are zeroed; Y1 and Y2 at 1/30 in both directions and
    // Y2 at 1/120 in Y survive.
    k.TwoStoreyY2At120_X = 0;
    k.TwoStoreyQ1At30_X = k.TwoStoreyQ2At30_X = 0;
    k.TwoStoreyQ1At30_Y = k.TwoStoreyQ2At30_Y = 0;
}

void ResetNValueResults(Project& p) {
    p.OutlineRectCount_1F = p.OutlineRectCount_2F = 0;
    p.OutlineCorners_1F.Fill({});
    p.OutlineCorners_2F.Fill({});
    for (auto* t : {&p.NValueWallInput_1F_X, &p.NValueWallInput_1F_Y, &p.NValueWallInput_2F_X,
                    &p.NValueWallInput_2F_Y})
        t->Fill(0);
    for (auto* t : {&p.NValueColumns_1F_X, &p.NValueColumns_1F_Y, &p.NValueColumns_2F_X,
                    &p.NValueColumns_2F_Y})
        for (auto& record : t->items) record.Fill(0);
    for (auto* t : {&p.HardwareClass_1F_X, &p.HardwareClass_1F_Y, &p.HardwareClass_2F_X,
                    &p.HardwareClass_2F_Y})
        t->Fill({});
    for (auto* t : {&p.NValueLinkTable_X, &p.NValueLinkTable_Y, &p.NValueUpperTable_X,
                    &p.NValueUpperTable_Y})
        t->Fill(0);
    p.FrameLineCoords_X.Fill(0);
    p.FrameLineCoords_Y.Fill(0);
    for (auto* t : {&p.NValueRows_1F_X, &p.NValueRows_1F_Y, &p.NValueRows_2F_X, &p.NValueRows_2F_Y})
        for (auto& row : t->items) row.Fill("0");
    // Only the first 24 names of each half; the rest stay.
    p.FrameLineNames.FillRange(0, 23, "");
    p.FrameLineNames.FillRange(300, 323, "");
}

void ResetTorsionMarks(TorsionPlanMarks& m) {
    // Only the mark positions are zeroed; the distance and term texts stay.
    m.GravityMarkX = m.GravityMarkY = m.RigidityMarkX = m.RigidityMarkY = 0;
}

}  // namespace

void ResetProjectData(Project& p) {
    // A reset project counts two storeys, with the snow case off and the damping mode pending (0).
    p.StoreyCount = 2;
    p.SnowMode = 0;
    p.DampingMode = 0;
    p.InputErrorFlag = 0;
    p.InputCheckRequested = 0;
    p.BuildingWeightClass = 0;
    p.SnowDepth = 0;
    p.ProjectFileName.clear();

    p.PlanScale = 100;
    p.CurrentSheet = 0;
    p.DragState = 0;
    p.MiddleClickCount = 0;
    p.AcceptNewElement = 1;
    p.CurrentSegment.fill(0);
    p.LabelPos.fill(0);
    p.HitSegment.fill(0);

    ResetElementLists(p);
    ++p.PlanRevision;
    // Every one of the 350 general-item slots reads "0" after this.
    p.GeneralItemTexts.fill("0");
    p.ElementSkeletonTable.Fill("0");
    ResetScoreResults(p);
    ResetLimitResults(p);
    ResetNValueResults(p);
    ResetTorsionMarks(p.TorsionPlanMarks_1F);
    ResetTorsionMarks(p.TorsionPlanMarks_2F);
}

void ClearThirdStoreyLists(Project& p) {
    // The third storey is cleared by its own call, because ResetProjectData leaves its lists
    // untouched.
    ForEachStoreyList(p, ST_3F, [](auto& list) { ClearList(list); });
    ClearRoomNames(p.RoomNameLists[ST_3F], "");
}
