#pragma once
// The general-items window "一般事項": six pages of controls bound to the
// general-items model of the project (Project::ItemControls). Every handler calls the
// model's operations and then shows the model again, so the model stays the
// one place that holds the general items.
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;
class TextGridView;
struct Project;
struct TwoRowItem;
struct TransferResult;

class GeneralItemsWindow : public QWidget {
public:
    GeneralItemsWindow(Project& project, QWidget* parent = nullptr);

    // Shows the model in every control, the chosen element of 要素骨格曲線 as
    // the user-element grid holds it; call after the model was reset or
    // filled from a project file.
    void RefreshControls();
    // Shows a project just made or opened, as RefreshControls does, and
    // starts every control's undo history afresh: nothing typed for the
    // project before comes back into this one.
    void ProjectReplaced();
    // The window stopped being the active child: the general items go into
    // the model values (errors are reported and end the transfer). Inside an
    // MDI area the window runs this itself when another child becomes active.
    void Deactivated();
    // Another child window is becoming the active one: when this window was
    // the active child, its items go into the model now, once. Other windows
    // call it before they read the model on activation, so the order in which
    // activations arrive does not matter.
    void Leave();

    // For a command that uses the general items (input check, damping,
    // print, save): the transfer runs when the window is the active child
    // (its items were not yet taken) or when its last transfer failed;
    // Always runs it in any case. False when it failed: its one message was
    // shown, and the window is in front on the page of the item at fault,
    // which has the focus.
    enum class StoreWhen { Pending, Always };
    bool StoreForCommand(StoreWhen when = StoreWhen::Pending);
    // Runs `arrange`, which may make another child active, without a second
    // transfer on leaving: the command has just taken the items.
    void LeaveStored(const std::function<void()>& arrange);
    // For a command that asks about unsaved work (closing, 新規, 既存ファイル):
    // a text still being typed in a cell of the user-element grid goes into
    // the items now, so the question knows it. False when the cell refused
    // it: its message was said, and the window is in front with the text in
    // the open cell.
    bool TypingTaken();

    // Controls by their names (for the main window, printing and tests).
    QLineEdit* Edit(int n) const;
    QComboBox* ComboBox(int n) const;
    QCheckBox* CheckBox(int n) const;
    QPlainTextEdit* PolicyMemo() const { return policyMemo_; }
    QTabWidget* Pages() const { return pages_; }
    TextGridView* UserElementGrid() const { return userElementGrid_; }
    TextGridView* PartWeightGrid() const { return partWeightGrid_; }
    QListWidget* SkeletonList() const { return skeletonList_; }
    QWidget* SkeletonChart() const { return skeletonChart_; }
    QScrollArea* SkeletonScroll() const { return skeletonScroll_; }

    // Page indices of Pages().
    enum Page { GeneralPage, HeightPage, PolicyPage, UserElementPage, SkeletonPage, UnusedPage };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildGeneralPage();
    QWidget* BuildHeightPage();
    QWidget* BuildPolicyPage();
    QWidget* BuildUserElementPage();
    QWidget* BuildSkeletonPage();

    QLineEdit* MakeEdit(int n);
    QComboBox* MakeCombo(int n);
    QCheckBox* MakeCheckBox(int n);
    // Caption, note, combo and ticks of each row of `items`, from `row` on.
    void AddItemRows(QGridLayout* grid, int& row, const std::vector<TwoRowItem>& items);

    // Runs a handler under the command guard, then shows the model again;
    // false when the handler failed (its message was shown).
    bool Handle(const std::function<void()>& handler);
    void RefreshEnabling();
    void SkeletonElementChosen();
    // Takes the text of an open cell of the user-element grid; where the
    // cell refused it, not taken, at that cell.
    TransferResult TakeOpenCell();
    // Runs the transfer and remembers whether it failed.
    TransferResult Store();
    void ShowFault(const TransferResult& fault);

    Project& project_;
    QTabWidget* pages_ = nullptr;
    std::array<QLineEdit*, 62> edits_{};
    std::array<QComboBox*, 64> combos_{};
    std::array<QCheckBox*, 109> checks_{};
    QPlainTextEdit* policyMemo_ = nullptr;
    TextGridView* userElementGrid_ = nullptr;
    TextGridView* partWeightGrid_ = nullptr;
    QListWidget* skeletonList_ = nullptr;
    QWidget* skeletonChart_ = nullptr;
    QScrollArea* skeletonScroll_ = nullptr;
    bool refreshing_ = false;
    bool watchingMdiArea_ = false;
    bool activeChild_ = false;
    bool storeFailed_ = false;
    bool leavingStored_ = false;
};
