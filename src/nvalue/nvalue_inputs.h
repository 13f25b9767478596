#pragma once
// The record of what the N values are computed from (NValueInputs, in the
// results), taken of the project as it stands.
#include "model/results/nvalue_results.h"

struct Project;

NValueInputs NValueInputsOf(const Project& project);
