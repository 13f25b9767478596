// zumorin-probe: a headless driver for end-to-end checks of the data code.
// Usage: zumorin-probe COMMAND ARGS... (see tests/README.md).
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "probe_commands.h"

namespace {

// One row of the dispatch table: main accepts from argCount to argCount + optionalArgCount words
// after the name, so check takes 1 or 2 and print 3 to 7. Each command then parses its optional
// words itself.
struct ProbeCommand {
    const char* name;
    const char* usage;  // the arguments after the name
    int argCount;
    ProbeCommandFn run;
    int optionalArgCount = 0;  // further arguments the command may take
};

// Names are matched exactly, first match wins; usage is only printed by Usage and is not parsed.
const ProbeCommand kCommands[] = {
    {"new", "OUT", 1, ProbeNew},
    {"roundtrip", "IN OUT", 2, ProbeRoundtrip},
    {"check", "IN [--damping]", 1, ProbeCheck, 1},
    {"rows", "IN [--snow] [--damping]", 1, ProbeRows, 2},
    {"calc", "IN score|detail|nvalue [--snow] [--damping]", 2, ProbeCalc, 2},
    {"print", "IN OUTDIR score|detail|nvalue|none [--snow] [--damping] [--dpi N]", 3, ProbePrint, 4},
    {"full", "BASE OUT [--half]", 2, ProbeFull, 1},
    {"bench", "FULL HALF", 2, ProbeBench},
};

// Exit status 2 marks a bad command line, apart from the 1 a failed command gives.
int Usage() {
    std::fprintf(stderr, "usage:\n");
    for (const auto& c : kCommands) std::fprintf(stderr, "  zumorin-probe %s %s\n", c.name, c.usage);
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return Usage();
    const std::string name = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const auto& c : kCommands) {
        if (name != c.name) continue;
        // Checked before the call, so a command may read args[0] to args[argCount - 1] without its
        // own size check.
        if (int(args.size()) < c.argCount || int(args.size()) > c.argCount + c.optionalArgCount)
            return Usage();
        // An exception from a command, such as the runtime_error CalculateAsAUser throws when the
        // window lacks a choice, becomes its message on stderr and status 1.
        try {
            return c.run(args);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    // An unknown command name.
    return Usage();
}
