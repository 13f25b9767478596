#pragma once
// What the print menu offers and prints: the two lists of sheets for the
// current results, and the run that prints the ticked ones in list order,
// each as a print job of its own, through a registry of print routines.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/indexed_table.h"
#include "model/run_modes.h"

struct PrintContext;

struct PrintMenuItem {
    std::string text;
    std::string routine;  // the name of its print routine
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

// A sheet's print routine: prints one sheet as one job; the N-value sheet
// takes its item's text.
using PrintRoutine = std::function<void(PrintContext&, const std::string& itemText)>;

class PrintRoutineRegistry {
public:
    // Registering a name the menu does not know is a programming error.
    void Register(const std::string& name, PrintRoutine routine);
    bool IsBuilt(const std::string& name) const;
    // A routine not registered yet fails loudly instead of printing nothing.
    void Run(const std::string& name, PrintContext& context, const std::string& itemText) const;

    // Every routine the lists name.
    static const std::vector<std::string>& RoutineNames();

private:
    std::map<std::string, PrintRoutine> routines_;
};

// The print routines of the sheets built so far.
void RegisterPrintRoutines(PrintRoutineRegistry& registry);

// Prints every ticked item in list order, each a job of its own. The first
// failure ends the run: its job is aborted and the error goes to the caller.
void PrintTickedItems(const std::vector<PrintMenuItem>& items, const std::vector<bool>& ticked,
                      const PrintRoutineRegistry& registry, PrintContext& context);

struct Project;
// The lists for the project's current results.
PrintMenuLists PrintMenuListsOf(const Project& project);
