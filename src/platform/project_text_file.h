#pragma once
// The project file is a text file in the Japanese Windows code page (CP932),
// one value per line, CR LF line ends. Texts inside the program are UTF-8.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Why a file could not be read or written, in the program's words; the caller
// names the file. `line` is the 1-based line at fault, 0 for the whole file.
class TextFileError : public std::runtime_error {
public:
    explicit TextFileError(const std::string& reason, int line = 0)
        : std::runtime_error(reason), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// No project file comes near this size; a larger file is refused unread.
inline constexpr long long kMaxProjectFileBytes = 16LL * 1024 * 1024;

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
// when the path is no regular file (a folder, a FIFO, a device: refused
// without reading or waiting), is larger than kMaxProjectFileBytes, cannot be
// read, holds bytes that are not CP932, a carriage return or a control
// character other than the tab inside a line (the line is named).
std::vector<std::string> ReadProjectTextLines(const std::string& path);

// Encodes every line first (a line that holds a line break, a control
// character other than the tab or a character CP932 cannot hold is reported
// with its line before anything is written), so every file written reads
// again. Then writes the file as WriteWholeFile does.
void WriteProjectTextLines(const std::string& path, const std::vector<std::string>& lines);

// Why a file cannot be written at `path` (made anew, or replaced), in the
// program's words, as a save would find it; empty when it can. A file without
// any write permission bit is refused also for an administrator.
std::string CannotWriteReason(const std::string& path);

// Writes `bytes` as the whole file at `path`: into a temporary file beside
// the target, renamed over it when every write went through and the file is
// synced, so a failure leaves the earlier file as it was, byte for byte. A
// symbolic link is followed: the file it leads to is replaced and the link
// stays. The replaced file's permissions are kept. A target that is no
// regular file, has no write permission bit at all, or that the user may not
// write is refused (also for an administrator, who could otherwise replace
// it). Throws TextFileError with the cause taken from the system's error (the
// caller names the file). A write that went through removes the temporary
// files that interrupted writes left in that folder.
void WriteWholeFile(const std::string& path, std::string_view bytes);

// The temporary file of a write to `target` is named
// "." + file name + kSaveTempMarker + six random characters: hidden, and never
// ending in ".zm2" or ".pdf", so no dialog offers it as a project or a sheet.
inline constexpr std::string_view kSaveTempMarker = ".saving-";
