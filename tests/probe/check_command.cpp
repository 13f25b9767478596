// zumorin-probe check IN [--damping]: the memo of the input-check window for
// a project file, as the input-check menu command leaves it: the fault lines
// of the completeness check (and, with --damping, of the damping-device check
// of a run with damping devices), then the verdict.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/project_data.h"
#include "inputcheck/input_check.h"
#include "inputcheck/wall_rows.h"
#include "probe_commands.h"

int ProbeCheck(const std::vector<std::string>& args) {
    const bool damping = args.size() == 2;
    if (damping && args[1] != "--damping") {
        std::fprintf(stderr, "unknown option %s\n", args[1].c_str());
        return 2;
    }
    auto project = StartUpProject();
    if (!OpenAsTheProgramDoes(*project, args[0])) return 1;
    Project& p = *project;
    p.DampingMode = damping ? 2 : 0;
    p.InputCheckRequested = 1;
    BuildWallRows_1F(p);
    if (p.StoreyCount == 2) BuildWallRows_2F(p);

    std::vector<std::string> memo;
    CheckInputCompleteness(p, memo);
    if (damping) CheckDamperInput(p, memo);
    memo.push_back(p.InputErrorFlag == 1 ? "評点算定を中止します！" : "入力漏れはありません。計算項目を選択！");
    for (const std::string& line : memo) std::printf("%s\n", line.c_str());
    return 0;
}
