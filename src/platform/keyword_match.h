#pragma once
// How the names of a driver's options and choices, and the code it sends,
// are matched: whatever the case of their ASCII letters, as CUPS matches
// them. Plain C++: the driver reader judges with it, the program reads the
// reader's report and names a job's options with it.
#include <string>
#include <string_view>

// The text with its ASCII letters in lower case, and whether a text holds
// a part: how the names of options and the code are read.
std::string InLowerCase(std::string text);
bool Contains(const std::string& text, const char* part);
// Whether two option or choice keywords name the same, as CUPS finds a
// job's option and choice in a driver: whatever their case (`Fold=Off`
// marks a driver's `OFF`).
bool SameKeyword(std::string_view a, std::string_view b);
