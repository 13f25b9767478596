#pragma once
// What the input-check window decides, as plain code: which checks run when
// it opens, the verdict, which choices it offers, what each choice sets and
// says, and the calculation the choices start. The window maps its controls
// onto this object and shows its state; the test driver runs it directly.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/calculation_driver.h"
#include "model/general_items_pack.h"

struct Project;

// The choices by the number of their radio buttons.
enum class Choice : int {
    NoSnow = 1,      // "雪なし"
    Snow = 2,        // "積雪時"
    Score = 3,       // "評点計算"
    Detail = 4,      // "耐力剛性詳細"
    NValue = 5,      // "診断用N値"
    Undamped = 6,    // "制震なし"
    Damped = 7,      // "制震効果"
};

inline const std::string kFaultVerdict = "評点算定を中止します！";
inline const std::string kCleanVerdict = "入力漏れはありません。計算項目を選択！";

class InputCheckController : private CalculationHost {
public:
    // `hideWindow` hides the window; the window's hide then calls Close.
    InputCheckController(Project& project, const StepRunner& steps, ResultWindows& results,
                         std::function<void()> hideWindow);

    // The window opens: the completeness check (and, once a calculation has
    // set the damping mode, the damping-device check) runs, the memo gets its
    // fault lines and the verdict, and the choices the state allows are offered.
    void Open();
    // A menu command started a new check while the window is open: the memo
    // and the choices start afresh and the checks run again.
    void OpenAgain();
    // The window is hidden: the cycle ends, memo and choices are cleared, and
    // the snow case and damping mode are those of the results held again.
    void Close();
    // A radio button is pressed: the choice is recorded for " 計算開始" and
    // changes nothing else. A choice not offered now changes nothing and
    // gives false.
    bool Choose(Choice choice);
    // " 計算開始": runs the calculation driver on the recorded choices and
    // gives true. When the general items shown (as storing them would write
    // them) or those stored, which the calculation reads, differ from those
    // the checks saw, it calculates nothing and gives false: it takes the
    // items shown and runs the checks again, as a new check of this cycle
    // (the memo and the choices start afresh). Items that do not read end the
    // cycle: the window is hidden, as the menu's check stops on them. What
    // is still being typed counts as shown; typing refused ends the cycle too.
    bool Calculate();
    // How the items shown are taken (they must all read); by default the
    // store of the general items.
    void TakeItemsWith(std::function<bool()> take) { takeItems_ = std::move(take); }
    // How what is still being typed (a cell left open) is taken into the
    // items shown, false when it is refused; by default there is none.
    void TakeTypingWith(std::function<bool()> take) { takeTyping_ = std::move(take); }

    const std::vector<std::string>& Memo() const { return memo_; }
    // Enabled state of the radio buttons 1..7 (index 0..6).
    const std::array<bool, 7>& ChoiceEnabled() const { return choiceEnabled_; }
    bool ChoiceGroupsEnabled() const { return groupsEnabled_; }
    bool CalculateEnabled() const { return calculateEnabled_; }
    bool BackEnabled() const { return backEnabled_; }
    const DriverChoices& Choices() const { return choices_; }

private:
    // The general items shown, as storing them would write them, and those
    // stored, with the storey count.
    struct ItemsSeen {
        ItemsRead read;
        std::int32_t storeys = 0;
        bool operator==(const ItemsSeen&) const = default;
    };

    void RunCheck(CheckKind check);
    ItemsSeen ItemsNow() const;

    // CalculationHost
    void AppendMemo(const std::string& line) override;
    void ShowFaultVerdict() override;
    void HideInputCheckWindow() override;
    ResultWindows& Results() override { return results_; }

    Project& project_;
    const StepRunner& steps_;
    ResultWindows& results_;
    std::function<void()> hideWindow_;
    std::vector<std::string> memo_;
    std::array<bool, 7> choiceEnabled_{};
    bool groupsEnabled_ = true;
    bool calculateEnabled_ = true;
    bool backEnabled_ = true;
    DriverChoices choices_;
    std::function<bool()> takeItems_;
    std::function<bool()> takeTyping_ = [] { return true; };
    // What the checks of this cycle saw: the damping mode the cycle started
    // in and the general items.
    DampingMode cycleDamping_ = DampingMode::Pending;
    ItemsSeen checkedItems_;
};
