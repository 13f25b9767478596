#pragma once
// What the print menu offers and prints: the two lists of sheets for the
// current results, and the run that prints the ticked ones in list order,
// each as a print job of its own, every sheet through one switch.
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/indexed_table.h"
#include "model/run_modes.h"
#include "model/storey_dir.h"

struct PrintContext;

// Every sheet the menu offers. A sheet printed once per storey or per
// direction reads that from its SheetId; the others ignore both.
enum class SheetKind {
    GeneralItems, WallColumnPlan, WallSpecPlan, FramingPlan, FoundationPlan,
    WallStrength, FloorMagnification, RequiredArea, GravityCentre, RigidityCentrePlan,
    TorsionalStiffnessPlan, StiffnessEccentricity, RequiredStrengthFloorLoad, RequiredStrengthArt88,
    FeTable, JudgementFloorLoad, JudgementArt88, SkeletonCurves, LoadDeformationCurves,
    ResponseOneStorey, ResponseTwoStorey, DampingResponseOneStorey, DampingResponseTwoStorey,
    HardwarePlan, NValueSheet,  // stays last: the tests walk the kinds up to it
};

struct SheetId {
    SheetKind kind;
    StoreyNo storey = ST_1F;
    Direction dir = DIR_X;
    bool operator==(const SheetId&) const = default;
};

struct PrintMenuItem {
    std::string text;
    SheetId sheet;
};

struct PrintMenuLists {
    std::vector<PrintMenuItem> tab1, tab2;
    // "全て Check On" and "On/Off反転" of the first tab.
    bool checkButtonsEnabled = false;
};

// 1 when the first storey has a result in X or Y.
int Calculated1F(const std::array<long double, 4>& storeyDirResult);
// How many storeys have a result in X or Y.
int CalculatedStoreys(const std::array<long double, 4>& storeyDirResult);

// The lists for the number of storeys, the possessed strengths (1F X, 1F Y,
// 2F X, 2F Y), the damping mode and the frame-line names as the N-value
// window lists them (see FrameLineListNames). A two-storey house with one
// storey calculated lists nothing.
PrintMenuLists BuildPrintMenuLists(int storeyCount,
                                   const std::array<long double, 4>& storeyDirResult,
                                   DampingMode damping, const std::vector<std::string>& frameLines);

// The names of the frame lines in list order: the lines of the X-direction
// frames (entries 300..599), then those of the Y-direction frames (0..299),
// empty entries left out.
std::vector<std::string> FrameLineListNames(const Table<std::string, 0, 599>& frameLineNames);

// The tab captions for the snow case.
std::pair<std::string, std::string> PrintMenuTabCaptions(SnowCase snow);

// Prints one sheet as one job; the N-value sheet takes its item's text.
void PrintSheet(const SheetId& sheet, PrintContext& context, const std::string& itemText);

// How a run prints a sheet: PrintSheet, or a stand-in where the tests watch
// the run itself.
using SheetPrinter = std::function<void(const SheetId&, PrintContext&, const std::string& itemText)>;

// The name of a sheet's print job, as a print queue lists it: the item's text
// with its padding made single spaces, and the plan name in brackets, its
// control characters as blanks, cut where the whole would pass the 255 bytes
// a server takes as they stand (marked "…").
std::string PrintJobName(const std::string& itemText, const std::string& planName);

// Told before each sheet of a run its place in the run (1 to `sheets`) and
// its item's text; false stops the run there, before that sheet.
using PrintRunProgress = std::function<bool(int sheet, int sheets, const std::string& itemText)>;

// A run that failed after sheets were printed: the failure's own text, then
// which sheets were printed.
class EPrintRunCutShort : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prints every ticked item in list order, each a job of its own, named by
// PrintJobName, telling `progress` (where given) before each. Returns the
// texts of the items printed: every ticked one unless `progress` stopped the
// run, a sheet whose job the server holds or keeps for its stopped queue, as
// the run knows it at its end, or did not say in time whether it prints now,
// marked so. The first failure ends the run: its job is aborted, and the
// error goes to the caller as it is when the run is of one sheet or no sheet
// was sent yet, else as EPrintRunCutShort, which names the sheets sent, the
// one the run ended on too where its job reached the server all the same.
std::vector<std::string> PrintTickedItems(const std::vector<PrintMenuItem>& items, const std::vector<bool>& ticked,
                                          PrintContext& context, const SheetPrinter& print = PrintSheet,
                                          const PrintRunProgress& progress = {});

// Which sheets of a run of `sheets` were printed, by their items' texts.
std::string PrintedSheetsText(const std::vector<std::string>& printed, int sheets);

// What the user reads after stopping a run of `sheets` sheets; a run to PDF
// files names also where the `files` it wrote went, as PrintedFilesMessage
// does.
std::string StoppedRunMessage(const std::vector<std::string>& printed, int sheets,
                              const std::vector<std::string>& files);

struct Project;
// The lists for the project's current results, in the case of the run that
// made them (its storey count, whatever the general items say since): a
// curve or response sheet only where the run left its numbers, the hardware
// plans and frame-line sheets only where the N values are held.
PrintMenuLists PrintMenuListsOf(const Project& project);

// The plan sheets and the general-items sheet print the inputs themselves,
// as they are at hand; every other sheet prints results.
bool PrintsInputsOnly(SheetKind kind);

// Asked before a run that would print results older than the inputs.
inline constexpr const char* kOutOfDateResults =
    "計算の後で入力が変更されています！\n"
    "計算結果のシートは変更前の結果を印刷します。\n"
    "入力チェック・計算開始で結果が新しくなります。\n\n"
    "このまま印刷しますか？";

// A ticked sheet prints results computed from other inputs than those at
// hand, by the last run (or, for the N values, by the N-value window's
// refresh since). The sheets that print the inputs are never out of date.
bool PrintsOutOfDateResults(const Project& project, const std::vector<PrintMenuItem>& items,
                            const std::vector<bool>& ticked);

// Asked before a run that writes over files that exist (of the run's own
// `files`, in print order): the folder, the first of them and how many;
// empty when the run replaces none.
std::string ReplaceFilesQuestion(const std::vector<std::string>& files);

// What the user reads after a run printed to PDF files: the folder, the
// first and the last file.
std::string PrintedFilesMessage(const std::vector<std::string>& files);
