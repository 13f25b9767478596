#include "platform/printer.h"

#include <algorithm>
#include <optional>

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
    const auto decided = sidesDecided.find(queue);
    if (decided != sidesDecided.end()) options.queueSides = decided->second.sides;
    // The run's own reading names the driver's sides option as it is now;
    // a set-up's reading stands in only where the run could not read it.
    if (details && details->driverUnreadable.empty()) options.sidesOptions = details->sidesOptions;
    else if (decided != sidesDecided.end()) options.sidesOptions = decided->second.options;
    // Sides chosen that the queue does not print are never named.
    if (options.sides != options.queueSides) options.sides = PrintJobOptions::Sides::QueueDefault;
    // The options not chosen that could change the sheet go as they print
    // it as drawn on the sides named, by the run's own reading of the
    // driver.
    if (details)
        for (auto& kept : JobOptionsForTheSheetAsDrawn(*details, options.queueOptions, options.queueSides).named)
            options.queueOptions.push_back(std::move(kept));
    return options;
}

void Printer::DecideSides(const std::string& queue, const QueueDetails* details) {
    if (!details) {
        sidesDecided.erase(queue);
        return;
    }
    const auto chosen = this->chosen.find(queue);
    const bool any = chosen != this->chosen.end();
    const QueueDetails asChosen = AsChosen(*details, any ? chosen->second.options : QueueChoice{}.options);
    const PrintJobOptions::Sides sides =
        SidesShown(any ? chosen->second.sides : PrintJobOptions::Sides::QueueDefault, &asChosen);
    sidesDecided[queue] = {sides, details->sidesOptions};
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
    const auto decided = sidesDecided.find(queue);
    // Sides decided by a set-up that could not read the driver may be sides
    // the driver has no choice for; they go as sides chosen do, with what
    // was decided with them: the run prints what it says.
    using Sides = PrintJobOptions::Sides;
    Sides lost = Sides::QueueDefault;
    if (takes.sides != was.sides) lost = was.sides;
    else if (decided != sidesDecided.end() && !asChosen.PrintsOn(decided->second.sides)) lost = decided->second.sides;
    // Two sides dropped give one side where the driver can name it, never
    // the queue's two-sided default: what is said dropped does not print.
    const bool oneSideInstead =
        lost != Sides::QueueDefault && lost != Sides::OneSided && asChosen.PrintsOn(Sides::OneSided);
    if (lost != Sides::QueueDefault) {
        dropped.push_back(std::string("両面印刷 ") + SidesText(lost));
        if (oneSideInstead) sidesDecided[queue] = {Sides::OneSided, details.sidesOptions};
        else sidesDecided.erase(queue);
    }
    if (chosen == this->chosen.end()) return dropped;
    for (const auto& option : was.queueOptions)
        if (std::find(takes.queueOptions.begin(), takes.queueOptions.end(), option) == takes.queueOptions.end())
            dropped.push_back(option.first + "=" + option.second);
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
                                         [&](const DriverOption& o) { return o.keyword == made.first; });
        if (option == details.driverOptions->end()) continue;
        const auto choice = std::find_if(option->choices.begin(), option->choices.end(),
                                         [&](const DriverOption::Choice& c) { return c.keyword == made.second; });
        if (choice == option->choices.end() || choice->change.duplex == SheetChange::Duplex::Unsaid) continue;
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

OptionsForTheSheet JobOptionsForTheSheetAsDrawn(const std::vector<DriverOption>& options,
                       const std::vector<std::pair<std::string, std::string>>& chosen, PrintJobOptions::Sides printed,
                       bool sidesNamed) {
    using Sides = PrintJobOptions::Sides;
    SheetChange sides;
    if (printed != Sides::QueueDefault)
        sides.duplex = printed == Sides::OneSided ? SheetChange::Duplex::Off : SheetChange::Duplex::On;
    if (printed == Sides::TwoSidedLongEdge) sides.edge = 1;
    if (printed == Sides::TwoSidedShortEdge) sides.edge = 2;
    OptionsForTheSheet kept;
    for (const DriverOption& option : options) {
        const bool isChosen = std::any_of(chosen.begin(), chosen.end(),
                                          [&](const auto& c) { return c.first == option.keyword; });
        if (isChosen || !ChangesTheSheet(option)) continue;
        if (const DriverOption::Choice* keeping = ChoiceThatPrintsAsDrawn(option, sides, sidesNamed))
            kept.named.emplace_back(option.keyword, keeping->keyword);
        else
            kept.unkept.push_back(option.caption);
    }
    return kept;
}

OptionsForTheSheet JobOptionsForTheSheetAsDrawn(const QueueDetails& details, const std::vector<std::pair<std::string, std::string>>& chosen,
                       PrintJobOptions::Sides printed) {
    if (!details.driverUnreadable.empty() || !details.driverOptions) return {};
    return JobOptionsForTheSheetAsDrawn(*details.driverOptions, chosen, printed, !details.sidesOptions.empty());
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

std::string UnkeptOptionsText(const std::string& queue, const std::vector<std::string>& captions) {
    if (captions.empty()) return {};
    std::string text = "プリンタ " + queue + " の次の設定には、シートを描いたとおりに印刷する選択肢がありません：";
    for (std::size_t i = 0; i < captions.size(); ++i) text += (i ? "、" : "") + captions[i];
    return text;
}
