#include "platform/project_text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "as_someone_else.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process and test: test runs in parallel stay apart.
        dir = fs::temp_directory_path() / ("zm_textfile_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(TextFileTest, RoundTripIsByteExactCp932WithCrLf) {
    const std::string text = "健全 分劣 劣化 基Ⅰ 基Ⅱ 基Ⅲ ㎡ ～ 積雪時";
    const auto path = (dir / "a.zm2").string();
    WriteProjectTextLines(path, {text, "0", ""});
    // 健 is 0x8C 0x92 and ～ 0x81 0x60 in CP932.
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.substr(0, 2), "\x8C\x92");
    EXPECT_NE(bytes.find("\x81\x60"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "\r\n0\r\n\r\n");
    const auto lines = ReadProjectTextLines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], text);
    WriteProjectTextLines((dir / "b.zm2").string(), lines);
    EXPECT_EQ(ReadBytes(dir / "b.zm2"), bytes);
}

TEST_F(TextFileTest, AcceptsLfLineEnds) {
    std::ofstream(dir / "lf.zm2", std::ios::binary) << "1\n2\n\n3";
    EXPECT_EQ(ReadProjectTextLines((dir / "lf.zm2").string()),
              (std::vector<std::string>{"1", "2", "", "3"}));
}

TEST(Cp932, TwinsAreNormalisedAndForeignCharactersReported) {
    EXPECT_EQ(cp932::NormalizeTwins("1\u301C2\u2212\u2016\u2014"), "1\uFF5E2\uFF0D\u2225\u2015");
    EXPECT_TRUE(cp932::CanHold(cp932::NormalizeTwins("〜")));
    EXPECT_FALSE(cp932::CanHold("家\U0001F600"));
    EXPECT_THROW(cp932::Encode("家\U0001F600"), TextFileError);
}

// What the reader would refuse is not written: the line is named, the text
// quoted visibly, and the previous file stays.
TEST_F(TextFileTest, UnstorableTextLeavesThePreviousFile) {
    const auto path = (dir / "keep.zm2").string();
    WriteProjectTextLines(path, {"old"});
    const std::string before = ReadBytes(path);
    const std::pair<std::string, std::string> cases[] = {
        {"家\U0001F600", "保存できない文字が含まれています（「家\U0001F600」）"},
        {"a\nb", "改行を含む項目は保存できません（「a\\nb」）"},
        {"a\rb", "改行を含む項目は保存できません（「a\\rb」）"},
        {"a\x01" "b", "制御文字を含む項目は保存できません（「a\\x01b」）"},
        {"a\x7f", "制御文字を含む項目は保存できません（「a\\x7F」）"},
        {std::string("a\0b", 3), "制御文字を含む項目は保存できません（「a\\0b」）"},
        {"\t\x1b", "制御文字を含む項目は保存できません（「\\t\\x1B」）"},
    };
    for (const auto& [line, reason] : cases) {
        try {
            WriteProjectTextLines(path, {"new", "0", line});
            ADD_FAILURE() << reason;
        } catch (const TextFileError& e) {
            EXPECT_EQ(e.line(), 3) << reason;
            EXPECT_EQ(std::string(e.what()), reason);
        }
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A tab inside a line is text (the policy memo takes the Tab key): written
// as it stands and read back, at either end of a line and alone.
TEST_F(TextFileTest, TabsInsideALineAreWrittenAndReadBack) {
    const std::vector<std::string> lines = {"a\tb", "\t", "\t補強\t", "1.5\t"};
    const auto path = (dir / "tab.zm2").string();
    WriteProjectTextLines(path, lines);
    EXPECT_EQ(ReadBytes(path), "a\tb\r\n\t\r\n\t\x95\xe2\x8b\xad\t\r\n1.5\t\r\n");
    EXPECT_EQ(ReadProjectTextLines(path), lines);
}

TEST_F(TextFileTest, WriteIntoMissingFolderFailsCleanly) {
    EXPECT_THROW(WriteProjectTextLines((dir / "no" / "x.zm2").string(), {"1"}), TextFileError);
}

TEST_F(TextFileTest, ReadErrors) {
    EXPECT_THROW(ReadProjectTextLines((dir / "missing.zm2").string()), TextFileError);
    std::ofstream(dir / "bad.zm2", std::ios::binary) << "ok\r\n\x81\r\n";  // lead byte without trail
    EXPECT_THROW(ReadProjectTextLines((dir / "bad.zm2").string()), TextFileError);
}

// A control character other than the tab inside a line: the line is named
// and quoted visibly (a tab beside it as well).
TEST_F(TextFileTest, ControlCharactersInsideALineAreRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string("1.2\0abc", 7), "制御文字が含まれています（「1.2\\0abc」）"},
        {"a\tb\x01", "制御文字が含まれています（「a\\tb\\x01」）"},
        {"\x7f", "制御文字が含まれています（「\\x7F」）"},
        {"\x82\xa0\x1b", "制御文字が含まれています（「あ\\x1B」）"},
    };
    for (const auto& [line, reason] : cases) {
        std::ofstream(dir / "control.zm2", std::ios::binary) << "ok\r\n" << line << "\r\nok\r\n";
        try {
            ReadProjectTextLines((dir / "control.zm2").string());
            ADD_FAILURE() << reason;
        } catch (const TextFileError& e) {
            EXPECT_EQ(e.line(), 2);
            EXPECT_EQ(std::string(e.what()), reason);
        }
    }
}

}  // namespace

