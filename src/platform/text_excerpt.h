#pragma once
// How a message quotes a text that came from a file or an entry: however long
// or strange the text, the message stays short and shows what is there.
#include <string>
#include <string_view>

// At most the first kExcerptCharacters characters of a UTF-8 text, followed
// by "…" when the text is longer. Control characters are written visibly
// ("\r", "\n", "\t", "\0", else "\x1B"), so a carriage return or a NUL
// neither breaks nor cuts the message; each counts as one character.
inline constexpr int kExcerptCharacters = 40;
std::string Excerpt(std::string_view utf8);
