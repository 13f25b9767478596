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