namespace {

// What a save failure says, or "" when the save went through.
std::string SaveError(const fs::path& path, const std::vector<std::string>& lines) {
    try {
        WriteProjectTextLines(path.string(), lines);
    } catch (const TextFileError& e) {
        return e.what();
    }
    return "";
}

// Files of a folder whose name carries the save's temporary marker.
int TemporaryFiles(const fs::path& dir) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        n += entry.path().filename().string().find(kSaveTempMarker) != std::string::npos;
    return n;
}

TEST_F(TextFileTest, SavingThroughLinksReplacesTheLinkedFileAndKeepsTheLinks) {
    fs::create_directories(dir / "real");
    WriteProjectTextLines((dir / "real" / "plan.zm2").string(), {"old"});
    fs::create_symlink("real/plan.zm2", dir / "middle.zm2");  // relative to the link's folder
    fs::create_symlink(dir / "middle.zm2", dir / "link.zm2");

    ASSERT_EQ(SaveError(dir / "link.zm2", {"new"}), "");
    EXPECT_EQ(ReadBytes(dir / "real" / "plan.zm2"), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(dir / "link.zm2"));
    EXPECT_EQ(fs::read_symlink(dir / "middle.zm2"), "real/plan.zm2");
    EXPECT_EQ(TemporaryFiles(dir) + TemporaryFiles(dir / "real"), 0);

    // A link to a file not yet there makes that file.
    fs::create_symlink("real/fresh.zm2", dir / "fresh.zm2");
    ASSERT_EQ(SaveError(dir / "fresh.zm2", {"1"}), "");
    EXPECT_EQ(ReadBytes(dir / "real" / "fresh.zm2"), "1\r\n");

    fs::create_symlink("loop.zm2", dir / "loop.zm2");
    EXPECT_EQ(SaveError(dir / "loop.zm2", {"1"}), "シンボリックリンクが多すぎるか循環しています");
}

// The write bits are the user's protection, also when the program runs with
// rights that would pass over them.
TEST_F(TextFileTest, ReadOnlyFileAndFolderTargetAreRefusedAndKeepTheirContent) {
    const fs::path file = dir / "plan.zm2";
    WriteProjectTextLines(file.string(), {"old"});
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(SaveError(file, {"new"}), "読み取り専用のファイルです");
    EXPECT_EQ(ReadBytes(file), "old\r\n");

    fs::create_directory(dir / "folder.zm2");
    EXPECT_EQ(SaveError(dir / "folder.zm2", {"new"}), "ファイルではなくフォルダーです");
    EXPECT_EQ(SaveError(dir / "none" / "plan.zm2", {"new"}), "保存先のフォルダーが見つかりません");
    EXPECT_EQ(TemporaryFiles(dir), 0);
}

// What writing a whole file says, or "" when it went through.
std::string WholeFileError(const fs::path& path, const std::string& bytes) {
    try {
        WriteWholeFile(path.string(), bytes);
    } catch (const TextFileError& e) {
        return e.what();
    }
    return "";
}

// Why a file cannot be written, and the folder when the folder is at fault:
// {"", ""} when it can be.
std::pair<std::string, std::string> Refusal(const fs::path& path) {
    try {
        RequireWritable(path.string());
    } catch (const TextFileError& e) {
        return {e.what(), e.folder()};
    }
    return {};
}

