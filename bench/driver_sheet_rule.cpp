// What a job names of each driver option that could change the sheet, by
// the program's own rule (ParseDriverReport's judged options of each driver,
// ChoiceThatPrintsAsDrawn; an option the queue holds: its held choice, "held
// <choice>"), for the reader's reports listed on standard input as
// "place<TAB>report file": a line for each such option, "place<TAB>option
// <TAB>what its choices change<TAB>the choice named under one side, the long
// edge and the short edge<TAB>every choice:what it does" ("-" for sides the
// driver does not offer, "(none)" where no choice keeps the sheet), or
// "place<TAB>-" for a driver without one, "place<TAB>unreadable" for a report
// that says the driver was not read. Built and run by
// bench/driver_sheet_options.sh.
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "platform/driver_description.h"

namespace {
std::string Joined(const std::set<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : ",") + word;
    return joined;
}
}  // namespace

int main() {
    using D = SheetChange::Duplex;
    const SheetChange sides[] = {{.duplex = D::Off}, {.duplex = D::On, .edge = 1}, {.duplex = D::On, .edge = 2}};
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::size_t tab = line.find('\t');
        const std::string place = line.substr(0, tab);
        std::ifstream file(line.substr(tab + 1), std::ios::binary);
        std::stringstream report;
        report << file.rdbuf();
        const DriverReading reading = ParseDriverReport(report.str());
        if (reading.unreadable) {
            std::cout << place << "\tunreadable\n";
            continue;
        }
        const bool offered[] = {reading.sidesOffered.oneSided, reading.sidesOffered.longEdge,
                                reading.sidesOffered.shortEdge};
        // The options the program judges for the sheet: each driver's own
        // that a job can carry or its queue holds (a queue has one driver).
        bool any = false;
        for (const MemberDriver& driver : reading.drivers)
        for (const DriverOption& option : driver.sheetOptions) {
            any = true;
            std::set<std::string> changes;
            std::string choices;
            for (const DriverOption::Choice& choice : option.choices) {
                if (choice.change.duplex != D::Unsaid) changes.insert(choice.change.duplex == D::On ? "two-sided" : "one-sided");
                changes.insert(choice.change.layout.begin(), choice.change.layout.end());
                const std::string words = SheetChangeWords(choice.change);
                choices += " " + (choice.keyword.empty() ? "(driver's own)" : choice.keyword) +
                           (words.empty() ? "" : ":" + words);
            }
            std::cout << place << "\t" << option.keyword << "\t" << Joined(changes);
            for (int side = 0; side < 3; ++side) {
                // An option the queue holds prints its held choice, which
                // keeps the sheet or not; a job names none of it.
                const DriverOption::Choice* held = option.held.empty() ? nullptr : ChoiceNamed(option, option.held);
                const DriverOption::Choice* keeping =
                    !offered[side]        ? nullptr
                    : option.held.empty() ? ChoiceThatPrintsAsDrawn(option, sides[side], !reading.sidesOptions.empty())
                    : held && PrintsAsDrawn(held->change, sides[side]) ? held
                                                                        : nullptr;
                std::cout << (side ? "," : "\t")
                          << (!offered[side] ? "-" : keeping ? (held ? "held " : "") + keeping->keyword : "(none)");
            }
            std::cout << "\t" << choices << "\n";
        }
        if (!any) std::cout << place << "\t-\n";
    }
}
