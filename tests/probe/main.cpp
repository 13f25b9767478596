// zumorin-probe: a headless driver for end-to-end checks of the data code.
// Usage: zumorin-probe COMMAND ARGS... (see tests/README.md).
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "probe_commands.h"

namespace {

struct ProbeCommand {
    const char* name;
    const char* usage;  // the arguments after the name
    int argCount;
    ProbeCommandFn run;
};

const ProbeCommand kCommands[] = {
    {"new", "OUT", 1, ProbeNew},
    {"roundtrip", "IN OUT", 2, ProbeRoundtrip},
};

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
        if (int(args.size()) != c.argCount) return Usage();
        try {
            return c.run(args);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    return Usage();
}
