#include "platform/printer.h"

#include <algorithm>

PrintJobOptions Printer::JobOptions(const QueueDetails* details) const {
    PrintJobOptions options;
    options.copies = copies;
    options.collate = collate;
    if (const auto it = chosen.find(queue); it != chosen.end()) {
        options.sides = it->second.sides;
        options.queueOptions = it->second.options;
    }
    options.queueSides = SidesShown(options.sides, details);
    const auto decided = sidesDecided.find(queue);
    if (decided != sidesDecided.end()) options.queueSides = decided->second.sides;
    // The run's own reading names the driver's sides option as it is now;
    // a set-up's reading stands in only where the run could not read it.
    if (details && details->driverUnreadable.empty()) options.sidesOptions = details->sidesOptions;
    else if (decided != sidesDecided.end()) options.sidesOptions = decided->second.options;
    // Sides chosen that the queue does not print are never named.
    if (options.sides != options.queueSides) options.sides = PrintJobOptions::Sides::QueueDefault;
    return options;
}

void Printer::DecideSides(const std::string& queue, const QueueDetails* details) {
    if (!details) {
        sidesDecided.erase(queue);
        return;
    }
    const auto chosen = this->chosen.find(queue);
    const PrintJobOptions::Sides sides =
        SidesShown(chosen != this->chosen.end() ? chosen->second.sides : PrintJobOptions::Sides::QueueDefault, details);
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
    const PrintJobOptions takes = OptionsTheQueueTakes(was, details);
    const auto decided = sidesDecided.find(queue);
    // Sides decided by a set-up that could not read the driver may be sides
    // the driver has no choice for; they go as sides chosen do, with what
    // was decided with them: the run prints what it says.
    using Sides = PrintJobOptions::Sides;
    Sides lost = Sides::QueueDefault;
    if (takes.sides != was.sides) lost = was.sides;
    else if (decided != sidesDecided.end() && !details.PrintsOn(decided->second.sides)) lost = decided->second.sides;
    // Two sides dropped give one side where the driver can name it, never
    // the queue's two-sided default: what is said dropped does not print.
    const bool oneSideInstead =
        lost != Sides::QueueDefault && lost != Sides::OneSided && details.PrintsOn(Sides::OneSided);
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
