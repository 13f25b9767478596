/*
 * Maps a storey and direction to the project's named wall-row members, and chooses which plan the
 * drawings beside the results read. WallRowsOf and WallRowCountOf pick one of four named members
 * by StoreyDir. ResultPlanOf copies the plan lists of the calculated storeys, and the Result and
 * NValue accessors return a run's kept copy when one is held, else the live lists.
 */
#include "model/project_data.h"

#include <stdexcept>

WallRowTable& WallRowsOf(Project& project, StoreyDir sd) {
    switch (sd) {
        case SD_1F_X: return project.WallRows_1F_X;
        case SD_1F_Y: return project.WallRows_1F_Y;
        case SD_2F_X: return project.WallRows_2F_X;
        case SD_2F_Y: return project.WallRows_2F_Y;
        // Only the first and second storeys have wall-row members, so SD_3F_X, SD_3F_Y or any
        // other value throws.
        default: throw std::out_of_range("no wall-row table for the third storey");
    }
}

std::int32_t& WallRowCountOf(Project& project, StoreyDir sd) {
    switch (sd) {
        case SD_1F_X: return project.WallRowCount_1F_X;
        case SD_1F_Y: return project.WallRowCount_1F_Y;
        case SD_2F_X: return project.WallRowCount_2F_X;
        case SD_2F_Y: return project.WallRowCount_2F_Y;
        default: throw std::out_of_range("no wall-row count for the third storey");
    }
}

RunCase ShownCase(const Project& project) {
    // Before any run holds results, the case is built from the project's current snow, damping and
    // storey count.
    return project.ResultsCase.value_or(RunCase{project.Snow, project.Damping, project.StoreyCount});
}

ResultPlan ResultPlanOf(const Project& project) {
    ResultPlan plan;
    for (StoreyNo storey : {ST_1F, ST_2F}) {
        // A one-storey house copies no second-storey lists, which stay as ResultPlan starts them.
        if (storey == ST_2F && project.StoreyCount != kTwoStoreyHouse) continue;
        for (Direction dir : {DIR_X, DIR_Y}) {
            const StoreyDir sd = StoreyDirOf(storey, dir);
            plan.WallLists[sd] = project.WallLists[sd];
            plan.OpeningLists[sd] = project.OpeningLists[sd];
        }
        // Only these three layers are copied; the load layer is not part of the copy.
        for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec})
            plan.RectLayers[layer][storey] = RectsOf(project, layer, storey);
    }
    return plan;
}

const SegmentList100& ResultWalls(const Project& project, StoreyDir sd) {
    const auto& kept = project.Score.CalculatedPlan;
    // Once a run keeps its plan, later edits to the project's lists no longer reach these
    // drawings.
    return kept ? kept->WallLists[sd] : project.WallLists[sd];
}

const SegmentList100& ResultOpenings(const Project& project, StoreyDir sd) {
    const auto& kept = project.Score.CalculatedPlan;
    return kept ? kept->OpeningLists[sd] : project.OpeningLists[sd];
}

const SegmentList100& NValueWalls(const Project& project, StoreyDir sd) {
    const auto& kept = project.NValue.CalculatedWalls;
    // N-value results keep a wall copy of their own, separate from the score results' kept plan.
    return kept ? (*kept)[sd] : project.WallLists[sd];
}

const RectList& ResultRects(const Project& project, RectLayer layer, StoreyNo storey) {
    const auto& kept = project.Score.CalculatedPlan;
    return kept ? kept->RectLayers[layer][storey] : RectsOf(project, layer, storey);
}
