#include "platform/printer.h"

#include "platform/keyword_match.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {
// What the set-up decides for the queue so described: the sides it shows
// (`sides`), and, where it read the driver, the options for the sheet on
// them with the designer's choices `chosen`.
Printer::Decided Decision(const QueueDetails& details, PrintJobOptions::Sides sides,
                          const std::vector<std::pair<std::string, std::string>>& chosen) {
    Printer::Decided decided{sides, details.sidesOptions, std::nullopt};
    if (details.driverUnreadable.empty()) decided.forTheSheet = JobOptionsForTheSheetAsDrawn(details, chosen, sides);
    return decided;
}
}  // namespace

PrintJobOptions Printer::JobOptions(const QueueDetails* details) const {
    PrintJobOptions options;
    options.copies = copies;
    options.collate = collate;
    if (const auto it = chosen.find(queue); it != chosen.end()) {
        options.sides = it->second.sides;
        options.queueOptions = it->second.options;
    }
    // A driver's choice made for the queue that sets the sides prints them.
    std::optional<QueueDetails> asChosen;
    if (details) asChosen = AsChosen(*details, options.queueOptions);
    options.queueSides = SidesShown(options.sides, asChosen ? &*asChosen : nullptr);
    const auto decided = this->decided.find(queue);
    const Decided* setUp = decided != this->decided.end() ? &decided->second : nullptr;
    if (setUp) options.queueSides = setUp->sides;
    // The run's own reading of the driver names its options as they are now;
    // the set-up's reading stands in only where the run could not read it.
    const bool runRead = details && details->driverUnreadable.empty();
    if (runRead) options.sidesOptions = details->sidesOptions;
    else if (setUp) options.sidesOptions = setUp->sidesOptions;
    // Sides chosen that the queue does not print are never named.
    if (options.sides != options.queueSides) options.sides = PrintJobOptions::Sides::QueueDefault;
    // The options not chosen that could change the sheet go as they print
    // it as drawn on the sides named; those no choice keeps are judged by
    // the designer's choices, as the set-up judges them.
    std::optional<OptionsForTheSheet> forTheSheet;
    if (runRead) forTheSheet = JobOptionsForTheSheetAsDrawn(*details, options.queueOptions, options.queueSides);
    else if (setUp) forTheSheet = setUp->forTheSheet;
    if (forTheSheet) {
        for (auto& kept : forTheSheet->named) options.queueOptions.push_back(std::move(kept));
        options.unkept = std::move(forTheSheet->unkept);
    } else if (details) {
        options.driverNotRead = details->driverUnreadable;
    } else {
        options.driverNotRead = std::string(kOptionsUnreadable) + "（" + kServerNotAnswering + "）";
    }
    return options;
}

void Printer::Decide(const std::string& queue, const QueueDetails* details) {
    if (!details) {
        decided.erase(queue);
        return;
    }
    const auto chosen = this->chosen.find(queue);
    const QueueChoice none;
    const QueueChoice& choice = chosen != this->chosen.end() ? chosen->second : none;
    const QueueDetails asChosen = AsChosen(*details, choice.options);
    decided[queue] = Decision(*details, SidesShown(choice.sides, &asChosen), choice.options);
}

PrintJobOptions::Sides SidesShown(PrintJobOptions::Sides chosen, const QueueDetails* details) {
    using Sides = PrintJobOptions::Sides;
    if (!details) return chosen;
    if (chosen != Sides::QueueDefault && details->PrintsOn(chosen)) return chosen;
    if (details->PrintsOn(details->sides)) return details->sides;
    return details->PrintsOn(Sides::OneSided) ? Sides::OneSided : Sides::QueueDefault;
}

std::vector<std::string> Printer::DropWhatTheQueueNoLongerTakes(const std::string& queue, const QueueDetails& details) {
    std::vector<std::string> dropped;
    const auto chosen = this->chosen.find(queue);
    PrintJobOptions was;
    if (chosen != this->chosen.end()) {
        was.sides = chosen->second.sides;
        was.queueOptions = chosen->second.options;
    }
    PrintJobOptions takes = OptionsTheQueueTakes(was, details);
    // The sides as the choices the queue takes print them.
    const QueueDetails asChosen = AsChosen(details, takes.queueOptions);
    takes.sides = asChosen.PrintsOn(was.sides) ? was.sides : PrintJobOptions::Sides::QueueDefault;
    auto decided = this->decided.find(queue);
    // Sides decided by a set-up that could not read the driver may be sides
    // the driver has no choice for; they go as sides chosen do, with what
    // was decided with them: the run prints what it says.
    using Sides = PrintJobOptions::Sides;
    Sides lost = Sides::QueueDefault;
    if (takes.sides != was.sides) lost = was.sides;
    else if (decided != this->decided.end() && !asChosen.PrintsOn(decided->second.sides)) lost = decided->second.sides;
    // Two sides dropped give one side where the driver can name it, never
    // the queue's two-sided default: what is said dropped does not print.
    const bool oneSideInstead =
        lost != Sides::QueueDefault && lost != Sides::OneSided && asChosen.PrintsOn(Sides::OneSided);
    if (lost != Sides::QueueDefault) {
        dropped.push_back(std::string("両面印刷 ") + SidesText(lost));
        if (!oneSideInstead && decided != this->decided.end()) {
            this->decided.erase(decided);
            decided = this->decided.end();
        }
    }
    for (const auto& option : was.queueOptions)
        if (std::find(takes.queueOptions.begin(), takes.queueOptions.end(), option) == takes.queueOptions.end())
            dropped.push_back(option.first + "=" + option.second);
    // What is decided is judged again, by this reading, on what the queue
    // still takes: a later run that cannot read the driver prints that.
    if (oneSideInstead) this->decided[queue] = Decision(details, Sides::OneSided, takes.queueOptions);
    else if (!dropped.empty() && decided != this->decided.end())
        decided->second = Decision(details, decided->second.sides, takes.queueOptions);
    if (chosen == this->chosen.end()) return dropped;
    chosen->second.sides = oneSideInstead && takes.sides != was.sides ? Sides::OneSided : takes.sides;
    chosen->second.options = takes.queueOptions;
    if (chosen->second == QueueChoice{}) this->chosen.erase(chosen);
    return dropped;
}

