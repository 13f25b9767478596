#pragma once
// The record of what the N values are computed from, taken of the project as
// it stands (NValueInputs, in the results).
#include "nvalue/nvalue_results.h"

struct Project;

NValueInputs NValueInputsOf(const Project& project);
