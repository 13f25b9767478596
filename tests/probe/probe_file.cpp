// Commands on the project file: a fresh project's file, open-and-save.
#include <cstdio>

#include "probe_commands.h"

int ProbeNew(const std::vector<std::string>&) {
    std::fprintf(stderr, "not yet available\n");
    return 1;
}

int ProbeRoundtrip(const std::vector<std::string>&) {
    std::fprintf(stderr, "not yet available\n");
    return 1;
}
