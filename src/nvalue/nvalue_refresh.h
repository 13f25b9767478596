#pragma once
// The N values again on the plan as it stands, for the N-value window, so
// that none of its pages shows the values of an older plan: the wall rows
// built and checked as the N-value run builds and checks them, then the N
// values of both directions, the result grid and the line lists.
#include <string>
#include <vector>

struct Project;
class StepRunner;

struct NValueRefresh {
    enum class Outcome { Unchanged, Recalculated, Refused };
    Outcome outcome = Outcome::Unchanged;
    std::vector<std::string> faults;  // the input check's lines, when refused
};

// Whether the N-value results stand for an older plan, snow choice or
// general items: after an N-value run, what they were computed from is no
// longer what the project holds.
bool NValuesOutOfDate(const Project& project);

// Whether a refresh computes the N values again: they are out of date, and
// the general items at hand still give the case of the run that made them
// (its storey count and, for a snow run, the snow case offered). Where they
// do not, the values stay as the run left them, on the pages it chose.
bool NValuesToRecompute(const Project& project);

// Does nothing before the first N-value run, nor where the N values are not
// to be computed again (above). A plan that fails the input check empties the
// N-value results, as a failed run does, and gives the check's lines. The
// calculation-control flags and the part weights and areas of the score
// results (which the check brings up to date) stay as they were. A step that
// fails leaves the N-value results empty and goes on to the caller.
NValueRefresh RefreshNValues(Project& project, const StepRunner& steps);

// One message for the fault lines of a refused refresh.
std::string NValueFaultMessage(const std::vector<std::string>& faults);
