#include "platform/sheet_keeping.h"

#include "platform/keyword_match.h"

#include <algorithm>
#include <map>

namespace {
using Sides = PrintJobOptions::Sides;

SheetChange SheetSides(Sides printed) {
    SheetChange sides;
    if (printed != Sides::QueueDefault)
        sides.duplex = printed == Sides::OneSided ? SheetChange::Duplex::Off : SheetChange::Duplex::On;
    if (printed == Sides::TwoSidedLongEdge) sides.edge = 1;
    if (printed == Sides::TwoSidedShortEdge) sides.edge = 2;
    return sides;
}

// One driver a job prints with, and how: its options, the sides it prints,
// whether the job names them under its own sides option; its name where
// the designer is to read which member an option is unkept on.
struct DriverPrinting {
    const std::vector<DriverOption>* options;
    SheetChange sides;
    bool sidesNamed;
    std::string name{};
};

// An option of one driver that changes the sheet, with the choice that
// prints it as drawn there (none: no choice does).
struct OptionOnDriver {
    const DriverPrinting* driver;
    const DriverOption* option;
    const DriverOption::Choice* keeping;
    // Whether a job naming this keyword prints the sheet as drawn on this
    // driver: the choice it prints (ChoicePrinted) does as its keeping
    // choice does (one that changes the sides alone only where that is the
    // kind kept).
    bool Keeps(const std::string& keyword) const {
        if (!keeping || keyword.empty()) return false;
        const DriverOption::Choice* printed = ChoicePrinted(*option, keyword);
        if (!printed || printed->keyword.empty()) return false;
        return PrintsAsDrawn(printed->change, driver->sides) ||
               (!PrintsAsDrawn(keeping->change, driver->sides) && printed->change.layout.empty());
    }
};

// The choice that prints the sheet as drawn on the driver; of an option the
// queue holds whatever a job names, the choice it holds where that one does.
const DriverOption::Choice* KeepingChoice(const DriverOption& option, const DriverPrinting& driver) {
    if (option.held.empty()) return ChoiceThatPrintsAsDrawn(option, driver.sides, driver.sidesNamed);
    const DriverOption::Choice* held = ChoiceNamed(option, option.held);
    return held && PrintsAsDrawn(held->change, driver.sides) ? held : nullptr;
}

SheetKeepingChoices KeepingChoicesOf(const std::vector<DriverPrinting>& drivers,
                                     const std::vector<std::pair<std::string, std::string>>& chosen) {
    // Each option not chosen that changes the sheet, by keyword (whatever
    // its case) in the order first met, with every driver it does so on.
    std::vector<std::vector<OptionOnDriver>> byOption;
    std::map<std::string, std::size_t> place;
    for (const DriverPrinting& driver : drivers)
        for (const DriverOption& option : *driver.options) {
            const bool isChosen = std::any_of(chosen.begin(), chosen.end(),
                                              [&](const auto& c) { return SameKeyword(c.first, option.keyword); });
            if (isChosen || !ChangesTheSheet(option)) continue;
            const DriverOption::Choice* keeping = KeepingChoice(option, driver);
            // What the queue holds whatever a job names needs no name where
            // it keeps the sheet, and is said where it does not.
            if (!option.held.empty() && keeping) continue;
            const auto [at, first] = place.emplace(InLowerCase(option.keyword), byOption.size());
            if (first) byOption.emplace_back();
            byOption[at->second].push_back({&driver, &option, keeping});
        }
    SheetKeepingChoices kept;
    for (const std::vector<OptionOnDriver>& on : byOption) {
        std::vector<const OptionOnDriver*> keepable, unkeptOn;
        for (const OptionOnDriver& o : on) (o.keeping ? keepable : unkeptOn).push_back(&o);
        // One job names the option once: the first driver's keeping choice
        // that keeps on every other that has one, else the next's, else any
        // choice that does.
        const auto keepsOnEvery = [&](const DriverOption::Choice& choice) {
            return std::all_of(keepable.begin(), keepable.end(),
                               [&](const OptionOnDriver* o) { return o->Keeps(choice.keyword); });
        };
        const DriverOption::Choice* named = nullptr;
        for (const OptionOnDriver* o : keepable)
            if (!named && keepsOnEvery(*o->keeping)) named = o->keeping;
        for (const OptionOnDriver* o : keepable)
            for (const DriverOption::Choice& choice : o->option->choices)
                if (!named && keepsOnEvery(choice)) named = &choice;
        if (named) {
            kept.named.emplace_back(on.front().option->keyword, named->keyword);
        } else {
            // Named by none, each member prints its current choice (the
            // user's default where it has one): unkept where that changes it.
            unkeptOn.clear();
            for (const OptionOnDriver& o : on)
                if (!o.Keeps(o.option->current)) unkeptOn.push_back(&o);
        }
        if (unkeptOn.empty()) continue;
        // Said once, with every member it is unkept on.
        std::string members;
        for (const OptionOnDriver* o : unkeptOn)
            if (!o->driver->name.empty()) members += (members.empty() ? "" : "・") + o->driver->name;
        const std::string& caption = unkeptOn.front()->option->caption;
        kept.unkept.push_back(members.empty() ? caption : caption + "（" + members + "）");
    }
    return kept;
}
}  // namespace

SheetKeepingChoices KeepingChoicesOfDriver(const std::vector<DriverOption>& options,
                                           const std::vector<std::pair<std::string, std::string>>& chosen,
                                           PrintJobOptions::Sides printed, bool sidesNamed) {
    return KeepingChoicesOf({{&options, SheetSides(printed), sidesNamed}}, chosen);
}

SheetKeepingChoices KeepingChoices(const QueueDetails& details,
                                   const std::vector<std::pair<std::string, std::string>>& chosen,
                                   PrintJobOptions::Sides printed) {
    if (!details.driverUnreadable.empty() || !details.driverOptions) return {};
    std::vector<DriverPrinting> drivers;
    for (const MemberDriver& member : details.drivers)
        drivers.push_back({&member.sheetOptions,
                           SheetSides(printed != Sides::QueueDefault ? printed : SidesNamed(member.sides)),
                           member.sidesOption.has_value(), details.drivers.size() > 1 ? member.name : std::string()});
    return KeepingChoicesOf(drivers, chosen);
}

std::string UnkeptOptionsText(const std::string& queue, const std::vector<std::string>& captions) {
    if (captions.empty()) return {};
    std::string text = "プリンタ " + queue + " の次の設定には、シートを描いたとおりに印刷する選択肢がありません：";
    for (std::size_t i = 0; i < captions.size(); ++i) text += (i ? "、" : "") + captions[i];
    return text;
}
