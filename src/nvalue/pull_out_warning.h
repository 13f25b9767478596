#pragma once
// The warning that a column joint needs hardware stronger than HDB-30 (a
// pull-out force above 30 kN). It informs only: the results stay as computed.
#include <optional>
#include <string>

#include "model/results/nvalue_results.h"

// The text for the first entry of hardware class 11 or more, scanning the
// hardware tables of every storey in use in the order 1F X, 1F Y, 2F X,
// 2F Y; nothing when there is none. Outside 1F X the text names the storey
// and direction first.
std::optional<std::string> PullOutWarningText(const NValueResults& n, int storeyCount);

// Shows that text in a plain message box when there is one.
void WarnPullOutOver30kN(const NValueResults& n, int storeyCount);
