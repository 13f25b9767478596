/*
 * Measures and quotes UTF-8 text by bytes alone, without decoding it: a byte starts a character
 * unless its top two bits are 10, so counting, cutting and quoting all agree on what one character
 * is. IsBlank and the character rule decide how Excerpt writes the text: blank-only text is
 * spelled out, anything else is copied with control bytes made visible, and both stop after
 * kExcerptCharacters.
 */
#include "platform/text_excerpt.h"

#include <algorithm>
#include <cstdio>

namespace {

// 0x80 to 0xBF are UTF-8 continuation bytes; every other byte, ASCII included, begins a character.
bool StartsCharacter(unsigned char byte) { return (byte & 0xC0) != 0x80; }

constexpr std::string_view kSpace = " ", kFullWidthSpace = "\u3000";

std::string Visible(unsigned char c) {
    switch (c) {
        case '\r': return "\\r";
        case '\n': return "\\n";
        case '\t': return "\\t";
        case '\0': return "\\0";
        default: break;
    }
    // "\x7F" with its NUL needs 5 bytes, so 8 is enough for any byte.
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", c);
    return hex;
}

}  // namespace

bool IsBlank(std::string_view utf8) {
    // An empty text never enters the loop and so counts as blank.
    while (!utf8.empty()) {
        const std::size_t blank = utf8.starts_with(kSpace)            ? kSpace.size()
                                  : utf8.starts_with(kFullWidthSpace) ? kFullWidthSpace.size()
                                                                      : 0;
        if (blank == 0) return false;
        utf8.remove_prefix(blank);
    }
    return true;
}

std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return StartsCharacter(static_cast<unsigned char>(c)); }));
}

std::string_view FirstCharacters(std::string_view utf8, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (StartsCharacter(static_cast<unsigned char>(utf8[i])) && characters++ == count) return utf8.substr(0, i);
    return utf8;
}

std::string Excerpt(std::string_view utf8) {
    const bool blanksOnly = !utf8.empty() && IsBlank(utf8);
    std::string out;
    int characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (StartsCharacter(c)) {
            // The check comes before the count, so a text of exactly 40 characters gets no "…".
            if (characters == kExcerptCharacters) return out + "…";
            ++characters;
            // Only the first byte of each blank writes its escape; the two continuation bytes of
            // U+3000 are skipped by the next line.
            if (blanksOnly) out += c == ' ' ? "\\x20" : "\\u3000";
        }
        if (blanksOnly) continue;
        if (c < 0x20 || c == 0x7F)
            out += Visible(c);
        else
            out += char(c);
    }
    return out;
}
