#include "platform/project_text_file.h"

#include <fcntl.h>
#include <grp.h>
#include <iconv.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>

#include "platform/text_excerpt.h"

namespace {

// The converters of one thread, one per direction, opened on first use and
// closed when the thread ends: a file converts every line on its own, and
// opening a converter costs more than converting.
class Converters {
public:
    Converters() = default;
    Converters(const Converters&) = delete;
    Converters& operator=(const Converters&) = delete;
    ~Converters() {
        for (const Converter& c : open_) iconv_close(c.cd);
    }

    iconv_t For(const char* to, const char* from) {
        for (const Converter& c : open_)
            if (std::strcmp(c.to, to) == 0 && std::strcmp(c.from, from) == 0) return c.cd;
        const iconv_t opened = iconv_open(to, from);
        if (opened == reinterpret_cast<iconv_t>(-1)) throw TextFileError("文字コード変換を開始できません");
        open_.push_back({to, from, opened});
        return opened;
    }

private:
    struct Converter {
        const char *to, *from;
        iconv_t cd;
    };
    std::vector<Converter> open_;
};

// Converts with iconv; returns false on any byte or character the target
// cannot take (no transliteration).
bool Convert(const char* to, const char* from, std::string_view in, std::string& out) {
    thread_local Converters converters;
    const iconv_t cd = converters.For(to, from);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    out.clear();
    std::string buffer(in.size() * 4 + 16, '\0');
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    bool ok = rc != static_cast<std::size_t>(-1) && inLeft == 0;
    if (ok) ok = iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    if (!ok) return false;
    out.assign(buffer.data(), buffer.size() - outLeft);
    return true;
}

struct Twin {
    const char* from;
    const char* to;
};
constexpr std::array<Twin, 4> kTwins{{
    {"\u301C", "\uFF5E"},  // wave dash -> fullwidth tilde
    {"\u2212", "\uFF0D"},  // minus sign -> fullwidth hyphen-minus
    {"\u2016", "\u2225"},  // double vertical line -> parallel to
    {"\u2014", "\u2015"},  // em dash -> horizontal bar
}};

}  // namespace

namespace cp932 {

std::string NormalizeTwins(std::string_view utf8) {
    std::string s(utf8);
    for (const Twin& t : kTwins) {
        const std::string from(t.from);
        for (std::size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos))
            s.replace(pos, from.size(), t.to);
    }
    return s;
}

bool CanHold(std::string_view utf8) {
    std::string encoded, decoded;
    // iconv maps some characters one way without an error, so compare the
    // round trip rather than trusting the encoder alone.
    return Convert("CP932", "UTF-8", utf8, encoded) && Convert("UTF-8", "CP932", encoded, decoded) &&
           decoded == utf8;
}

std::string Encode(std::string_view utf8) {
    std::string encoded, decoded;
    if (!Convert("CP932", "UTF-8", utf8, encoded) || !Convert("UTF-8", "CP932", encoded, decoded) ||
        decoded != utf8)
        throw TextFileError("保存できない文字が含まれています（「" + Excerpt(utf8) + "」）");
    return encoded;
}

std::string Decode(std::string_view bytes) {
    std::string out;
    if (!Convert("UTF-8", "CP932", bytes, out)) throw TextFileError("文字コードが正しくありません");
    return out;
}

}  // namespace cp932

namespace {

namespace fs = std::filesystem;

// The system's error in the program's words.
std::string SystemErrorText(int err) {
    switch (err) {
        case ENOSPC: return "ディスクの空き容量が足りません";
        case EDQUOT: return "ディスクの使用量が上限に達しています";
        case EROFS: return "読み取り専用の場所です";
        case EACCES:
        case EPERM: return "アクセスが許可されていません";
        case ENOENT: return "ファイルまたはフォルダーが見つかりません";
        case EISDIR: return "ファイルではなくフォルダーです";
        case ENOTDIR: return "途中の名前がフォルダーではありません";
        case ENAMETOOLONG: return "ファイル名が長すぎます";
        case ELOOP: return "シンボリックリンクが多すぎるか循環しています";
        case EIO: return "入出力エラーが発生しました";
        case EMFILE:
        case ENFILE: return "開いているファイルが多すぎます";
        default: return std::string("システムエラー：") + std::strerror(err);
    }
}

[[noreturn]] void ThrowSystemError(int err) { throw TextFileError(SystemErrorText(err)); }

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Refuses what is no regular file: reading a FIFO would wait for a writer,
// a device would never end.
void RequireRegularFile(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) ThrowSystemError(EISDIR);
    if (!S_ISREG(st.st_mode)) throw TextFileError("通常のファイルではありません");
}

