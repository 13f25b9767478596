// Times ParseDriverReport on the report of one driver with N job options of
// three choices, and of a class of two members with N each (the second
// listing them the other way round), N doubling: the median of five parses
// in milliseconds, and the time per thousand options, which stays level
// where the parse grows linearly with the report. Built and run by
// bench/driver_report.sh.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/driver_description.h"

namespace {
std::string Option(int i) {
    const std::string n = std::to_string(i);
    return "option\tOption" + n + "\tOption " + n + "\tA\tjob\nchoice\tA\tA\toffered\nchoice\tB\tB\toffered\n"
           "choice\tC\tC\tconflicts\n";
}

std::string Report(int options, int members) {
    std::string report;
    for (int member = 0; member < members; ++member) {
        report += "driver\tzm_" + std::to_string(member) +
                  "\nsides-option\tDuplex\tNone\tDuplexNoTumble\tDuplexTumble\nsides\tone-sided\na4\tyes\n";
        for (int i = 0; i < options; ++i) report += Option(member % 2 ? options - 1 - i : i);
    }
    return report + "end\n";
}

// The median time of five parses of the report, in milliseconds.
double ParseMs(const std::string& report, int options) {
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const DriverReading reading = ParseDriverReport(report);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (reading.options.size() != std::size_t(options)) std::fprintf(stderr, "not read whole\n"), std::exit(1);
    }
    std::sort(times.begin(), times.end());
    return times[2];
}
}  // namespace

int main() {
    std::printf("%8s | %10s %10s %12s | %10s %10s %12s\n", "", "one driver", "", "", "class of 2", "", "");
    std::printf("%8s | %10s %10s %12s | %10s %10s %12s\n", "options", "bytes", "ms", "ms/1000 opts", "bytes", "ms",
                "ms/1000 opts");
    for (int options = 5000; options <= 80000; options *= 2) {
        std::printf("%8d", options);
        for (const int members : {1, 2}) {
            const std::string report = Report(options, members);
            const double ms = ParseMs(report, options);
            std::printf(" | %10zu %10.1f %12.2f", report.size(), ms, ms * 1000 / (options * members));
        }
        std::printf("\n");
    }
}
