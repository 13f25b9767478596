/*
 * Case folding goes byte by byte through std::tolower on unsigned char, so no negative char value
 * reaches it; SameKeyword folds both sides as it compares, without copying either.
 */
#include "platform/keyword_match.h"

#include <algorithm>
#include <cctype>

std::string InLowerCase(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool SameKeyword(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