// A byte below the space or DEL other than the tab; CP932 uses none of them
// inside a double-byte character. A tab is text: the policy memo takes it.
bool IsStrayControl(char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F; }

bool HasStrayControl(std::string_view text) { return std::any_of(text.begin(), text.end(), IsStrayControl); }

const std::string kNoFolder = "保存先のフォルダーが見つかりません";

const std::string kTooLarge = "プロジェクトファイルとしては大きすぎます（16 MB を超えています）";

std::string ReadWholeFile(const std::string& path) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) throw TextFileError("ファイルが見つかりません");
        ThrowSystemError(errno);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) ThrowSystemError(errno);
    RequireRegularFile(st);
    if (st.st_size > kMaxProjectFileBytes) throw TextFileError(kTooLarge);

    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowSystemError(errno);
        if (n == 0) break;
        bytes.append(buffer, std::size_t(n));
        // The file may have grown since it was measured.
        if (static_cast<long long>(bytes.size()) > kMaxProjectFileBytes) throw TextFileError(kTooLarge);
    }
    return bytes;
}

}  // namespace

std::vector<std::string> ReadProjectTextLines(const std::string& path) {
    const std::string bytes = ReadWholeFile(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string_view line(bytes.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const int lineNo = int(lines.size()) + 1;
        // No stored value holds a line break, and such a line could never be
        // saved again.
        if (line.find('\r') != std::string_view::npos)
            throw TextFileError("行の途中に改行文字（CR）があります", lineNo);
        try {
            lines.push_back(cp932::Decode(line));
        } catch (const TextFileError&) {
            throw TextFileError("文字コードが正しくありません", lineNo);
        }
        // The save stores no control character but the tab; a NUL would cut
        // every message and sheet that shows the value.
        if (HasStrayControl(line))
            throw TextFileError("制御文字が含まれています（「" + Excerpt(lines.back()) + "」）", lineNo);
        start = end + 1;
    }
    return lines;
}

namespace {

constexpr std::size_t kRandomCharacters = 6;

bool IsSaveTempName(const std::string& name) {
    const std::size_t tail = kSaveTempMarker.size() + kRandomCharacters;
    if (name.size() <= tail + 1 || name[0] != '.') return false;
    if (name.compare(name.size() - tail, kSaveTempMarker.size(), kSaveTempMarker) != 0) return false;
    for (std::size_t i = name.size() - kRandomCharacters; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A write holds a lock on its temporary file from a moment after making it
// until the file has its real name, and makes another where a clean-up took
// its file in that moment. So a temporary file that can be locked belongs to
// no write that goes on, and removing it takes nothing from anyone.
void RemoveStaleSaveFiles(const fs::path& dir) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path candidate = it->path();
        if (!IsSaveTempName(candidate.filename().string())) continue;
        Descriptor fd(::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat locked {}, named {};
        // The name must still lead to the file locked: the write that made it
        // may have renamed it since, and another write made a file of that name.
        if (fd.get() >= 0 && ::fstat(fd.get(), &locked) == 0 && S_ISREG(locked.st_mode) &&
            ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && ::lstat(candidate.c_str(), &named) == 0 &&
            SameFile(locked, named))
            ::unlink(candidate.c_str());
    }
}

// The file a path leads to through any symbolic links.
fs::path FinalTarget(fs::path path) {
    constexpr int kMaxLinks = 40;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::error_code ec;
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) ThrowSystemError(ec.value());
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    ThrowSystemError(ELOOP);
}

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

std::string RandomCharacters() {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;  // a fresh draw in every process, also after a fork
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string letters;
    for (std::size_t i = 0; i < kRandomCharacters; ++i) letters += kLetters[pick(device)];
    return letters;
}

// The temporary name of a write to the file `name` in `dir`, the name cut
// short where the whole would not fit the file system's limit: not inside a
// character, so that it stays readable in a file listing.
std::string TempFileName(const fs::path& dir, const std::string& name) {
    long longest = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    if (longest <= 0) longest = NAME_MAX;
    const long room = longest - 1 - long(kSaveTempMarker.size() + kRandomCharacters);
    std::size_t keep = std::min(name.size(), std::size_t(std::max(room, 1L)));
    while (keep > 1 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return "." + name.substr(0, keep) + std::string(kSaveTempMarker) + RandomCharacters();
}

// Makes the temporary file of a write to the file `name` in `dir` with the
// permissions `mode` (less what the umask takes) and locks it; its path goes
// to `tmp`. A clean-up in another program can take the file in the moment
// before the lock, as it cannot tell it from a stale one: then another is made.
int MakeLockedTempFile(const fs::path& dir, const std::string& name, mode_t mode, std::string& tmp) {
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        tmp = (dir / TempFileName(dir, name)).string();
        Descriptor fd(::open(tmp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (fd.get() < 0) {
            if (errno == EEXIST) continue;
            if (errno == ENOENT) throw TextFileError(kNoFolder);
            if (errno == EACCES || errno == EPERM || errno == EROFS)
                throw TextFileError::InFolder(dir.string(), SystemErrorText(errno));
            ThrowSystemError(errno);
        }
        struct stat st {};
        if (::flock(fd.get(), LOCK_EX) != 0 || ::fstat(fd.get(), &st) != 0) {
            const int err = errno;
            ::unlink(tmp.c_str());
            ThrowSystemError(err);
        }
        if (st.st_nlink > 0) return fd.release();
    }
    ThrowSystemError(EEXIST);
}

void WriteAll(int fd, std::string_view content) {
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowSystemError(errno);
        if (n == 0) ThrowSystemError(EIO);
        written += std::size_t(n);
    }
}

// Makes the rename itself last (errors here change nothing already done).
void SyncFolder(const fs::path& dir) {
    Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

// Who may open a file: its permission bits and, where it has one, its
// access list (POSIX ACL) as the file system keeps it. A file without a list
// is held as the list of its three classes, which the bits are.
struct AccessList {
    struct Entry {
        std::uint16_t tag, perm;
        std::uint32_t id;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;  // in the file system's order: by tag, then id

    bool operator==(const AccessList&) const = default;
    bool Has(std::uint16_t tag) const {
        return std::any_of(entries.begin(), entries.end(), [tag](const Entry& e) { return e.tag == tag; });
    }
    // The entry of a class the list holds once (the owner, the owning group,
    // the mask, the others).
    std::uint16_t& Perm(std::uint16_t tag) {
        return std::find_if(entries.begin(), entries.end(), [tag](const Entry& e) { return e.tag == tag; })->perm;
    }
    std::uint16_t Perm(std::uint16_t tag) const { return const_cast<AccessList&>(*this).Perm(tag); }
    // Only a list with named users or groups holds more than the bits; it has a mask.
    bool Extended() const { return Has(ACL_MASK); }
    // What the mask lets an entry other than the owner's and the others' give.
    std::uint16_t Mask() const { return Extended() ? Perm(ACL_MASK) : 07; }
    std::uint16_t OwningGroup() const { return Perm(ACL_GROUP_OBJ) & Mask(); }
    // The permission bits the list stands for: with a mask, the group's bits are the mask.
    mode_t Bits() const {
        return mode_t(Perm(ACL_USER_OBJ) << 6 | (Extended() ? Perm(ACL_MASK) : Perm(ACL_GROUP_OBJ)) << 3 |
                      Perm(ACL_OTHER));
    }
};

AccessList ListOfBits(mode_t mode) {
    constexpr std::uint32_t none = std::uint32_t(ACL_UNDEFINED_ID);
    return {{{ACL_USER_OBJ, std::uint16_t(mode >> 6 & 07), none},
             {ACL_GROUP_OBJ, std::uint16_t(mode >> 3 & 07), none},
             {ACL_OTHER, std::uint16_t(mode & 07), none}}};
}

constexpr const char* kAccessListAttribute = "system.posix_acl_access";

// The list in the file system's own form (little-endian, as the kernel keeps it).
std::string ListBytes(const AccessList& list) {
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i) & 0xFF);
    };
    put(POSIX_ACL_XATTR_VERSION, 4);
    for (const AccessList::Entry& e : list.entries) {
        put(e.tag, 2);
        put(e.perm, 2);
        put(e.id, 4);
    }
    return bytes;
}

AccessList ParseList(const std::string& bytes) {
    const auto get = [&bytes](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) value |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        return value;
    };
    AccessList list;
    for (std::size_t at = sizeof(posix_acl_xattr_header); at + sizeof(posix_acl_xattr_entry) <= bytes.size();
         at += sizeof(posix_acl_xattr_entry))
        list.entries.push_back({std::uint16_t(get(at, 2)), std::uint16_t(get(at + 2, 2)), get(at + 4, 4)});
    return list;
}

// Who may open the file at `path`: its list where it has one, else its bits.
AccessList ReadAccessList(const fs::path& path, mode_t mode) {
    std::string bytes(64, '\0');
    for (;;) {
        const ssize_t n = ::getxattr(path.c_str(), kAccessListAttribute, bytes.data(), bytes.size());
        if (n >= 0) {
            bytes.resize(std::size_t(n));
            const AccessList list = ParseList(bytes);
            // The list's three classes are the bits; a list the file system
            // gives in another form is read as the bits alone.
            return list.Has(ACL_USER_OBJ) && list.Has(ACL_GROUP_OBJ) && list.Has(ACL_OTHER) ? list : ListOfBits(mode);
        }
        if (errno == ERANGE) {
            bytes.resize(bytes.size() * 4);
            continue;
        }
        // No list, or a file system that takes none.
        if (errno == ENODATA || errno == ENOTSUP) return ListOfBits(mode);
        ThrowSystemError(errno);
    }
}

// The file's group now goes to another group: its members, who had what the
// others had (or what a named entry of that group gave), get no more than
// that; the earlier group's members, now among the others, no more than
// their group gave them.
void NarrowForNewGroup(AccessList& list, gid_t group) {
    const std::uint16_t earlierGroup = list.OwningGroup();
    std::uint16_t& owning = list.Perm(ACL_GROUP_OBJ);
    std::uint16_t& others = list.Perm(ACL_OTHER);
    owning &= others;
    for (const AccessList::Entry& e : list.entries)
        if (e.tag == ACL_GROUP && e.id == group) owning &= e.perm;
    others &= earlierGroup;
}

// The list cannot be kept: the bits alone then give the group no more than
// any named user (who may belong to it) had, and the others no more than
// any named user or group had.
AccessList WithoutNames(const AccessList& list) {
    std::uint16_t group = list.OwningGroup(), others = list.Perm(ACL_OTHER);
    for (const AccessList::Entry& e : list.entries) {
        if (e.tag == ACL_USER) group &= e.perm & list.Mask();
        if (e.tag == ACL_USER || e.tag == ACL_GROUP) others &= e.perm & list.Mask();
    }
    return ListOfBits(mode_t(list.Perm(ACL_USER_OBJ) << 6 | group << 3 | others));
}

std::string GroupName(gid_t gid) {
    struct group entry {}, *found = nullptr;
    std::vector<char> buffer(16384);
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) return found->gr_name;
    return std::to_string(gid);
}

