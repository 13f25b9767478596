// Commands on the project file: a fresh project's file, open-and-save.
#include <cstdio>
#include <memory>

#include "app/project_data.h"
#include "app/project_file.h"
#include "app/project_reset.h"
#include "probe_commands.h"

namespace {

// The project as the program holds it right after start-up.
std::unique_ptr<Project> StartUpProject() {
    auto project = std::make_unique<Project>();
    ResetProjectData(*project);
    return project;
}

int Report(const std::string& message) {
    if (message.empty()) return 0;
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

}  // namespace

int ProbeNew(const std::vector<std::string>& args) {
    auto project = StartUpProject();
    return Report(SaveProjectFile(*project, args[0]));
}

int ProbeRoundtrip(const std::vector<std::string>& args) {
    auto project = StartUpProject();
    if (int rc = Report(OpenProjectFile(*project, args[0]))) return rc;
    return Report(SaveProjectFile(*project, args[1]));
}
