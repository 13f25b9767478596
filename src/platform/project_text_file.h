#pragma once
// The project file is a text file in the Japanese Windows code page (CP932),
// one value per line, CR LF line ends. Texts inside the program are UTF-8.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Why a file could not be read or written, in the program's words; the caller
// names the file. `line` is the 1-based line at fault, 0 for the whole file.
class TextFileError : public std::runtime_error {
public:
    explicit TextFileError(const std::string& reason, int line = 0)
        : std::runtime_error(reason), line_(line) {}
    // The folder a file is written into cannot be written, though the file
    // itself could be: the new content goes into the folder first.
    static TextFileError InFolder(std::string folder, const std::string& reason) {
        TextFileError e(reason);
        e.folder_ = std::move(folder);
        return e;
    }
    int line() const { return line_; }
    // The folder at fault; empty when the cause lies with the file.
    const std::string& folder() const { return folder_; }

private:
    int line_;
    std::string folder_;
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
// again. Then writes the file as WriteWholeFile does, and returns what it does.
std::string WriteProjectTextLines(const std::string& path, const std::vector<std::string>& lines);

// Throws TextFileError saying why a file cannot be written at `path` (made
// anew, or replaced), as a save would find it, before anything is written;
// returns when it can. The file goes into its folder (that of the file a
// link leads to) under a temporary name first, so a folder the user may not
// write is named as the cause (TextFileError::folder). A file or a folder
// without any write permission bit is refused also for an administrator:
// the write bits are what the user set to protect them.
void RequireWritable(const std::string& path);

// Writes `bytes` as the whole file at `path`: into a temporary file beside
// the target, renamed over it when every write went through and the file is
// synced, so a failure leaves the earlier file as it was, byte for byte. A
// symbolic link is followed: the file it leads to is replaced and the link
// stays; another name (hard link) of the replaced file keeps the earlier
// content. A new file gets the permissions the user's umask gives a new file.
// A replaced file is the writer's, and keeps the earlier file's group where
// the writer may give it that group, its access list (POSIX ACL) and its
// permission bits; it is never more open to anyone than the earlier file,
// also while it is being written: where the group or the list cannot be
// kept, the group's and the others' access is narrowed to what each of them
// had before. Returns what could not be kept, in the program's words (a line
// each), "" when everything was. What RequireWritable refuses is refused.
// Throws TextFileError with the cause taken from the system's error (the
// caller names the file). A write that went through removes the temporary
// files that interrupted writes left in that folder, never one that a write
// still going on, in this program or another, has made.
std::string WriteWholeFile(const std::string& path, std::string_view bytes);

// The temporary file of a write to `target` is named
// "." + file name + kSaveTempMarker + six random characters: hidden, and never
// ending in ".zm2" or ".pdf", so no dialog offers it as a project or a sheet.
// The file name is cut short (at a character) where the whole would be longer
// than the file system takes, so every name it takes can be written.
inline constexpr std::string_view kSaveTempMarker = ".saving-";
