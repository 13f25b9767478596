#include "model/project_data.h"

#include <stdexcept>

WallRowTable& WallRowsOf(Project& project, StoreyDir sd) {
    switch (sd) {
        case SD_1F_X: return project.WallRows_1F_X;
        case SD_1F_Y: return project.WallRows_1F_Y;
        case SD_2F_X: return project.WallRows_2F_X;
        case SD_2F_Y: return project.WallRows_2F_Y;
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

RectList& RectsOf(Project& project, RectLayer layer, StoreyNo storey) {
    Project& p = project;
    RectList* lists[4][3] = {
        {&p.RequiredAreaRects_1F, &p.RequiredAreaRects_2F, &p.RequiredAreaRects_3F},
        {&p.GravityRects_1F, &p.GravityRects_2F, &p.GravityRects_3F},
        {&p.FloorSpecRects_1F, &p.FloorSpecRects_2F, &p.FloorSpecRects_3F},
        {&p.LoadRects_1F, &p.LoadRects_2F, &p.LoadRects_3F},
    };
    if (layer < RL_RequiredArea || layer > RL_Load || storey < ST_1F || storey > ST_3F)
        throw std::out_of_range("no such rectangle list");
    return *lists[layer][storey];
}

const RectList& RectsOf(const Project& project, RectLayer layer, StoreyNo storey) {
    return RectsOf(const_cast<Project&>(project), layer, storey);
}
