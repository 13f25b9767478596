#include "model/project_data.h"
#include "print/print_menu.h"

PrintMenuLists PrintMenuListsOf(const Project& project) {
    const auto& r = project.Score.PossessedStrength;
    return BuildPrintMenuLists(project.StoreyCount, {r[SD_1F_X], r[SD_1F_Y], r[SD_2F_X], r[SD_2F_Y]},
                               project.Damping, FrameLineListNames(project.NValue.FrameLineNames));
}