// Gives the new file `fd` (still only its maker's) the group, the access list
// and the bits of the file it replaces, in that order, so that it is never
// more open than the earlier file. Where the group or the list cannot be
// given, it is made less open instead; returns what could not be kept, in
// the program's words ("" when everything was).
std::string KeepAccess(int fd, const struct stat& earlier, const AccessList& earlierList) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) ThrowSystemError(errno);
    std::string lost;
    AccessList list = earlierList;
    if (made.st_gid != earlier.st_gid && ::fchown(fd, uid_t(-1), earlier.st_gid) != 0) {
        lost += "元のファイルのグループ " + GroupName(earlier.st_gid) + " を引き継げませんでした（新しいファイルのグループは " +
                GroupName(made.st_gid) + "）。\n";
        NarrowForNewGroup(list, made.st_gid);
    }
    const std::string bytes = ListBytes(list);
    if (!list.Extended() || ::fsetxattr(fd, kAccessListAttribute, bytes.data(), bytes.size(), 0) != 0) {
        if (list.Extended()) {
            lost += "元のファイルのアクセス制御リスト（ACL）を引き継げませんでした。\n";
            list = WithoutNames(list);
        }
        // A list the folder's default gave the new file is no part of the earlier file.
        if (::fremovexattr(fd, kAccessListAttribute) != 0 && errno != ENODATA && errno != ENOTSUP)
            ThrowSystemError(errno);
    }
    if (::fchmod(fd, (earlier.st_mode & 07000) | list.Bits()) != 0) ThrowSystemError(errno);
    if (list != earlierList)
        lost += "元のファイルより多くの人に開かれないよう、グループとその他のユーザーのアクセス権を狭めました。\n";
    if (!lost.empty()) lost.pop_back();
    return lost;
}

}  // namespace