QueueDetails AsChosen(const QueueDetails& details, const std::vector<std::pair<std::string, std::string>>& chosen) {
    using Sides = PrintJobOptions::Sides;
    if (!details.driverOptions) return details;
    for (const auto& made : chosen) {
        const auto option = std::find_if(details.driverOptions->begin(), details.driverOptions->end(),
                                         [&](const DriverOption& o) { return SameKeyword(o.keyword, made.first); });
        if (option == details.driverOptions->end()) continue;
        const DriverOption::Choice* choice = ChoiceNamed(*option, made.second);
        if (!choice || choice->change.duplex == SheetChange::Duplex::Unsaid) continue;
        QueueDetails as = details;
        const bool twoSided = choice->change.duplex == SheetChange::Duplex::On;
        const bool shortEdge = twoSided && (choice->change.edge == 2 || (choice->change.edge == 0 &&
                                                                         details.sides == Sides::TwoSidedShortEdge &&
                                                                         details.sidesOffered.shortEdge));
        as.sidesOffered = {.oneSided = !twoSided, .longEdge = twoSided && !shortEdge, .shortEdge = shortEdge};
        as.sides = !twoSided ? Sides::OneSided : shortEdge ? Sides::TwoSidedShortEdge : Sides::TwoSidedLongEdge;
        return as;
    }
    return details;
}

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

OptionsForTheSheet ForTheSheet(const std::vector<DriverPrinting>& drivers,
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
    OptionsForTheSheet kept;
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

OptionsForTheSheet JobOptionsForTheSheetAsDrawn(const std::vector<DriverOption>& options,
                                                const std::vector<std::pair<std::string, std::string>>& chosen,
                                                PrintJobOptions::Sides printed, bool sidesNamed) {
    return ForTheSheet({{&options, SheetSides(printed), sidesNamed}}, chosen);
}

OptionsForTheSheet JobOptionsForTheSheetAsDrawn(const QueueDetails& details,
                                                const std::vector<std::pair<std::string, std::string>>& chosen,
                                                PrintJobOptions::Sides printed) {
    if (!details.driverUnreadable.empty() || !details.driverOptions) return {};
    std::vector<DriverPrinting> drivers;
    for (const MemberDriver& member : details.drivers)
        drivers.push_back({&member.sheetOptions,
                           SheetSides(printed != Sides::QueueDefault ? printed : SidesNamed(member.sides)),
                           member.sidesOption.has_value(), details.drivers.size() > 1 ? member.name : std::string()});
    return ForTheSheet(drivers, chosen);
}

const char* SidesText(PrintJobOptions::Sides sides) {
    switch (sides) {
    case PrintJobOptions::Sides::OneSided: return "しない";
    case PrintJobOptions::Sides::TwoSidedLongEdge: return "長辺とじ";
    case PrintJobOptions::Sides::TwoSidedShortEdge: return "短辺とじ";
    case PrintJobOptions::Sides::QueueDefault: break;
    }
    return "プリンタの既定";
}

std::string DroppedChoicesText(const std::string& queue, const std::vector<std::string>& dropped) {
    std::string text = "プリンタ " + queue + " で使えなくなった設定を外しました：";
    for (std::size_t i = 0; i < dropped.size(); ++i) text += (i ? "、" : "") + dropped[i];
    return text;
}

std::string DriverNotReadText(const std::string& queue, const std::string& why) {
    return "プリンタ " + queue + " のドライバーの設定は、プリンタの既定のまま印刷されます：" + why;
}

std::string UnkeptOptionsText(const std::string& queue, const std::vector<std::string>& captions) {
    if (captions.empty()) return {};
    std::string text = "プリンタ " + queue + " の次の設定には、シートを描いたとおりに印刷する選択肢がありません：";
    for (std::size_t i = 0; i < captions.size(); ++i) text += (i ? "、" : "") + captions[i];
    return text;
}
