// zumorin-probe calc IN KIND [--snow] [--damping]: runs a calculation branch
// on a project file as a user does in the input-check window and prints the
// results the branch's steps wrote (see tests/README.md).
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "app/run_steps.h"
#include "app/step_printers.h"
#include "app/input_check_controller.h"
#include "app/result_text.h"
#include "platform/messages.h"
#include "probe_commands.h"

namespace {

const char* const kUsage = "usage: zumorin-probe calc IN score|detail|nvalue [--snow] [--damping]\n";

const char* const kChoiceCaptions[] = {"雪なし", "積雪時", "評点計算", "耐力剛性詳細",
                                       "診断用N値", "制震なし", "制震効果"};

void PrintMemo(const InputCheckController& check) {
    for (const auto& line : check.Memo()) std::printf("%s\n", line.c_str());
}

}  // namespace

bool IsCalcKind(const std::string& kind) { return kind == "score" || kind == "detail" || kind == "nvalue"; }

int CalculateAsAUser(Project& p, const StepRunner& steps, const std::string& kindWord, bool snow,
                     bool damping, DriverChoices& ran) {
    const std::map<std::string, Choice> kinds = {
        {"score", Choice::Score}, {"detail", Choice::Detail}, {"nvalue", Choice::NValue}};
    ResultWindows noWindows;
    bool windowOpen = false;
    InputCheckController check(p, steps, noWindows, [&] { windowOpen = false; });

    // One cycle of the input-check window: open it, choose, calculate.
    // Gives false when the checks found a fault.
    auto runCycle = [&](Choice dampingChoice) {
        windowOpen = true;
        check.Open();
        if (p.InputErrorFlag) return false;
        for (Choice c : {snow ? Choice::Snow : Choice::NoSnow, kinds.at(kindWord), dampingChoice}) {
            if (kindWord != "score" && c == Choice::Undamped) continue;
            if (!check.Choose(c))
                throw std::runtime_error(std::string("the input-check window does not offer ") +
                                         kChoiceCaptions[int(c) - 1]);
        }
        ran = check.Choices();
        check.Calculate();
        if (windowOpen) return false;  // the checks before the branch found a fault
        check.Close();
        return true;
    };

    // Opening leaves the general-items window in front; the input-check
    // command takes the focus from it, which stores the general items.
    if (!TakeGeneralItemsShowingMessages(p)) return 1;
    StartInputCheck(p);
    // What a calculation shows in message boxes goes to standard error.
    auto cycleShowingMessages = [&](Choice dampingChoice) {
        ScopedRecordingMessages shown;
        const bool calculated = runCycle(dampingChoice);
        for (const std::string& text : shown.Texts()) std::fprintf(stderr, "%s\n", text.c_str());
        return calculated;
    };
    bool done = cycleShowingMessages(Choice::Undamped);
    if (done && damping) {
        if (!StartDampingCheck(p)) return 1;
        done = cycleShowingMessages(Choice::Damped);
    }
    if (!done) {
        PrintMemo(check);
        return 1;
    }
    return 0;
}

int ProbeCalc(const std::vector<std::string>& args) {
    std::string in, kindWord;
    bool snow = false, damping = false;
    for (const std::string& arg : args) {
        if (arg == "--snow") snow = true;
        else if (arg == "--damping") damping = true;
        else if (in.empty() && arg.rfind("--", 0) != 0) in = arg;
        else if (kindWord.empty() && arg.rfind("--", 0) != 0) kindWord = arg;
        else in.clear();
    }
    if (in.empty() || !IsCalcKind(kindWord) || (damping && kindWord != "score")) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    auto project = StartUpProject();
    if (!OpenAsTheProgramDoes(*project, in)) return 1;
    Project& p = *project;

    ProgramSteps steps;
    DriverChoices ran;
    if (const int status = CalculateAsAUser(p, steps, kindWord, snow, damping, ran)) return status;

    // The steps of the branch that ran last, in their order.
    const DriverPlan plan = PlanCalculation(p.StoreyCount, false, ran);
    ResultText sink;
    for (const auto& action : plan.actions)
        if (action.kind == DriverAction::Kind::RunStep) PrintStep(action.step, p, sink);
    std::fputs(sink.Text().c_str(), stdout);
    return 0;
}
