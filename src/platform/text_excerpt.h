#pragma once
// How a message quotes a text that came from a file or an entry: however long
// or strange the text, the message stays short and shows what is there.
#include <cstddef>
#include <string>
#include <string_view>

// At most the first kExcerptCharacters characters of a UTF-8 text, followed
// by "…" when the text is longer. Control characters are written visibly
// ("\r", "\n", "\t", "\0", else "\x1B"), so a carriage return or a NUL
// neither breaks nor cuts the message; each counts as one character. So are
// the blanks of a text that is nothing but blanks ("\x20", "\u3000"), which
// would show nothing between the quotes.
inline constexpr int kExcerptCharacters = 40;
std::string Excerpt(std::string_view utf8);

// A text that shows nothing: empty, or spaces and full-width spaces only.
bool IsBlank(std::string_view utf8);

// The characters of a UTF-8 text as a text box counts them (every character
// of the project file's code page is one), and its first `count` of them.
std::size_t CharacterCount(std::string_view utf8);
std::string_view FirstCharacters(std::string_view utf8, std::size_t count);