void RequireWritable(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) ThrowSystemError(EISDIR);
        if (!S_ISREG(st.st_mode)) throw TextFileError("通常のファイルではありません");
        if ((st.st_mode & kWriteBits) == 0) throw TextFileError("読み取り専用のファイルです");
        if (::access(path.c_str(), W_OK) != 0) ThrowSystemError(errno);
    } else if (errno != ENOENT) {
        ThrowSystemError(errno);
    }
    const fs::path dir = FolderOf(FinalTarget(path));
    if (::stat(dir.c_str(), &st) != 0) {
        if (errno == ENOENT) throw TextFileError(kNoFolder);
        ThrowSystemError(errno);
    }
    if (!S_ISDIR(st.st_mode)) ThrowSystemError(ENOTDIR);
    if ((st.st_mode & kWriteBits) == 0) throw TextFileError::InFolder(dir.string(), "読み取り専用のフォルダーです");
    if (::access(dir.c_str(), W_OK | X_OK) != 0) throw TextFileError::InFolder(dir.string(), SystemErrorText(errno));
}

std::string WriteProjectTextLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string content;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNo = int(i) + 1;
        const std::string& line = lines[i];
        // What the reader would refuse is not written.
        if (line.find_first_of("\r\n") != std::string::npos)
            throw TextFileError("改行を含む項目は保存できません（「" + Excerpt(line) + "」）", lineNo);
        if (HasStrayControl(line))
            throw TextFileError("制御文字を含む項目は保存できません（「" + Excerpt(line) + "」）", lineNo);
        try {
            content += cp932::Encode(line);
        } catch (const TextFileError& e) {
            throw TextFileError(e.what(), lineNo);
        }
        content += "\r\n";
    }

    return WriteWholeFile(path, content);
}

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
    RequireWritable(path);
    const fs::path target = FinalTarget(path);
    const fs::path dir = FolderOf(target);
    struct stat earlier {};
    const bool replaces = ::stat(target.c_str(), &earlier) == 0;
    const AccessList earlierList = replaces ? ReadAccessList(target, earlier.st_mode) : AccessList{};
    std::string tmp;
    // A file that replaces another is its maker's alone until it has the
    // earlier file's group, list and bits.
    Descriptor fd(MakeLockedTempFile(dir, target.filename().string(), replaces ? S_IRUSR | S_IWUSR : 0666, tmp));
    std::string notKept;
    try {
        WriteAll(fd.get(), bytes);
        if (replaces) notKept = KeepAccess(fd.get(), earlier, earlierList);
        if (::fsync(fd.get()) != 0) ThrowSystemError(errno);
        // Renamed while still locked, so no clean-up takes it for a stale one.
        if (::rename(tmp.c_str(), target.c_str()) != 0) ThrowSystemError(errno);
    } catch (...) {
        ::unlink(tmp.c_str());
        throw;
    }
    SyncFolder(dir);
    RemoveStaleSaveFiles(dir);
    return notKept;
}
