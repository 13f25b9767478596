#pragma once
// Runs a piece of a test in a child process as another user: the tests run
// as root, and what a save may keep, and who may then open a file, depends
// on who is asking.
#include <grp.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Someone {
    uid_t uid;
    std::vector<gid_t> groups;  // the first is the primary group
    // Runs as root in a user namespace of its own in which this user id is
    // unknown (mapped to no id there), as in a container that lacks that user.
    std::optional<uid_t> unknownUser;
};

// What `work` gives, run as `who` in a child process; "(could not act as ...)"
// where the child could not become `who`.
inline std::string AsSomeoneElse(const Someone& who, const std::function<std::string()>& work) {
    int result[2], ready[2], go[2];
    if (::pipe(result) != 0 || ::pipe(ready) != 0 || ::pipe(go) != 0) return "(no pipe)";
    const pid_t pid = ::fork();
    if (pid < 0) return "(no child process)";
    if (pid == 0) {
        std::string text;
        char c = 0;
        if (who.unknownUser) {
            const bool alone = ::unshare(CLONE_NEWUSER) == 0;
            if (!alone) text = std::string("(could not act as another user: ") + std::strerror(errno) + ")";
            (void)!::write(ready[1], alone ? "1" : "0", 1);
            (void)!::read(go[0], &c, 1);
        } else if (::setgroups(who.groups.size(), who.groups.data()) != 0 ||
                   ::setresgid(who.groups[0], who.groups[0], who.groups[0]) != 0 ||
                   ::setresuid(who.uid, who.uid, who.uid) != 0) {
            text = std::string("(could not act as another user: ") + std::strerror(errno) + ")";
        }
        if (text.empty()) text = work();
        (void)!::write(result[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(result[1]);
    ::close(go[0]);
    if (who.unknownUser) {
        // Every user id but the unknown one, and every group id, mean in the
        // namespace what they mean outside it.
        char alone = '0';
        (void)!::read(ready[0], &alone, 1);
        if (alone == '1') {
            const uid_t u = *who.unknownUser;
            const std::string proc = "/proc/" + std::to_string(pid);
            std::ofstream(proc + "/uid_map") << "0 0 " << u << "\n" << u + 1 << " " << u + 1 << " 100000\n";
            std::ofstream(proc + "/gid_map") << "0 0 100000\n";
        }
        (void)!::write(go[1], "x", 1);
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(result[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (int fd : {result[0], ready[0], ready[1], go[1]}) ::close(fd);
    return text;
}
