#pragma once
// Subcommands of the zumorin-probe test driver. Each command lives in a file of
// its own in this folder and gets one line in the table of main.cpp.
#include <memory>
#include <string>
#include <vector>

struct Project;
struct DriverChoices;
class StepRunner;

// args are the words after the command name. Returns the exit status; a
// refusal prints the program's message on stderr and returns non-zero.
using ProbeCommandFn = int (*)(const std::vector<std::string>& args);

int ProbeNew(const std::vector<std::string>& args);
int ProbeRoundtrip(const std::vector<std::string>& args);
int ProbeCheck(const std::vector<std::string>& args);
int ProbeRows(const std::vector<std::string>& args);
int ProbeCalc(const std::vector<std::string>& args);
int ProbePrint(const std::vector<std::string>& args);
int ProbeFull(const std::vector<std::string>& args);
int ProbeBench(const std::vector<std::string>& args);

// The project as the program holds it right after start-up: the reset, then
// the general-items defaults.
std::unique_ptr<Project> StartUpProject();
// Opens `path` into the project as the open command does. A refused file
// prints the program's message on stderr and gives false; the messages of
// records the open left out go to stderr as well.
bool OpenAsTheProgramDoes(Project& project, const std::string& path);

// Takes the general items as the window's deactivation does, printing what
// the transfer shows on stderr. False when the transfer refused them.
bool TakeGeneralItemsShowingMessages(Project& project);

// score, detail or nvalue: the calculation kinds of calc.
bool IsCalcKind(const std::string& kind);
// Runs a calculation of that kind on the opened project as a user does in the
// input-check window (see calc). Gives 0 with `ran` the choices of the branch
// that ran last, or 1 when the checks stopped it (the window's memo printed
// on stdout).
int CalculateAsAUser(Project& project, const StepRunner& steps, const std::string& kind, bool snow,
                     bool damping, DriverChoices& ran);
