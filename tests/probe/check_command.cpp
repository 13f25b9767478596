// zumorin-probe check IN [--damping]: the memo of the input-check window for
// a project file, as the input-check menu command leaves it: the fault lines
// of the completeness check (and, with --damping, of the damping-device check
// of a run with damping devices), then the verdict. General items the
// transfer refuses give its message on stderr and no memo.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "check_memo.h"
#include "probe_commands.h"

int ProbeCheck(const std::vector<std::string>& args) {
    const bool damping = args.size() == 2;
    if (damping && args[1] != "--damping") {
        std::fprintf(stderr, "unknown option %s\n", args[1].c_str());
        return 2;
    }
    auto project = StartUpProject();
    if (!OpenAsTheProgramDoes(*project, args[0])) return 1;
    // The input-check command takes the focus from the general-items window,
    // which takes the general items: a value that does not read stops there.
    if (!TakeGeneralItemsShowingMessages(*project)) return 1;
    for (const std::string& line : InputCheckMemo(*project, damping)) std::printf("%s\n", line.c_str());
    return 0;
}
