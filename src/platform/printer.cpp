#include "platform/printer.h"

PrintJobOptions Printer::JobOptions() const {
    PrintJobOptions options;
    options.copies = copies;
    options.collate = collate;
    if (const auto it = chosen.find(queue); it != chosen.end()) {
        options.sides = it->second.sides;
        options.queueOptions = it->second.options;
    }
    return options;
}
