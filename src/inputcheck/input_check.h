#pragma once
// The input checks of the input-check window. Each appends one line per fault
// to `memo` (the window's memo) and sets InputErrorFlag with every line; they
// repair nothing. Both do nothing unless InputCheckRequested is set.
#include <string>
#include <vector>

struct Project;

// General items, part weights, heights, element counts, the fit marks of the
// wall rows and the adjacency of the floor-magnification rectangles. Clears
// InputErrorFlag first; stores the listed part-weight choices in their
// GeneralItemTexts slots as the project file does.
void CheckInputCompleteness(Project& project, std::vector<std::string>& memo);
// Damping devices entered at all, and one device type per storey and
// direction. Only adds to the completeness check's verdict.
void CheckDamperInput(Project& project, std::vector<std::string>& memo);
