// Every test program runs with a home folder of its own, made empty for it:
// what a designer keeps there (the CUPS defaults of ~/.cups/lpoptions among
// them) never decides a test. A process a test starts (the test program run
// again as a child, the driver reader, the CUPS clients) keeps the home it
// is given: the program's own, or one a test made with the user's defaults
// it tries. The program's runtime folder (XDG_RUNTIME_DIR, where Qt would
// otherwise make /tmp/runtime-<user> and leave it) lies inside its home, so
// nothing of a run is left behind.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {
// "<process id>:<folder>" of the test program that made the home, for the
// processes it starts.
constexpr const char* kOwnHomeVariable = "ZM_TEST_OWN_HOME";

[[noreturn]] void Fail(const std::string& what, const std::string& why) {
    std::fprintf(stderr, "test home: %s: %s\n", what.c_str(), why.c_str());
    std::abort();
}

// The parent of the process, from /proc (0 where it cannot be read).
pid_t ParentOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The command name in parentheses may hold blanks; the state and the
    // parent follow its closing one.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return 0;
    char state = 0;
    int parent = 0;
    return std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 ? pid_t(parent) : 0;
}

bool RunsUnder(pid_t maker) {
    for (pid_t pid = ::getppid(); pid > 1; pid = ParentOf(pid))
        if (pid == maker) return true;
    return false;
}

// The home a test program this one runs under made, as the variable names
// it. A value left in an outer environment (a shell that ran a test program
// and kept its variables) names no such program: it is said and passed by.
bool HomeOfATestAbove(const char* value) {
    if (!value) return false;
    char* end = nullptr;
    const long maker = std::strtol(value, &end, 10);
    std::error_code ec;
    if (end != value && *end == ':' && maker > 0 && RunsUnder(pid_t(maker)) &&
        std::filesystem::is_directory(end + 1, ec))
        return true;
    std::fprintf(stderr, "test home: %s=%s was not set by a test program this one runs under; making a home of its own\n",
                 kOwnHomeVariable, value);
    return false;
}

class OwnHome {
public:
    OwnHome() {
        if (HomeOfATestAbove(std::getenv(kOwnHomeVariable))) return;
        std::error_code ec;
        const std::filesystem::path temporary = std::filesystem::temp_directory_path(ec);
        if (ec) Fail("no temporary folder to make a home in", ec.message());
        std::string path = (temporary / "zumorin-test-home-XXXXXX").string();
        if (!::mkdtemp(path.data())) Fail("cannot make " + path, std::strerror(errno));
        path_ = path;
        maker_ = ::getpid();
        // Owner only, as a runtime folder must be, whatever the umask.
        const std::string runtime = path_ + "/runtime";
        if (::mkdir(runtime.c_str(), 0700) != 0 || ::chmod(runtime.c_str(), 0700) != 0)
            Fail("cannot make " + runtime, std::strerror(errno));
        ::setenv("HOME", path_.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        ::setenv(kOwnHomeVariable, (std::to_string(maker_) + ":" + path_).c_str(), 1);
    }
    ~OwnHome() {
        std::error_code ignored;
        // Only by the program that made it, not a child forked from it.
        if (!path_.empty() && ::getpid() == maker_) std::filesystem::remove_all(path_, ignored);
    }

private:
    std::string path_;
    pid_t maker_ = 0;
};

const OwnHome ownHome;
}  // namespace
