// libFuzzer target: one input is one project file. It is opened as the open
// command does; a refused file must give a short message; a taken file goes
// through the input check (wall rows of both storeys, completeness and
// damping-device checks) and is saved, and the saved file must open again.
// The address and undefined-behaviour sanitizers report the rest.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/document_commands.h"
#include "app/general_items_model.h"
#include "app/project_data.h"
#include "app/project_file.h"
#include "app/project_reset.h"
#include "inputcheck/input_check.h"
#include "platform/numbers.h"

namespace {

std::filesystem::path WorkFolder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("zm_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}

std::unique_ptr<Project> StartUp() {
    auto p = std::make_unique<Project>();
    ResetProjectData(*p);
    ResetGeneralItemsForm(*p);
    return p;
}

// The input check of the menu, then the rebuild of a calculation with
// damping devices, in the snow case the input's length picks. A text that is
// no number stops the command with its message, as in the program.
void RunInputChecks(Project& p, bool snow) {
    p.SnowMode = snow ? 1 : 0;
    std::vector<std::string> memo;
    try {
        StartInputCheck(p);
        CheckInputCompleteness(p, memo);
        p.DampingMode = 2;
        StartDampingCheck(p);
        CheckInputCompleteness(p, memo);
        CheckDamperInput(p, memo);
    } catch (const EConvertError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path in = WorkFolder() / "in.zm2", saved = WorkFolder() / "saved.zm2";
    std::ofstream(in, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    auto project = StartUp();
    const std::string message = OpenProject(*project, in.string(), ResetGeneralItemsForm);
    if (!message.empty()) {
        // The file name, the line and a reason quoting at most 40 characters.
        if (message.size() > in.string().size() + 400) Fail("refusal too long", message.substr(0, 400));
        return 0;
    }
    RunInputChecks(*project, size % 2 == 1);

    const std::string saveMessage = SaveProjectFile(*project, saved.string());
    if (!saveMessage.empty()) Fail("a file that opened could not be saved", saveMessage);
    auto reopened = StartUp();
    const std::string reopenMessage = OpenProject(*reopened, saved.string(), ResetGeneralItemsForm);
    if (!reopenMessage.empty()) Fail("a saved file was refused", reopenMessage);
    return 0;
}
