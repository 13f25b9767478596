// zumorin-probe rows IN [--snow] [--damping]: builds the wall rows of a
// project file as the input-check command does and prints every table.
#include <cstdio>
#include <memory>

#include "../inputcheck/wall_rows_dump.h"
#include "model/project_data.h"
#include "inputcheck/wall_rows.h"
#include "probe_commands.h"

int ProbeRows(const std::vector<std::string>& args) {
    std::string in;
    bool snow = false, damping = false;
    // Options may come before or after IN. A second bare word or an unknown "--" option is a usage
    // error with status 2.
    for (const std::string& arg : args) {
        if (arg == "--snow") {
            snow = true;
        } else if (arg == "--damping") {
            damping = true;
        } else if (in.empty() && arg.rfind("--", 0) != 0) {
            in = arg;
        } else {
            std::fprintf(stderr, "usage: zumorin-probe rows IN [--snow] [--damping]\n");
            return 2;
        }
    }
    // Reached when the only words were options, for example just --snow.
    if (in.empty()) {
        std::fprintf(stderr, "usage: zumorin-probe rows IN [--snow] [--damping]\n");
        return 2;
    }

    auto project = StartUpProject();
    if (!OpenAsTheProgramDoes(*project, in)) return 1;
    // The flags the wall-row builders read, set as the input-check command would set them; without
    // --damping the mode is Pending, not With.
    project->Snow = snow ? SnowCase::Snow : SnowCase::NoSnow;
    project->Damping = damping ? DampingMode::With : DampingMode::Pending;
    project->InputCheckRequested = true;
    BuildWallRows_1F(*project);
    // Second-storey rows are built only when StoreyCount is kTwoStoreyHouse.
    if (project->StoreyCount == kTwoStoreyHouse) BuildWallRows_2F(*project);
    std::fputs(WallRowTablesText(*project).c_str(), stdout);
    return 0;
}
