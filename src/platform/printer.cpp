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
    if (details) options.sidesOptions = details->sidesOptions;
    if (const auto decided = sidesDecided.find(queue); decided != sidesDecided.end()) {
        options.queueSides = decided->second.sides;
        options.sidesOptions = decided->second.options;
    }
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
    if (!details) return chosen;
    if (chosen != PrintJobOptions::Sides::QueueDefault && details->PrintsOn(chosen)) return chosen;
    return details->PrintsOn(details->sides) ? details->sides : PrintJobOptions::Sides::OneSided;
}

std::vector<std::string> Printer::DropWhatTheQueueNoLongerTakes(const std::string& queue, const QueueDetails& details) {
    const auto chosen = this->chosen.find(queue);
    if (chosen == this->chosen.end()) return {};
    PrintJobOptions was;
    was.sides = chosen->second.sides;
    was.queueOptions = chosen->second.options;
    const PrintJobOptions takes = OptionsTheQueueTakes(was, details);
    std::vector<std::string> dropped;
    if (takes.sides != was.sides) {
        dropped.push_back(std::string("両面印刷 ") + SidesText(was.sides));
        // The sides decided with them go too: the run prints what it says.
        sidesDecided.erase(queue);
    }
    for (const auto& option : was.queueOptions)
        if (std::find(takes.queueOptions.begin(), takes.queueOptions.end(), option) == takes.queueOptions.end())
            dropped.push_back(option.first + "=" + option.second);
    chosen->second.sides = takes.sides;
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
