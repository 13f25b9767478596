#include "platform/printer.h"

#include "platform/keyword_match.h"
#include "platform/sheet_keeping.h"

#include <algorithm>
#include <map>

PrintJobOptions Printer::JobOptions(const QueueDetails* details, const std::string& to) const {
    const std::string& on = to.empty() ? queue : to;
    PrintJobOptions options;
    options.copies = copies;
    options.collate = collate;
    if (const auto it = chosen.find(on); it != chosen.end()) {
        options.sides = it->second.sides;
        options.queueOptions = it->second.options;
    }
    options.queueSides = SidesAJobNames(on, details);
    // The run's own reading of the driver names its options as they are now;
    // the last reading stands in only where the run could not read it, and
    // only where the server says the queue is the one it was made of: a run
    // that knows nothing of the queue prints its own choices.
    const bool runRead = details && details->DriverRead();
    const QueueDetails* reading = runRead ? details : nullptr;
    const auto last = lastReading.find(on);
    if (!runRead && last != lastReading.end() && details && details->SameQueueAs(last->second))
        reading = &last->second;
    // The sides go under the driver's sides option as the newest reading
    // names it, also where that reading does not stand in for the rest (the
    // run could not tell the queue, or it changed since): the sides the
    // set-up showed print on a driver that maps none from the job's own
    // sides, and a driver no longer on the queue leaves nothing to name
    // them (CUPS ignores an option or a choice the queue's driver lacks).
    if (reading) options.sidesOptions = reading->sidesOptions;
    else if (!runRead && last != lastReading.end()) options.sidesOptions = last->second.sidesOptions;
    // Sides chosen that the queue does not print are never named.
    if (options.sides != options.queueSides) options.sides = PrintJobOptions::Sides::QueueDefault;
    // The options not chosen that could change the sheet go as they keep it
    // on the sides named; those no choice keeps are judged by the
    // designer's choices, as the set-up judges them.
    if (reading) {
        SheetKeepingChoices keeping = KeepingChoices(*reading, options.queueOptions, options.queueSides);
        for (auto& kept : keeping.named) options.queueOptions.push_back(std::move(kept));
        options.unkept = std::move(keeping.unkept);
    }
    if (!runRead) {
        options.driverNotRead = details && !details->driverUnreadable.empty()
                                    ? details->driverUnreadable
                                    : DriverUnreadableText(kServerNotAnswering);
        options.earlierReadingStoodIn = reading != nullptr;
    }
    return options;
}

PrintJobOptions::Sides Printer::SidesAJobNames(const std::string& queue, const QueueDetails* details) const {
    if (const auto confirmed = confirmedSides.find(queue); confirmed != confirmedSides.end()) return confirmed->second;
    const auto found = chosen.find(queue);
    const QueueChoice choice = found != chosen.end() ? found->second : QueueChoice{};
    if (!details) return choice.sides;
    // A driver's choice made for the queue that sets the sides prints them.
    const QueueDetails asChosen = AsChosen(*details, choice.options);
    return SidesShown(choice.sides, &asChosen);
}

void Printer::ConfirmSetUp(const std::string& queue, const QueueDetails& details) {
    confirmedSides[queue] = SidesAJobNames(queue, &details);
    RememberReading(queue, details);
}

void Printer::RememberReading(const std::string& queue, const QueueDetails& details) {
    if (details.DriverRead()) lastReading[queue] = details;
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
    const auto confirmed = confirmedSides.find(queue);
    // Sides confirmed by a set-up that could not read the driver may be
    // sides the driver has no choice for; they go as sides chosen do: the
    // run prints what it says.
    using Sides = PrintJobOptions::Sides;
    Sides lost = Sides::QueueDefault;
    if (takes.sides != was.sides) lost = was.sides;
    else if (confirmed != confirmedSides.end() && !asChosen.PrintsOn(confirmed->second)) lost = confirmed->second;
    // Two sides dropped give one side where the driver can name it, never
    // the queue's two-sided default: what is said dropped does not print.
    const bool oneSideInstead =
        lost != Sides::QueueDefault && lost != Sides::OneSided && asChosen.PrintsOn(Sides::OneSided);
    if (lost != Sides::QueueDefault) {
        dropped.push_back(std::string("両面印刷 ") + SidesText(lost));
        if (oneSideInstead) confirmedSides[queue] = Sides::OneSided;
        else if (confirmed != confirmedSides.end()) confirmedSides.erase(confirmed);
    }
    for (const auto& option : was.queueOptions)
        if (std::find(takes.queueOptions.begin(), takes.queueOptions.end(), option) == takes.queueOptions.end())
            dropped.push_back(option.first + "=" + option.second);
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

std::string DriverNotReadText(const std::string& queue, const std::string& why, bool earlierReadingStoodIn) {
    if (earlierReadingStoodIn)
        return "プリンタ " + queue +
               " のドライバーの設定は、先に読み取った内容で印刷されます（その後に変わった設定は反映されません）：" + why;
    return "プリンタ " + queue + " のドライバーの設定は、プリンタの既定のまま印刷されます。既定によっては、両面・向き・割り付けなど、シートそのものがプリンタの設定の表示と違って印刷されることがあります：" + why;
}
