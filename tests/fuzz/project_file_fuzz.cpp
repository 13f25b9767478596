// libFuzzer target: one input is one project file. It is opened as the open
// command does; a refused file must give a short message; a taken file goes
// through the input check (wall rows of both storeys, completeness and
// damping-device checks); a file the check passes is calculated (the score
// run, in the snow case the input's length picks) and one sheet of the print
// menu, picked by the input's length, is printed to images. The file is
// saved, and the saved file must open again. A calculation may stop only with
// its own message (a value that does not read or cannot be calculated); the
// address and undefined-behaviour sanitizers report the rest.
#include <unistd.h>

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/general_items_pack.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "app/run_steps.h"
#include "app/calculation_driver.h"
#include "inputcheck/input_check.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "print/print_menu.h"
#include "print/print_target.h"
#include "print/sheet_frame.h"
#include "score/score_common.h"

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
    p.Snow = snow ? SnowCase::Snow : SnowCase::NoSnow;
    std::vector<std::string> memo;
    try {
        StartInputCheck(p);
        CheckInputCompleteness(p, memo);
        p.Damping = DampingMode::With;
        StartDampingCheck(p);
        CheckInputCompleteness(p, memo);
        CheckDamperInput(p, memo);
    } catch (const EConvertError&) {
    }
}

// The input-check window's part of a run, without a window.
class NoWindowHost : public CalculationHost {
public:
    void AppendMemo(const std::string&) override {}
    void ShowFaultVerdict() override {}
    void HideInputCheckWindow() override {}
    ResultWindows& Results() override { return windows_; }

private:
    ResultWindows windows_;
};

// The score run of the input-check window on a project whose check passes,
// then one sheet of the print menu.
void CalculateAndPrint(Project& p, bool snow, std::size_t pick) {
    // The input-check command takes the focus from the general-items window,
    // which takes the general items into the model the check reads.
    if (!StoreGeneralItems(p)) return;
    ProgramSteps steps;
    NoWindowHost host;
    StartInputCheck(p);
    std::vector<std::string> memo;
    steps.RunCheck(CheckKind::InputCompleteness, p, memo);
    if (p.InputErrorFlag) return;
    const DriverChoices choices{snow ? SnowCase::Snow : SnowCase::NoSnow, ResultKind::Score,
                                DampingChoice::Without};
    RunCalculationDriver(p, choices, steps, host);
    if (!StoreGeneralItems(p)) return;
    PackGeneralItems(p);
    const PrintMenuLists lists = PrintMenuListsOf(p);
    std::vector<PrintMenuItem> items = lists.tab1;
    items.insert(items.end(), lists.tab2.begin(), lists.tab2.end());
    if (items.empty()) return;
    const PrintMenuItem& item = items[pick % items.size()];
    ImageTarget target(50);
    PrintContext context{target, p};
    PrintSheet(item.sheet, context, item.text);
}

}  // namespace

// Sheets need fonts, which need the application object; no display.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    RegisterFontSubstitutions();
    return 0;
}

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
    ScopedRecordingMessages shown;
    RunInputChecks(*project, size % 2 == 1);
    try {
        CalculateAndPrint(*project, size % 2 == 1, size / 2);
    } catch (const EConvertError&) {
        // A text that is no number: the command stops with its message.
    } catch (const ScoreInputError&) {
        // A value the calculation cannot use: the run stops with its message.
    }

    const std::string saveMessage = SaveProjectFile(*project, saved.string());
    if (!saveMessage.empty()) Fail("a file that opened could not be saved", saveMessage);
    auto reopened = StartUp();
    const std::string reopenMessage = OpenProject(*reopened, saved.string(), ResetGeneralItemsForm);
    if (!reopenMessage.empty()) Fail("a saved file was refused", reopenMessage);
    return 0;
}
