#pragma once
// The general items of one project as the general-items window shows them:
// every control's contents as plain data, so that the defaults, the presets,
// the transfer into the model values and the project-file texts work (and are
// tested) without a window. The window binds to this model.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_grid.h"

struct Project;

// One editable drop-down box: the user may pick an item or type a text.
class ComboState {
public:
    ComboState() = default;
    explicit ComboState(const std::vector<std::string>* items) : items_(items) {}

    const std::vector<std::string>& Items() const;
    int ItemIndex() const { return itemIndex_; }
    const std::string& Text() const { return text_; }

    // An index outside the list clears the selection and the text.
    void SelectItem(int index);
    // A text equal to an item selects that item (the selected one if several
    // carry the same text); any other text leaves no item selected.
    void SetText(const std::string& text);

    bool operator==(const ComboState&) const = default;

private:
    const std::vector<std::string>* items_ = nullptr;
    int itemIndex_ = -1;
    std::string text_;
};

// Whether the planning count asks for a diagnosis of the present state (the
// 現況 tick column and areas are open) or a reinforcement plan (the 補強後
// column, areas and the policy memo are open).
enum class PlanningState { Diagnosis, Reinforcement };

struct GeneralItemsModel {
    static constexpr int kEdits = 61;      // text edits 1 .. 61 (not all exist)
    static constexpr int kCombos = 63;     // boxes 1 .. 63
    static constexpr int kCheckBoxes = 108;
    static constexpr int kMemoLines = 8;

    GeneralItemsModel();

    // Controls by their numbers in the form (the layout tables and the file
    // slots use the same numbers); numbers outside the form throw.
    std::string& Edit(int n);
    const std::string& Edit(int n) const;
    ComboState& ComboBox(int n);
    const ComboState& ComboBox(int n) const;
    // Raw tick state; SetCheckBox (below) is the click that runs handlers.
    bool CheckBox(int n) const;
    void SetCheckBoxState(int n, bool ticked);

    std::vector<std::string> PolicyMemo;  // the policy memo, one text per line
    TextGrid UserElementGrid;            // user elements U-1..U-9, D1..D6
    TextGrid PartWeightGrid;            // part-weight reference list (read only)
    int SkeletonListIndex = -1;          // element chosen on the skeleton page
    PlanningState Planning = PlanningState::Diagnosis;

    bool operator==(const GeneralItemsModel&) const = default;

private:
    std::array<std::string, kEdits + 1> edits_{};
    std::array<ComboState, kCombos + 1> combos_{};
    std::array<bool, kCheckBoxes + 1> checks_{};
};

// ---- Layout tables (shared by the model's defaults and the window) ----

// The items ComboBox n offers (none for a box without a list).
const std::vector<std::string>& ComboItems(int n);

// A text edit of the form with its Enter target (0: none).
bool IsFormEdit(int n);
int EnterTarget(int edit);

// The caption beside text edit 1..6 (計画回数, 計画名, ... 減　築); "" for others.
const char* TextEditCaption(int edit);

// The most characters a box of the window holds as text: each line edit and
// typed box (a Qt line edit's own limit), a cell of the user-element grid and
// a line of 補強方針. A file holding more in one is refused at open, so every
// text that opens can be shown, edited and printed.
inline constexpr int kTextBoxCharacters = 32767;

// Text edits the handlers and other windows single out.
inline constexpr int kPlanningCountEdit = 1;  // 計画回数
inline constexpr int kPlanNameEdit = 2;
// The first of the seven edits that show the chosen element's values on the
// skeleton page.
inline constexpr int kFirstSkeletonEdit = 55;

// Floor-area edits: 現況 edits 11..15 and 補強後 edits 21..25; both
// states of a row report a text that is no number with the same message.
struct AreaRow {
    const char* caption;
    int presentEdit, reinforcedEdit;
    const char* message;
};
const std::array<AreaRow, 5>& AreaRows();
bool IsAreaEdit(int n);
int AreaSlot(int edit);  // GeneralItemTexts slot of an area edit

// An item offered in one or two candidate rows, each row with a 現況 and a
// 補強後 tick (a row without ticks has tick numbers 0).
struct ItemRow {
    int combo;
    int presentTick, reinforcedTick;
};
struct TwoRowItem {
    const char* caption;
    const char* note;  // beside the caption, may be empty
    bool required;
    std::vector<ItemRow> rows;
    const char* unit = "";
};
// Page 一般事項: the two-row items, then the single-row items.
const std::vector<TwoRowItem>& GeneralPageItems();
const std::vector<TwoRowItem>& GeneralPageSingleItems();
// Page 高さ情報: the nine height items.
const std::vector<TwoRowItem>& HeightItems();
// Page 補強方針: the five policy items.
const std::vector<TwoRowItem>& PolicyItems();

// Part unit weights: boxes 57..63.
struct PartWeightBox {
    int combo;
    const char* caption;
    int slot;
    int numberedItems;  // items 1..numberedItems are stored by number
};
const std::array<PartWeightBox, 7>& PartWeightBoxes();

// The height value of item 0..8 of HeightItems() for one state.
long double& HeightValue(Project& project, int item, bool reinforced);

// ---- Operations over the project (the window's handlers call these) ----

