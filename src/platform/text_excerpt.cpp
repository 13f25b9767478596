#include "platform/text_excerpt.h"

#include <cstdio>

namespace {

bool StartsCharacter(unsigned char byte) { return (byte & 0xC0) != 0x80; }

std::string Visible(unsigned char c) {
    switch (c) {
        case '\r': return "\\r";
        case '\n': return "\\n";
        case '\t': return "\\t";
        case '\0': return "\\0";
        default: break;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", c);
    return hex;
}

}  // namespace

std::string Excerpt(std::string_view utf8) {
    std::string out;
    int characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (StartsCharacter(c)) {
            if (characters == kExcerptCharacters) return out + "…";
            ++characters;
        }
        if (c < 0x20 || c == 0x7F)
            out += Visible(c);
        else
            out += char(c);
    }
    return out;
}
