#pragma once
// The record of what the N values are computed from (NValueInputs, in the
// results), taken of the project as it stands.
#include "nvalue/nvalue_results.h"

struct Project;

NValueInputs NValueInputsOf(const Project& project);
