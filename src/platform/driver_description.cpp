#include "platform/driver_description.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

// The printable characters a job's option and choice may hold.
bool Printable(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; });
}

// Every option of the PDF filter (cups-filters' pdftopdf) that lays out a
// sheet's pages, with the value that leaves them as drawn; only the
// orientation differs between a portrait and a landscape sheet.
struct SheetLayoutOption {
    const char* name;
    const char* value;
    const char* landscapeValue = nullptr;  // where a landscape sheet's is another
};
constexpr SheetLayoutOption kSheetLayout[] = {
    // A4, also as the driver's own page size.
    {"media", "A4"},
    {"PageSize", "A4"},
    // One sheet a page at full size: no fit to the printable area or fill
    // of the paper (the filter reads print-scaling first; the older fit
    // options and the fidelity it fits pages for are named as well), the
    // page in the middle of the paper it covers.
    {"number-up", "1"},
    {"number-up-layout", "lrtb"},
    {"print-scaling", "none"},
    {"fitplot", "false"},
    {"fit-to-page", "false"},
    {"fill", "false"},
    {"crop-to-fit", "false"},
    {"ipp-attribute-fidelity", "false"},
    {"position", "center"},
    // In the sheet's orientation: "landscape" would turn a page on top of
    // it; the filter's own turn puts a landscape page on the portrait paper
    // (under either of its names).
    {"orientation-requested", "3", "4"},
    {"landscape", "false"},
    {"pdfAutoRotate", "true"},
    {"pdftopdfAutoRotate", "true"},
    // Unmirrored, also by the driver's mirror, which the filter takes first.
    {"mirror", "false"},
    {"MirrorPrint", "False"},
    // Every page, in order, one after the other rather than as a booklet.
    {"page-set", "all"},
    {"page-ranges", "1-2147483647"},
    {"booklet", "off"},
};
}  // namespace

std::vector<std::pair<std::string, std::string>> SheetLayoutOptions(bool landscape) {
    std::vector<std::pair<std::string, std::string>> options;
    for (const SheetLayoutOption& option : kSheetLayout)
        options.emplace_back(option.name, landscape && option.landscapeValue ? option.landscapeValue : option.value);
    return options;
}

std::vector<std::pair<std::string, std::string>> CollationOptions(bool collate) {
    if (collate)
        return {{"collate", "true"},
                {"Collate", "True"},
                {"multiple-document-handling", "separate-documents-collated-copies"},
                {"sheet-collate", "collated"}};
    return {{"collate", "false"},
            {"Collate", "False"},
            {"multiple-document-handling", "separate-documents-uncollated-copies"},
            {"sheet-collate", "uncollated"}};
}

bool SendableOption(const std::string& keyword) {
    static const std::set<std::string> setUpsOwn = [] {
        std::set<std::string> own = {"PageRegion", "Duplex", "sides", "copies", "job-name"};
        for (const SheetLayoutOption& option : kSheetLayout) own.insert(option.name);
        for (const auto& [name, value] : CollationOptions(true)) own.insert(name);
        return own;
    }();
    return Printable(keyword) && keyword.find('=') == std::string::npos && !setUpsOwn.count(keyword);
}

bool SendableChoice(const std::string& choice) {
    return Printable(choice) && choice.front() != '{' && choice.rfind("Custom.", 0) != 0;
}

namespace {
// One driver as the reader reports it: a queue's, or a member's of a class.
struct ReportedDriver {
    bool raw = false;
    const char* unreadable = nullptr;
    std::vector<DriverSidesOption> sidesOptions;  // none, or the one
    std::string sides;
    bool twoSided = false, hasA4 = true;
    std::vector<DriverOption> options;
    std::set<std::pair<std::string, std::string>> conflicting;  // option and choice