// Every control and the general-item model values to the new-project state.
void ResetGeneralItemsForm(Project& project);
// Lays out the two grids with their defaults.
void ResetUserElementGrid(GeneralItemsModel& model);
void ResetPartWeightGrid(GeneralItemsModel& model);
// The built-in damping device D1: its label and its curve at 1/200..1/15.
void ResetDamperD1Row(GeneralItemsModel& model);
// A cell of that curve. Opening a project sets the curve again, so the window
// takes no edit of it (the project saved would run with another curve than
// the one typed); the designer's own devices go in rows D2..D6.
bool IsBuiltInDeviceCell(int col, int row);
inline constexpr const char* kBuiltInDeviceRefusal =
    "D1 ルクダン(K型Br)は組込みの制震装置です。耐力は変更できません。\n"
    "独自の制震装置はD2～D6に入力します。";
// Column 0 of the user-element grid, rows 1..15 ("U-1" .. "D6").
std::string UserGridLabel(int row);
// A cell of the user-element grid as messages name it: row label and column
// heading, "U-4（1/120）" (the unlabelled last column "右端の列").
std::string UserGridCellName(const TextGrid& grid, int col, int row);

// A change of an edit's text, as typed or set from code: runs the edit's
// change handler (planning count, floor areas).
void SetEditText(Project& project, int edit, const std::string& text);
// Leaving a floor-area edit checks it again.
void ExitEdit(Project& project, int edit);
// The largest base strength (kN/m at 1/120 rad, either sign) of a user
// element or damping device. A wall row adds up to three of them (first face,
// second face, damping device) with a brace and a clay wall; with this bound
// that sum, reduced and taken over the longest frame line, still fits the
// 32-bit stiffness cells of the wall rows.
inline constexpr long double kMaxUserBaseStrength = 100000.0L;
// The refusal of an over-large base strength, quoting its text; empty when the
// text is within the bound or no number at all (the build reports that).
std::string OverLargeStrengthRefusal(const std::string& text);

// A cell of the user-element grid as typed. An over-large base strength
// (column 2) raises EConvertError with its refusal and the cell keeps its text;
// a cell of the built-in device says kBuiltInDeviceRefusal and keeps its text.
void SetUserGridCell(GeneralItemsModel& model, int col, int row, const std::string& text);
// The refusal SetUserGridCell raises for a text of a cell; empty when it takes it.
std::string UserGridCellRefusal(int col, const std::string& text);
// A change of the policy memo; lines beyond the eighth are removed, and so are
// the characters of a line beyond kTextBoxCharacters.
void SetMemoLines(Project& project, std::vector<std::string> lines);
// Text put into the memo (a paste, a drop) between `before` and `after`, the
// memo's text on either side of the caret or of the selection it replaces:
// how many of its line breaks stay, so that every line the memo had stays and
// it holds no more than eight lines. The text is cut at the first line break
// that would begin a line beyond the eighth; nothing of it stays where its
// first line would lie beyond the eighth. Each line refused says so once.
std::optional<std::size_t> MemoBreaksThatFit(const std::string& before, const std::string& insert,
                                             const std::string& after);
// Of the text that MemoBreaksThatFit keeps, what comes in so that no line of
// the memo grows past kTextBoxCharacters: each of its lines cut where its line
// would (that says so once).
std::string MemoTextThatFits(const std::string& before, const std::string& insert, const std::string& after);
// True when Enter (or another key) typed into the memo, which would give
// `linesAfter`, is to be discarded: when the memo holds more than 8 lines, or
// when the key would push a line of text beyond the eighth or make a line
// longer than kTextBoxCharacters (those say so, as the removal of a line does).
bool MemoRefusesEnter(const GeneralItemsModel& model, const std::vector<std::string>& linesAfter);
// A click that changes a tick (the weight-class ticks preset the part weights).
void SetCheckBox(Project& project, int box, bool ticked);
// The user picked an item or typed a text in a box: runs the box's change
// handler (weight class, upper-storey weights of a one-storey house).
void UserSelectComboItem(Project& project, int box, int index);
void UserSetComboText(Project& project, int box, const std::string& text);

// The outcome of a transfer of the general items. When it stopped, the box
// (number n), the cell (column, row) of the user-element grid or the edit
// (number n) whose text stopped it; 0 where none.
struct TransferResult {
    bool taken = true;
    int comboBox = 0;
    int gridCol = 0, gridRow = 0;
    int edit = 0;
    explicit operator bool() const { return taken; }
};

// Transfers the form into the model values and GeneralItemTexts. The values
// are those of the items shown alone, as opening the project saved now would
// give them: each item of one value for both states from the columns its
// state reads (ListedItemOfState), each height from the rows ticked for its
// state, nothing from an earlier transfer. Every value is checked first: a planning count that is no whole number of 0 or more, a
// part weight that is empty or no number, a user-element strength or a ticked
// height that is no number shows one message naming the item and changes
// nothing (the result says where).
TransferResult StoreGeneralItems(Project& project);
// The storey count that storing the items shown takes: that of the state the
// planning count chooses (as every item of one value for both states), else
// the project's storey count as it stands (the check then names 階数).
std::int32_t StoreysAsStored(const Project& project);
