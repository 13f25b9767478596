#include "inputcheck/input_check.h"

void CheckInputCompleteness(Project&, std::vector<std::string>&) {}
void CheckDamperInput(Project&, std::vector<std::string>&) {}
