#pragma once
// The project file is a text file in the Japanese Windows code page (CP932),
// one value per line, CR LF line ends. Texts inside the program are UTF-8.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class TextFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace cp932 {
// Characters that CP932 stores only as a near twin are replaced by that twin
// (〜 -> ～, − -> －, ‖ -> ∥, — -> ―). Call this where text enters the project.
std::string NormalizeTwins(std::string_view utf8);
// True when the text survives encoding to CP932 and back unchanged.
bool CanHold(std::string_view utf8);
// Throws TextFileError when a character cannot be held.
std::string Encode(std::string_view utf8);
// Throws TextFileError on bytes that are not CP932.
std::string Decode(std::string_view bytes);
}  // namespace cp932

// Reads every line (CR LF or LF ends), decoded to UTF-8. Throws TextFileError
// when the file cannot be read or holds bytes that are not CP932.
std::vector<std::string> ReadProjectTextLines(const std::string& path);

// Encodes every line first (a line that CP932 cannot hold, or that holds a line
// break, is reported before anything is written), writes a temporary file
// beside the target and renames it over the target, so a failed save leaves
// the previous file as it was. Throws TextFileError with the reason (the
// caller names the file).
void WriteProjectTextLines(const std::string& path, const std::vector<std::string>& lines);
