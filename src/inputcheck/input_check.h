#pragma once
#include <string>
#include <vector>
struct Project;

// The checks append one line per fault to `memo` (the input-check window's memo).
void CheckInputCompleteness(Project& project, std::vector<std::string>& memo);
void CheckDamperInput(Project& project, std::vector<std::string>& memo);