// What a file written elsewhere than by a save (a PDF) is told before it is
// written; nothing is made or changed by asking. A file goes into its folder
// under a temporary name first, so a folder that cannot be written is named
// as the cause, also where the file itself could be written; the write bits
// count for an administrator as well.
TEST_F(TextFileTest, WhyAFileCannotBeWrittenIsToldBeforeWriting) {
    std::ofstream(dir / "old.pdf") << "old";
    std::ofstream(dir / "plain") << "file";
    std::ofstream(dir / "locked.pdf") << "old";
    fs::permissions(dir / "locked.pdf", fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(dir / "folder.pdf");
    ASSERT_EQ(::mkfifo((dir / "pipe.pdf").c_str(), 0644), 0);
    const fs::path shut = dir / "shut";
    fs::create_directory(shut);
    std::ofstream(shut / "open.pdf") << "old";
    fs::create_symlink(shut / "open.pdf", dir / "link.pdf");
    fs::permissions(shut, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec);
    const struct {
        fs::path path;
        std::string why, folder;
    } cases[] = {
        {dir / "new.pdf", "", ""},
        {dir / "old.pdf", "", ""},
        {dir / "none" / "x.pdf", "保存先のフォルダーが見つかりません", ""},
        {dir / "plain" / "x.pdf", "途中の名前がフォルダーではありません", ""},
        {dir / "folder.pdf", "ファイルではなくフォルダーです", ""},
        {dir / "locked.pdf", "読み取り専用のファイルです", ""},
        {dir / "pipe.pdf", "通常のファイルではありません", ""},
        {shut / "open.pdf", "読み取り専用のフォルダーです", shut.string()},
        {shut / "new.pdf", "読み取り専用のフォルダーです", shut.string()},
        // A link is replaced in the folder of the file it leads to.
        {dir / "link.pdf", "読み取り専用のフォルダーです", shut.string()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(c.path), std::make_pair(c.why, c.folder)) << c.path;
    EXPECT_FALSE(fs::exists(dir / "new.pdf"));
    EXPECT_EQ(ReadBytes(dir / "old.pdf"), "old");
    EXPECT_EQ(WholeFileError(shut / "open.pdf", "new"), "読み取り専用のフォルダーです");
    EXPECT_EQ(ReadBytes(shut / "open.pdf"), "old");
    fs::permissions(shut, fs::perms::owner_all);
}

TEST_F(TextFileTest, ASaveKeepsThePermissionsOfTheFileItReplaces) {
    const fs::path file = dir / "plan.zm2";
    WriteProjectTextLines(file.string(), {"old"});
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    WriteProjectTextLines(file.string(), {"new"});
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A new file, a project as a sheet, gets the permissions the user's umask
// gives any new file; a file written over keeps its own, whatever the umask.
TEST_F(TextFileTest, ANewFileFollowsTheUmaskAndAReplacedOneKeepsItsPermissions) {
    const struct {
        mode_t umask;
        fs::perms made;
    } cases[] = {{022, fs::perms(0644)}, {077, fs::perms(0600)}, {002, fs::perms(0664)}, {027, fs::perms(0640)}};
    std::ofstream(dir / "kept.pdf") << "earlier";
    for (const auto& c : cases) {
        const mode_t before = ::umask(c.umask);
        WriteProjectTextLines((dir / "plan.zm2").string(), {"1"});
        WriteWholeFile((dir / "sheet.pdf").string(), "new");
        fs::permissions(dir / "kept.pdf", fs::perms(0666));
        WriteWholeFile((dir / "kept.pdf").string(), "again");
        ::umask(before);
        EXPECT_EQ(fs::status(dir / "plan.zm2").permissions(), c.made) << std::oct << c.umask;
        EXPECT_EQ(fs::status(dir / "sheet.pdf").permissions(), c.made) << std::oct << c.umask;
        EXPECT_EQ(fs::status(dir / "kept.pdf").permissions(), fs::perms(0666)) << std::oct << c.umask;
        fs::remove(dir / "plan.zm2");
        fs::remove(dir / "sheet.pdf");
    }
}

// Every name the file system takes can be written, new or over an earlier
// file, though the temporary name beside it holds more: up to 255 bytes,
// also of three-byte characters; a longer one is refused for its length.
TEST_F(TextFileTest, ANameAsLongAsTheFileSystemTakesCanBeWritten) {
    std::string japanese;
    for (int i = 0; i < 83; ++i) japanese += "図";  // 249 bytes
    const struct {
        std::string name, why;
    } cases[] = {
        {std::string(251, 'a') + ".pdf", ""},
        {japanese + ".pdf", ""},
        {std::string(247, 'b') + ".zm2" + ".pdf", ""},
        {std::string(252, 'c') + ".pdf", "ファイル名が長すぎます"},
    };
    for (const auto& c : cases) {
        for (const char* content : {"first", "second"})
            EXPECT_EQ(WholeFileError(dir / c.name, content), c.why) << c.name.size() << " bytes, " << content;
        if (c.why.empty()) {
            EXPECT_EQ(ReadBytes(dir / c.name), "second") << c.name.size();
        }
    }
    EXPECT_EQ(TemporaryFiles(dir), 0);
}

// A small file system of its own: mounting one needs the right to mount
// (the tests run as root in CI); without it the test is skipped.
class SmallDiskTest : public TextFileTest {
protected:
    void SetUp() override {
        TextFileTest::SetUp();
        disk = dir / "disk";
        fs::create_directory(disk);
        if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "no small disk: mounting a tmpfs is not permitted here (" << std::strerror(errno) << ")";
        mounted = true;
    }
    void TearDown() override {
        if (mounted) ::umount2(disk.c_str(), MNT_DETACH);
        TextFileTest::TearDown();
    }
    fs::path disk;
    bool mounted = false;
};

TEST_F(SmallDiskTest, AFullDiskAndAReadOnlyMediumNameTheirCause) {
    const fs::path file = disk / "plan.zm2";
    WriteProjectTextLines(file.string(), {"old"});
    const std::vector<std::string> large(20000, "0123456789");  // 240 KB
    EXPECT_EQ(SaveError(file, large), "ディスクの空き容量が足りません");
    EXPECT_EQ(ReadBytes(file), "old\r\n");
    EXPECT_EQ(TemporaryFiles(disk), 0);

    ASSERT_EQ(::mount("tmpfs", disk.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
    EXPECT_EQ(SaveError(file, {"new"}), "読み取り専用の場所です");
    EXPECT_EQ(SaveError(disk / "other.zm2", {"new"}), "読み取り専用の場所です");
    EXPECT_EQ(ReadBytes(file), "old\r\n");
}

// A whole file replaces a longer one, keeping its permissions; a device is
// no file to replace and stays.
TEST_F(TextFileTest, AWholeFileReplacesTheOldOneOrTheCauseIsNamed) {
    const fs::path file = dir / "sheet.pdf";
    EXPECT_EQ(WholeFileError(file, "a longer first content"), "");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(WholeFileError(file, std::string("%PDF\0x", 6)), "");
    EXPECT_EQ(ReadBytes(file), std::string("%PDF\0x", 6));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(TemporaryFiles(dir), 0);

    EXPECT_EQ(WholeFileError(dir / "no" / "x.pdf", "x"), "保存先のフォルダーが見つかりません");
    EXPECT_FALSE(fs::exists(dir / "no"));
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(WholeFileError("/dev/full", "x"), "通常のファイルではありません");
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A file that does not fit leaves no part of it, and the file it was to
// replace stays byte for byte, reached directly or through a link (whose
// target's folder is where the new file is written).
TEST_F(SmallDiskTest, AWholeFileThatDoesNotFitLeavesTheEarlierFileAsItWas) {
    const fs::path file = disk / "sheet.pdf";
    EXPECT_EQ(WholeFileError(file, std::string(100 * 1024, 'x')), "ディスクの空き容量が足りません");
    EXPECT_FALSE(fs::exists(file));

    const std::string earlier(40 * 1024, 'o');
    ASSERT_EQ(WholeFileError(file, earlier), "");
    // The link lies in a folder with room; the file it leads to does not.
    fs::create_symlink(file, dir / "link.pdf");
    for (const fs::path& path : {file, dir / "link.pdf"}) {
        EXPECT_EQ(WholeFileError(path, std::string(100 * 1024, 'x')), "ディスクの空き容量が足りません") << path;
        EXPECT_EQ(ReadBytes(file), earlier) << path;
        EXPECT_EQ(TemporaryFiles(disk) + TemporaryFiles(dir), 0) << path;
    }
    EXPECT_TRUE(fs::is_symlink(dir / "link.pdf"));

    // What fits beside it replaces it, and the link stays a link.
    EXPECT_EQ(WholeFileError(dir / "link.pdf", std::string(20 * 1024, 'y')), "");
    EXPECT_EQ(ReadBytes(file), std::string(20 * 1024, 'y'));
    EXPECT_EQ(fs::read_symlink(dir / "link.pdf"), file);
}

// A save killed half-way leaves its temporary file; the next save into that
// folder removes it, but not the file of a save still running (it holds a
// lock) and nothing else that only looks alike.
TEST_F(TextFileTest, TheNextSaveRemovesTemporaryFilesThatInterruptedSavesLeft) {
    const std::string marker(kSaveTempMarker);
    const std::vector<std::string> stale = {".plan.zm2" + marker + "AbC123", ".other.zm2" + marker + "x9y8z7"};
    const std::vector<std::string> kept = {"plan.zm2" + marker + "AbC123", ".plan.zm2" + marker + "AbC12",
                                           ".plan.zm2" + marker + "AbC-23", ".bashrc.backup", ".running.zm2" + marker + "R2d2C3"};
    for (const auto& name : stale) std::ofstream(dir / name) << "half";
    for (const auto& name : kept) std::ofstream(dir / name) << "other";
    const int running = ::open((dir / kept.back()).c_str(), O_RDONLY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    WriteProjectTextLines((dir / "plan.zm2").string(), {"1"});
    ::close(running);
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
    // No temporary name is one the open dialog offers.
    EXPECT_NE(marker.substr(marker.size() - 4), ".zm2");
}

// Saves and sheets written into one folder by several programs at once: the
// clean-up each write does after it went through must never take the
// temporary file of a write still going on in another program.
TEST_F(TextFileTest, WritesOfSeveralProgramsIntoOneFolderNeverFailForEachOther) {
    constexpr int kPrograms = 6, kRounds = 60;
    std::vector<pid_t> programs;
    for (int program = 0; program < kPrograms; ++program) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0) << std::strerror(errno);
        if (pid == 0) {
            int failed = 0;
            const std::string content(8 * 1024, char('a' + program));
            for (int round = 0; round < kRounds; ++round) {
                try {
                    // The save and the sheets of one plan, as each program writes them.
                    WriteProjectTextLines((dir / "plan.zm2").string(), {content});
                    for (const char* sheet : {"1-00.pdf", "1-01.pdf"}) WriteWholeFile((dir / sheet).string(), content);
                } catch (const TextFileError& e) {
                    std::fprintf(stderr, "program %d, round %d: %s\n", program, round, e.what());
                    ++failed;
                }
            }
            ::_exit(failed > 0 ? 1 : 0);
        }
        programs.push_back(pid);
    }
    int failing = 0;
    for (const pid_t pid : programs) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failing;
    }
    EXPECT_EQ(failing, 0) << "programs with a failed write";
    // Each file is one program's whole content, and nothing is left over.
    for (const char* name : {"1-00.pdf", "1-01.pdf"}) {
        const std::string bytes = ReadBytes(dir / name);
        EXPECT_EQ(bytes, std::string(8 * 1024, bytes.empty() ? '?' : bytes[0])) << name;
    }
    EXPECT_EQ(TemporaryFiles(dir), 0);
}

}  // namespace

namespace {

// Users and groups by the ids Debian gives them.
constexpr uid_t kLp = 7;                // user lp, of group lp
constexpr gid_t kDaemon = 1, kLpGroup = 7;
constexpr uid_t kNobodyHere = 1001;     // a user of no group below

struct Person {
    const char* name;
    Someone who;
};
// Everyone whose access to a file the saves below may change.
const Person kPeople[] = {
    {"lp", {kLp, {kLpGroup}, {}}},
    {"a member of daemon", {2, {2, kDaemon}, {}}},         // bin
    {"a member of lp's group", {9, {9, kLpGroup}, {}}},    // news
    {"a member of root's group", {1000, {1000, 0}, {}}},
    {"another user", {8, {8}, {}}},                         // mail
};

// "rw", "r-", "-w" or "--": whether `who` may open the file to read, to write.
std::string MayOpen(const fs::path& file, const Someone& who) {
    return AsSomeoneElse(who, [&file] {
        std::string may;
        for (const auto& [flags, letter] : {std::pair{O_RDONLY, 'r'}, std::pair{O_WRONLY, 'w'}}) {
            const int fd = ::open(file.c_str(), flags);
            may += fd >= 0 ? letter : '-';
            if (fd >= 0) ::close(fd);
        }
        return may;
    });
}

std::vector<std::string> WhoMayOpen(const fs::path& file) {
    std::vector<std::string> may;
    for (const Person& p : kPeople) may.push_back(MayOpen(file, p.who));
    return may;
}

// An access list in the file system's form: a version, then tag, permission
// and id of each entry (little-endian), as <linux/posix_acl_xattr.h> gives it.
struct Acl {
    unsigned tag, perm, id;
};
constexpr unsigned kUserObj = 0x01, kUser = 0x02, kGroupObj = 0x04, kGroup = 0x08, kMask = 0x10, kOther = 0x20;
constexpr unsigned kNoId = 0xFFFFFFFF;
std::string AclBytes(const std::vector<Acl>& entries) {
    if (entries.empty()) return "";
    std::string bytes("\x02\0\0\0", 4);
    for (const Acl& e : entries)
        for (const auto& [value, size] : {std::pair{e.tag, 2}, std::pair{e.perm, 2}, std::pair{e.id, 4}})
            for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i) & 0xFF);
    return bytes;
}

// The file's access list in that form, "" when it has none.
std::string AclOf(const fs::path& file) {
    std::string bytes(1024, '\0');
    const ssize_t n = ::getxattr(file.c_str(), "system.posix_acl_access", bytes.data(), bytes.size());
    return n < 0 ? "" : bytes.substr(0, std::size_t(n));
}

// Who may open a replaced file: a table of earlier files, who saves over
// them, and what the new file then is. The new file is the saver's; its
// group, list and bits are the earlier file's where the saver may give
// them, and narrowed where not, so that nobody may do more with it than
// before; the save says what it could not keep.
TEST_F(TextFileTest, AReplacedFileKeepsWhoMayOpenIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other users takes root";
    const Someone root{0, {0}, {}}, lpAlone{kLp, {kLpGroup}, {}}, lpOfDaemon{kLp, {kLpGroup, kDaemon}, {}};
    const Someone rootWhereLpIsUnknown{0, {0}, kLp};
    const std::string groupLost = "元のファイルのグループ daemon を引き継げませんでした（新しいファイルのグループは lp）。";
    const std::string listLost = "元のファイルのアクセス制御リスト（ACL）を引き継げませんでした。";
    const std::string narrowed = "元のファイルより多くの人に開かれないよう、グループとその他のユーザーのアクセス権を狭めました。";
    // The file: group daemon reads, user lp reads and writes.
    const std::vector<Acl> lpMayWrite = {{kUserObj, 6, kNoId}, {kUser, 6, kLp}, {kGroupObj, 4, kNoId},
                                         {kMask, 6, kNoId}, {kOther, 0, kNoId}};
    const struct {
        const char* road;
        uid_t owner;
        mode_t mode;
        std::vector<Acl> list, folderDefault;
        bool ramfs;
        Someone saver;
        gid_t group;  // the new file's
        mode_t newMode;
        std::vector<Acl> newList;
        std::string said;
        std::vector<std::string> mayOpen;  // in the order of kPeople
    } roads[] = {
        {"root saves the shared file", 0, 0660, lpMayWrite, {}, false, root,
         kDaemon, 0660, lpMayWrite, "", {"rw", "r-", "--", "--", "--"}},
        {"a member of the group saves", kNobodyHere, 0664, {}, {}, false, lpOfDaemon,
         kDaemon, 0664, {}, "", {"rw", "rw", "r-", "r-", "r-"}},
        {"the owner, no member of the group, saves", kLp, 0640, {}, {}, false, lpAlone,
         kLpGroup, 0600, {}, groupLost + "\n" + narrowed, {"rw", "--", "--", "--", "--"}},
        // lp's group was refused by name: it gets nothing as the file's group either.
        {"a named user, no member of the group, saves", 0, 0664,
         {{kUserObj, 6, kNoId}, {kUser, 6, kLp}, {kGroupObj, 6, kNoId}, {kGroup, 0, kLpGroup}, {kMask, 6, kNoId},
          {kOther, 4, kNoId}},
         {}, false, lpAlone, kLpGroup, 0664,
         {{kUserObj, 6, kNoId}, {kUser, 6, kLp}, {kGroupObj, 0, kNoId}, {kGroup, 0, kLpGroup}, {kMask, 6, kNoId},
          {kOther, 4, kNoId}},
         groupLost + "\n" + narrowed, {"rw", "r-", "--", "r-", "r-"}},
        // The group gets what the group's entry gave (lp's is no less).
        {"the list cannot be set where lp is unknown", 0, 0660, lpMayWrite, {}, false, rootWhereLpIsUnknown,
         kDaemon, 0640, {}, listLost + "\n" + narrowed, {"--", "r-", "--", "--", "--"}},
        {"a file without a list in a folder that gives one", 0, 0640, {},
         {{kUserObj, 7, kNoId}, {kUser, 6, kLp}, {kGroupObj, 5, kNoId}, {kMask, 7, kNoId}, {kOther, 0, kNoId}},
         false, root, kDaemon, 0640, {}, "", {"--", "r-", "--", "--", "--"}},
        {"a file system that takes no list", 0, 0640, {}, {}, true, root,
         kDaemon, 0640, {}, "", {"--", "r-", "--", "--", "--"}},
    };
    int folder = 0;
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        const fs::path in = dir / std::to_string(++folder);
        fs::create_directory(in);
        if (r.ramfs && ::mount("ramfs", in.c_str(), "ramfs", 0, nullptr) != 0) {
            std::printf("[ SKIPPED  ] %s: mounting a ramfs is not permitted here\n", r.road);
            continue;
        }
        ASSERT_EQ(::chmod(in.c_str(), 0777), 0);
        const fs::path file = in / "plan.zm2";
        std::ofstream(file) << "earlier";
        ASSERT_EQ(::chown(file.c_str(), r.owner, kDaemon), 0);
        ASSERT_EQ(::chmod(file.c_str(), r.mode), 0);
        const std::string list = AclBytes(r.list), folderDefault = AclBytes(r.folderDefault);
        if (!list.empty()) {
            ASSERT_EQ(::setxattr(file.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0);
        }
        if (!folderDefault.empty()) {
            ASSERT_EQ(::setxattr(in.c_str(), "system.posix_acl_default", folderDefault.data(), folderDefault.size(), 0), 0);
        }
        const std::vector<std::string> before = WhoMayOpen(file);

        const std::string said = AsSomeoneElse(r.saver, [&file] {
            try {
                return WriteWholeFile(file.string(), "new");
            } catch (const TextFileError& e) {
                return std::string("(failed: ") + e.what() + ")";
            }
        });
        if (said.starts_with("(could not act")) {
            std::printf("[ SKIPPED  ] %s: %s\n", r.road, said.c_str());
            continue;
        }
        EXPECT_EQ(said, r.said);
        EXPECT_EQ(ReadBytes(file), "new");
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, r.saver.uid);
        EXPECT_EQ(st.st_gid, r.group);
        EXPECT_EQ(st.st_mode & 07777, r.newMode) << std::oct << (st.st_mode & 07777);
        EXPECT_EQ(AclOf(file), AclBytes(r.newList));
        const std::vector<std::string> after = WhoMayOpen(file);
        EXPECT_EQ(after, r.mayOpen);
        // Only the saver, now the owner, may do more: with what the owner could.
        for (std::size_t i = 0; i < after.size(); ++i)
            for (std::size_t k = 0; k < 2 && kPeople[i].who.uid != r.saver.uid; ++k)
                EXPECT_TRUE(after[i][k] == '-' || before[i][k] != '-') << kPeople[i].name << " may do more";
        EXPECT_EQ(TemporaryFiles(in), 0);
        if (r.ramfs) ::umount2(in.c_str(), MNT_DETACH);
    }
}

// The other names of a file (hard links) keep the earlier content: a save
// gives the name saved a new file.
TEST_F(TextFileTest, ASaveGivesTheNameSavedANewFile) {
    const fs::path file = dir / "plan.zm2";
    WriteProjectTextLines(file.string(), {"old"});
    fs::create_hard_link(file, dir / "other.zm2");
    WriteProjectTextLines(file.string(), {"new"});
    EXPECT_EQ(ReadBytes(file), "new\r\n");
    EXPECT_EQ(ReadBytes(dir / "other.zm2"), "old\r\n");
}

}  // namespace
