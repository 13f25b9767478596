// Every test program runs with a home folder of its own, made empty for it:
// what a designer keeps there (the CUPS defaults of ~/.cups/lpoptions among
// them) never decides a test. A process a test starts (the test program run
// again as a child, the driver reader, the CUPS clients) keeps the home it
// is given: the program's own, or one a test made with the user's defaults
// it tries.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {
constexpr const char* kOwnHomeVariable = "ZM_TEST_OWN_HOME";

class OwnHome {
public:
    OwnHome() {
        if (std::getenv(kOwnHomeVariable)) return;
        std::string path = (std::filesystem::temp_directory_path() / "zumorin-test-home-XXXXXX").string();
        if (!::mkdtemp(path.data())) std::abort();
        path_ = path;
        maker_ = ::getpid();
        ::setenv("HOME", path_.c_str(), 1);
        ::setenv(kOwnHomeVariable, path_.c_str(), 1);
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
