#pragma once
// Subcommands of the zumorin-probe test driver. Each command lives in a file of
// its own in this folder and gets one line in the table of main.cpp.
#include <string>
#include <vector>

// args are the words after the command name. Returns the exit status; a
// refusal prints the program's message on stderr and returns non-zero.
using ProbeCommandFn = int (*)(const std::vector<std::string>& args);

int ProbeNew(const std::vector<std::string>& args);
int ProbeRoundtrip(const std::vector<std::string>& args);