    const DriverOption* Option(const std::string& keyword) const {
        const auto found = std::find_if(options.begin(), options.end(),
                                        [&](const DriverOption& o) { return o.keyword == keyword; });
        return found != options.end() ? &*found : nullptr;
    }
    bool Has(const std::string& option) const { return Option(option) != nullptr; }
    // Whether the driver has the choice and the installable parts as set
    // allow it.
    bool Offers(const std::string& option, const std::string& choice) const {
        const DriverOption* found = Option(option);
        return found && !conflicting.count({option, choice}) &&
               std::any_of(found->choices.begin(), found->choices.end(),
                           [&](const DriverOption::Choice& c) { return c.keyword == choice; });
    }
    std::string Current(const std::string& option) const { return Has(option) ? Option(option)->current : ""; }
};

const char* Cause(const std::string& word) {
    static const std::map<std::string, const char*> causes = {{"cut-short", kDescriptionCutShort},
                                                              {"not-a-description", kDescriptionMalformed},
                                                              {"too-large", kDescriptionTooLarge}};
    const auto found = causes.find(word);
    return found != causes.end() ? found->second : kDescriptionNotHandedOut;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    if (line.ends_with('\t')) fields.emplace_back();
    return fields;
}

// The reports of the drivers, in order; none where the report has no end.
std::optional<std::vector<ReportedDriver>> ReportedDrivers(const std::string& report) {
    std::vector<ReportedDriver> drivers;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> f = Fields(line);
        f.resize(std::max<std::size_t>(f.size(), 5));
        const std::string& record = f[0];
        if (record == "end") return drivers;
        if (record == "driver") drivers.emplace_back();
        if (drivers.empty()) continue;
        ReportedDriver& d = drivers.back();
        if (record == "raw") d.raw = true;
        else if (record == "unreadable") d.unreadable = Cause(f[1]);
        else if (record == "sides-option") d.sidesOptions = {{f[1], f[2], f[3], f[4]}};
        else if (record == "sides") d.sides = f[1];
        else if (record == "two-sided") d.twoSided = f[1] == "yes";
        else if (record == "a4") d.hasA4 = f[1] == "yes";
        else if (record == "option") d.options.push_back({f[1], f[2].empty() ? f[1] : f[2], {}, f[3], f[4] == "installable"});
        else if (record == "choice" && !d.options.empty()) {
            d.options.back().choices.push_back({f[1], f[2].empty() ? f[1] : f[2]});
            if (f[3] == "conflicts") d.conflicting.insert({d.options.back().keyword, f[1]});
        }
    }
    return std::nullopt;
}
}  // namespace

DriverReading ParseDriverReport(const std::string& report) {
    DriverReading reading;
    const std::optional<std::vector<ReportedDriver>> reported = ReportedDrivers(report);
    if (!reported || reported->empty()) {
        reading.unreadable = kReaderEndedEarly;
        return reading;
    }
    std::vector<const ReportedDriver*> drivers;
    for (const ReportedDriver& d : *reported) {
        if (d.unreadable) {
            reading.unreadable = d.unreadable;
            return reading;
        }
        if (!d.raw) drivers.push_back(&d);
    }
    reading.noDriver = drivers.empty();
    if (reading.noDriver) return reading;
    reading.sides = drivers.front()->sides;
    std::set<std::string> sidesKeywords;
    for (const ReportedDriver* d : drivers) {
        reading.twoSided = reading.twoSided && d->twoSided;
        reading.hasA4 = reading.hasA4 && d->hasA4;
        for (const DriverSidesOption& sides : d->sidesOptions) {
            sidesKeywords.insert(sides.keyword);
            if (std::find(reading.sidesOptions.begin(), reading.sidesOptions.end(), sides) == reading.sidesOptions.end())
                reading.sidesOptions.push_back(sides);
        }
    }
    const auto everyDriver = [&](const std::function<bool(const ReportedDriver&)>& holds) {
        return std::all_of(drivers.begin(), drivers.end(), [&](const ReportedDriver* d) { return holds(*d); });
    };
    for (const DriverOption& first : drivers.front()->options) {
        if (first.installable || !SendableOption(first.keyword) || sidesKeywords.count(first.keyword) ||
            !everyDriver([&](const ReportedDriver& d) { return d.Has(first.keyword); }))
            continue;
        DriverOption option = first;
        // Chosen by every member alike, else none is named and each prints
        // with its driver's own.
        if (!everyDriver([&](const ReportedDriver& d) { return d.Current(first.keyword) == first.current; }))
            option.current.clear();
        std::erase_if(option.choices, [&](const DriverOption::Choice& c) {
            return c.keyword != option.current &&
                   (!SendableChoice(c.keyword) ||
                    !everyDriver([&](const ReportedDriver& d) { return d.Offers(first.keyword, c.keyword); }));
        });
        // A default that is none of the choices: the job names none and gets
        // the driver's own.
        if (option.current.empty() && !option.choices.empty())
            option.choices.insert(option.choices.begin(), {"", kDriversOwnChoice});
        if (!option.choices.empty()) reading.options.push_back(std::move(option));
    }
    return reading;
}
