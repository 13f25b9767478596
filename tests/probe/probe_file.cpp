// Commands on the project file: a fresh project's file, open-and-save.
#include <cstdio>
#include <memory>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "platform/messages.h"
#include "probe_commands.h"

namespace {

// Turns a message from open or save into an exit status: empty gives 0; any text goes to stderr as
// one line and gives 1.
int Report(const std::string& message) {
    if (message.empty()) return 0;
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

}  // namespace

std::unique_ptr<Project> StartUpProject() {
    // The caller owns the only pointer to the fresh project.
    auto project = std::make_unique<Project>();
    ResetProjectData(*project);
    ResetGeneralItemsForm(*project);
    return project;
}

bool OpenAsTheProgramDoes(Project& project, const std::string& path) {
    // ResetGeneralItemsForm goes to OpenProject as a callback. On a refusal nothing from
    // LeftOutAtOpen is printed.
    if (Report(OpenProject(project, path, ResetGeneralItemsForm)) != 0) return false;
    for (const std::string& leftOut : project.LeftOutAtOpen) std::fprintf(stderr, "%s\n", leftOut.c_str());
    return true;
}

bool TakeGeneralItemsShowingMessages(Project& project) {
    // Records what StoreGeneralItems shows in message boxes for this scope; the texts are printed
    // whether the transfer succeeds or not.
    ScopedRecordingMessages shown;
    const bool taken = bool(StoreGeneralItems(project));
    for (const std::string& text : shown.Texts()) std::fprintf(stderr, "%s\n", text.c_str());
    return taken;
}

int ProbeNew(const std::vector<std::string>& args) {
    auto project = StartUpProject();
    return Report(SaveProjectFile(*project, args[0]));
}

int ProbeRoundtrip(const std::vector<std::string>& args) {
    auto project = StartUpProject();
    // A file that does not open gives 1 before anything is written to OUT.
    if (!OpenAsTheProgramDoes(*project, args[0])) return 1;
    return Report(SaveProjectFile(*project, args[1]));
}
