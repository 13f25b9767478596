#include "platform/driver_description.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// The printable characters a job's option and choice may hold.
bool Printable(std::string_view text) {
    for (const char c : text)
        if (c <= ' ' || c >= 127) return false;
    return !text.empty();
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

namespace {
// Hashes a keyword as it stands in a report, so that a set of names finds it
// without a string of its own.
struct KeywordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view keyword) const { return std::hash<std::string_view>()(keyword); }
};
}  // namespace

bool SendableOption(std::string_view keyword) {
    using Keywords = std::unordered_set<std::string, KeywordHash, std::equal_to<>>;
    static const Keywords setUpsOwn = [] {
        Keywords own = {"PageRegion", "Duplex", "sides", "copies", "job-name"};
        for (const SheetLayoutOption& option : kSheetLayout) own.insert(option.name);
        for (const auto& [name, value] : CollationOptions(true)) own.insert(name);
        return own;
    }();
    return Printable(keyword) && keyword.find('=') == std::string_view::npos && !setUpsOwn.count(keyword);
}

std::vector<std::pair<std::string, std::string>> DriverSidesOption::Named(int sides) const {
    const std::string& choice = sides == 1 ? longEdge : sides == 2 ? shortEdge : oneSided;
    if (choice.empty()) return {};
    if (sides == 0 || edgeKeyword.empty()) return {{keyword, choice}};
    const std::string& edge = sides == 1 ? edgeLong : edgeShort;
    if (edge.empty()) return {};
    return {{keyword, choice}, {edgeKeyword, edge}};
}

bool CarriesTheSides(const DriverSidesOption& sides, std::string_view keyword) {
    return SameKeyword(keyword, sides.keyword) ||
           (!sides.edgeKeyword.empty() && SameKeyword(keyword, sides.edgeKeyword));
}

bool SendableChoice(std::string_view choice) {
    return Printable(choice) && choice.front() != '{' && !choice.starts_with("Custom.");
}

namespace {
// The texts of a report are read in place: a report of tens of thousands of
// options makes no string of its own for each.
using Text = std::string_view;

// A choice of a driver's option as the reader reports it, with whether the
// installable parts as set allow it.
struct ReportedChoice {
    Text keyword, text;
    bool allowed = true;
    Text change;
    bool withoutCode = false;
};

// An option of one driver as the reader reports it: its choices are those
// of the driver's list from `firstChoice` up to `endChoice`.
struct ReportedOption {
    Text keyword, caption, current;
    bool installable = false;
    bool sidesAfter = false;
    Text held, queuesOwn;
    std::size_t firstChoice = 0, endChoice = 0;
};

// Hashes a keyword whatever its case, as CUPS finds options and choices.
struct CaselessHash {
    std::size_t operator()(Text keyword) const {
        std::size_t hash = 0xcbf29ce484222325u;
        for (const char c : keyword)
            hash = (hash ^ std::size_t(std::tolower(static_cast<unsigned char>(c)))) * 0x100000001b3u;
        return hash;
    }
};
struct CaselessEqual {
    bool operator()(Text a, Text b) const { return SameKeyword(a, b); }
};

// A choice of an option of a driver: the option's place, the choice's keyword.
using ChoiceKey = std::pair<std::size_t, Text>;
struct ChoiceKeyHash {
    std::size_t operator()(const ChoiceKey& key) const {
        return CaselessHash()(key.second) ^ (key.first * 0x9e3779b97f4a7c15u);
    }
};
struct ChoiceKeyEqual {
    bool operator()(const ChoiceKey& a, const ChoiceKey& b) const {
        return a.first == b.first && SameKeyword(a.second, b.second);
    }
};

// One driver as the reader reports it: a queue's, or a member's of a class.
struct ReportedDriver {
    Text name;
    bool raw = false;
    const char* unreadable = nullptr;
    std::optional<DriverSidesOption> sidesOption;
    Text sides;
    bool hasA4 = true;
    std::vector<ReportedOption> options;  // each keyword once, as first defined
    std::vector<ReportedChoice> choices;  // of every option, in order
    std::unordered_map<Text, std::size_t, CaselessHash, CaselessEqual> byKeyword;  // into options
    // Whether each choice is allowed, by option and choice (the first where
    // the driver lists one twice, whatever its case): made for a member of a
    // class whose choices the first member's are held against.
    std::unordered_map<ChoiceKey, bool, ChoiceKeyHash, ChoiceKeyEqual> allowed;

    std::span<const ReportedChoice> Choices(const ReportedOption& option) const {
        return std::span(choices).subspan(option.firstChoice, option.endChoice - option.firstChoice);
    }
    const ReportedOption* Option(Text keyword) const {
        const auto found = byKeyword.find(keyword);
        return found != byKeyword.end() ? &options[found->second] : nullptr;
    }
    void IndexChoices() {
        for (std::size_t i = 0; i < options.size(); ++i)
            for (const ReportedChoice& choice : Choices(options[i]))
                allowed.emplace(ChoiceKey{i, choice.keyword}, choice.allowed);
    }
    bool Allows(Text option, Text choice) const {
        const auto at = byKeyword.find(option);
        const auto found = at != byKeyword.end() ? allowed.find({at->second, choice}) : allowed.end();
        return found != allowed.end() && found->second;
    }
    // The sides a job may name on this driver.
    SidesOffered Offered() const {
        if (!sidesOption) return {.oneSided = true, .longEdge = false, .shortEdge = false};
        const DriverSidesOption& sides = *sidesOption;
        // A choice the installable parts as set allow (one not listed: as
        // the reader found it).
        const auto allowed = [&](const std::string& keyword, const std::string& choice) {
            const ReportedOption* option = Option(keyword);
            if (!option) return true;
            const auto listed = Choices(*option);
            const auto found = std::find_if(listed.begin(), listed.end(),
                                            [&](const ReportedChoice& c) { return c.keyword == choice; });
            return found != listed.end() && found->allowed;
        };
        const auto ownChoice = [&](const std::string& choice, const std::string& edge) {
            if (choice.empty() || choice == sides.oneSided) return false;
            if (!sides.edgeKeyword.empty() && (edge.empty() || !allowed(sides.edgeKeyword, edge))) return false;
            return allowed(sides.keyword, choice);
        };
        return {.oneSided = !sides.oneSided.empty(), .longEdge = ownChoice(sides.longEdge, sides.edgeLong),
                .shortEdge = ownChoice(sides.shortEdge, sides.edgeShort)};
    }
};

const char* Cause(Text word) {
    if (word == "cut-short") return kDescriptionCutShort;
    if (word == "not-a-description") return kDescriptionMalformed;
    if (word == "too-large") return kDescriptionTooLarge;
    if (word == "not-stored") return kDescriptionNotStored;
    if (word == "reader-failed") return kReaderEndedEarly;
    if (word == "members-not-handed-out") return kClassMembersNotHandedOut;
    return kDescriptionNotHandedOut;
}

// The place of the first `c` from `at` on, or `end`.
const char* Find(const char* at, const char* end, char c) {
    const void* found = std::memchr(at, c, std::size_t(end - at));
    return found ? static_cast<const char*>(found) : end;
}

// The fields of a record, as many as the longest has (an option's and a
// sides option's eight; those it lacks empty).
std::array<Text, 8> Fields(const char* at, const char* end) {
    std::array<Text, 8> fields;
    for (Text& field : fields) {
        const char* tab = Find(at, end, '\t');
        field = Text(at, std::size_t(tab - at));
        if (tab == end) break;
        at = tab + 1;
    }
    return fields;
}

// A time in seconds as the reader writes it: digits alone; none otherwise.
std::optional<long long> Seconds(Text field) {
    long long seconds = 0;
    const auto [at, error] = std::from_chars(field.data(), field.data() + field.size(), seconds);
    if (field.empty() || field[0] == '-' || error != std::errc() || at != field.data() + field.size())
        return std::nullopt;
    return seconds;
}

// The reports of the drivers, in order; none where the report has no end.
std::optional<std::vector<ReportedDriver>> ReportedDrivers(Text report) {
    const char* const end = report.data() + report.size();
    std::size_t lines = 0;
    for (const char* at = report.data(); at < end; at = Find(at, end, '\n') + 1) ++lines;
    std::vector<ReportedDriver> drivers;
    // Whether the choices that follow belong to the option just read: not
    // after another record, nor after an option the driver defined before
    // (its first definition is the one CUPS marks).
    bool takingChoices = false;
    for (const char* at = report.data(); at < end;) {
        const char* lineEnd = Find(at, end, '\n');
        const auto [record, a, b, c, d, e, f, g] = Fields(at, lineEnd);
        at = lineEnd + 1;
        // The records a report is made of most first.
        if (record == "choice") {
            if (!takingChoices) continue;
            ReportedDriver& driver = drivers.back();
            driver.choices.push_back({a, b.empty() ? a : b, c != "conflicts", d, e == "no-code"});
            driver.options.back().endChoice = driver.choices.size();
            continue;
        }
        if (record == "end") return drivers;
        if (record == "driver") {
            // The first (for a queue the only) driver has room for as many
            // options and choices as the report has lines, so that none is
            // moved or hashed again as they come.
            ReportedDriver& driver = drivers.emplace_back();
            driver.name = a;
            if (drivers.size() == 1) {
                driver.options.reserve(lines);
                driver.choices.reserve(lines);
                driver.byKeyword.reserve(lines);
            }
        }
        takingChoices = false;
        if (drivers.empty()) continue;
        ReportedDriver& driver = drivers.back();
        if (record == "option") {
            takingChoices = driver.byKeyword.emplace(a, driver.options.size()).second;
            const std::size_t choicesFrom = driver.choices.size();
            if (takingChoices)
                driver.options.push_back(
                    {a, b.empty() ? a : b, c, d == "installable", e == "sides-after", f, g, choicesFrom, choicesFrom});
        } else if (record == "raw") {
            driver.raw = true;
        } else if (record == "unreadable") {
            driver.unreadable = Cause(a);
        } else if (record == "sides-option") {
            driver.sidesOption = DriverSidesOption{std::string(a), std::string(b), std::string(c), std::string(d),
                                                   std::string(e), std::string(f), std::string(g)};
        } else if (record == "sides") {
            driver.sides = a;
        } else if (record == "a4") {
            driver.hasA4 = a == "yes";
        }
    }
    return std::nullopt;
}

// Fills the option with the choices of `choices` a job may name that
// `allowed` lets it (the current one and the queue's own always), after the
// driver's own where the current is none of them; whether it has a choice
// to make.
template <typename Allowed>
bool OfferChoices(DriverOption& option, std::span<const ReportedChoice> choices, const Allowed& allowed) {
    option.choices.reserve(choices.size() + 1);
    const auto offer = [&](const ReportedChoice& choice) {
        DriverOption::Choice& offered = option.choices.emplace_back();
        offered.keyword = choice.keyword;
        offered.text = choice.text;
        if (!choice.change.empty()) offered.change = ParseSheetChange(choice.change);
        offered.withoutCode = choice.withoutCode;
    };
    // A default that is none of the choices: the job names none and gets
    // the driver's own.
    if (option.current.empty() && !choices.empty()) offer({"", kDriversOwnChoice, true, "", true});
    for (const ReportedChoice& choice : choices)
        if (choice.keyword == option.current || choice.keyword == option.queuesOwn ||
            (SendableChoice(choice.keyword) && allowed(choice)))
            offer(choice);
    return option.choices.size() > (option.current.empty() ? 1u : 0u);
}

// The driver's own options a job can carry, and those its queue holds
// whatever a job names, that some choice of changes the sheet, each with the
// choices its own installable parts allow.
template <typename CarriesSides>
MemberDriver JudgedOnItsOwn(const ReportedDriver& driver, const CarriesSides& carriesSides) {
    MemberDriver member{std::string(driver.name), {}, driver.sidesOption, std::string(driver.sides)};
    for (const ReportedOption& own : driver.options) {
        const bool judged = SendableOption(own.keyword) || !own.held.empty();
        if (own.installable || !judged || carriesSides(own.keyword)) continue;
        const std::span<const ReportedChoice> choices = driver.Choices(own);
        if (std::all_of(choices.begin(), choices.end(), [](const ReportedChoice& c) { return c.change.empty(); }))
            continue;
        DriverOption& option = member.sheetOptions.emplace_back();
        option.keyword = own.keyword;
        option.caption = own.caption;
        option.current = own.current;
        option.sidesSetAfter = own.sidesAfter;
        option.held = own.held;
        option.queuesOwn = own.queuesOwn;
        if (!OfferChoices(option, choices, [](const ReportedChoice& c) { return c.allowed; }) ||
            !ChangesTheSheet(option))
            member.sheetOptions.pop_back();
    }
    return member;
}
}  // namespace

DriverReading ParseDriverReport(const std::string& report) {
    DriverReading reading;
    std::optional<std::vector<ReportedDriver>> reported = ReportedDrivers(report);
    if (!reported || reported->empty()) {
        reading.unreadable = kReaderEndedEarly;
        return reading;
    }
    std::vector<ReportedDriver*> drivers;
    for (ReportedDriver& d : *reported) {
        if (d.unreadable) {
            reading.unreadable = d.unreadable;
            return reading;
        }
        if (!d.raw) drivers.push_back(&d);
    }
    reading.noDriver = drivers.empty();
    if (reading.noDriver) return reading;
    reading.sides = drivers.front()->sides;
    for (const ReportedDriver* d : drivers) {
        const SidesOffered offered = d->Offered();
        reading.sidesOffered.oneSided = reading.sidesOffered.oneSided && offered.oneSided;
        reading.sidesOffered.longEdge = reading.sidesOffered.longEdge && offered.longEdge;
        reading.sidesOffered.shortEdge = reading.sidesOffered.shortEdge && offered.shortEdge;
        reading.hasA4 = reading.hasA4 && d->hasA4;
        if (d->sidesOption && std::find(reading.sidesOptions.begin(), reading.sidesOptions.end(), *d->sidesOption) ==
            reading.sidesOptions.end())
            reading.sidesOptions.push_back(*d->sidesOption);
    }
    // A job names each option once, and the member printing it ignores a
    // choice its driver does not have: sides that members name by other
    // choices under one option (None and Off; NONE is None) are not offered
    // by the class.
    bool* const offered[] = {&reading.sidesOffered.oneSided, &reading.sidesOffered.longEdge,
                             &reading.sidesOffered.shortEdge};
    for (int side = 0; side < 3; ++side) {
        std::unordered_map<std::string, std::string, CaselessHash, CaselessEqual> named;
        for (const DriverSidesOption& sides : reading.sidesOptions)
            for (const auto& [option, choice] : sides.Named(side)) {
                const auto [at, first] = named.emplace(option, choice);
                if (!first && !SameKeyword(at->second, choice)) *offered[side] = false;
            }
    }
    // The first driver's options, each held against every other member's
    // of its keyword.
    const ReportedDriver& first = *drivers.front();
    const std::vector<ReportedDriver*> others(drivers.begin() + 1, drivers.end());
    for (ReportedDriver* other : others) other->IndexChoices();
    const auto carriesSides = [&](Text keyword) {
        return std::any_of(reading.sidesOptions.begin(), reading.sidesOptions.end(),
                           [&](const DriverSidesOption& sides) { return CarriesTheSides(sides, keyword); });
    };
    reading.options.reserve(first.options.size());
    for (const ReportedOption& own : first.options) {
        if (own.installable || !SendableOption(own.keyword) || carriesSides(own.keyword)) continue;
        bool everyMemberHasIt = true, chosenAlike = true, sidesAfterEverywhere = own.sidesAfter;
        for (const ReportedDriver* other : others) {
            const ReportedOption* theirs = other->Option(own.keyword);
            everyMemberHasIt = everyMemberHasIt && theirs;
            chosenAlike = chosenAlike && theirs && SameKeyword(theirs->current, own.current);
            sidesAfterEverywhere = sidesAfterEverywhere && theirs && theirs->sidesAfter;
        }
        if (!everyMemberHasIt) continue;
        const auto everyMemberAllows = [&](const ReportedChoice& choice) {
            for (const ReportedDriver* other : others)
                if (!other->Allows(own.keyword, choice.keyword)) return false;
            return choice.allowed;
        };
        // Made in place: a report of tens of thousands of options moves none.
        DriverOption& option = reading.options.emplace_back();
        option.keyword = own.keyword;
        option.caption = own.caption;
        option.sidesSetAfter = sidesAfterEverywhere;
        // Chosen by every member alike, else none is named and each prints
        // with its driver's own.
        if (chosenAlike) option.current = own.current;
        // An option without a choice to make is none.
        if (!OfferChoices(option, first.Choices(own), everyMemberAllows)) reading.options.pop_back();
    }
    // What each member prints is judged by its own driver's code, also
    // where the others have no such option.
    reading.drivers.reserve(drivers.size());
    for (const ReportedDriver* d : drivers) reading.drivers.push_back(JudgedOnItsOwn(*d, carriesSides));
    return reading;
}

bool PrintsAsDrawn(const SheetChange& change, const SheetChange& sides) {
    if (!change.layout.empty()) return false;
    if (change.duplex != SheetChange::Duplex::Unsaid && change.duplex != sides.duplex) return false;
    return change.edge == 0 || sides.duplex == SheetChange::Duplex::Off || change.edge == sides.edge;
}

bool ChangesTheSheet(const DriverOption& option) {
    return std::any_of(option.choices.begin(), option.choices.end(),
                       [](const DriverOption::Choice& choice) { return !choice.change.LeavesTheSheet(); });
}

const DriverOption::Choice* ChoiceNamed(const DriverOption& option, std::string_view keyword) {
    const auto found = std::find_if(option.choices.begin(), option.choices.end(),
                                    [&](const DriverOption::Choice& c) { return SameKeyword(c.keyword, keyword); });
    return found != option.choices.end() ? &*found : nullptr;
}

const DriverOption::Choice* ChoicePrinted(const DriverOption& option, std::string_view keyword) {
    if (const DriverOption::Choice* named = ChoiceNamed(option, keyword)) return named;
    return ChoiceNamed(option, option.queuesOwn.empty() ? option.current : option.queuesOwn);
}

const DriverOption::Choice* ChoiceThatPrintsAsDrawn(const DriverOption& option, const SheetChange& sides,
                                                    bool sidesNamed) {
    const DriverOption::Choice* current = ChoiceNamed(option, option.current);
    // A choice whose code says so before one that leaves it to the printer.
    const auto currentElseFirst = [&](const auto& keeps) -> const DriverOption::Choice* {
        for (const bool withoutCode : {false, true}) {
            const auto fits = [&](const DriverOption::Choice& c) {
                return !c.keyword.empty() && c.withoutCode == withoutCode && keeps(c);
            };
            if (current && fits(*current)) return current;
            for (const DriverOption::Choice& choice : option.choices)
                if (fits(choice)) return &choice;
        }
        return nullptr;
    };
    if (const auto* keeping = currentElseFirst(
            [&](const DriverOption::Choice& choice) { return PrintsAsDrawn(choice.change, sides); }))
        return keeping;
    if (!sidesNamed || !option.sidesSetAfter || sides.duplex == SheetChange::Duplex::Unsaid) return nullptr;
    return currentElseFirst([](const DriverOption::Choice& choice) { return choice.change.layout.empty(); });
}

std::optional<ServerDescribes> DescribedInReport(const std::string& reportSoFar) {
    std::optional<ServerDescribes> described;
    const char* const end = reportSoFar.data() + reportSoFar.size();
    // Whole lines only: a reader stopped while it wrote said no more.
    for (const char* at = reportSoFar.data(); at < end;) {
        const char* lineEnd = Find(at, end, '\n');
        if (lineEnd == end) break;
        const Text line(at, std::size_t(lineEnd - at));
        at = lineEnd + 1;
        if (line.starts_with("queue\t")) {
            const auto fields = Fields(line.data(), lineEnd);
            described.emplace();
            described->makeAndModel = fields[2];
            if (fields[1] != "class") {
                described->members.emplace();
                described->configChanged = Seconds(fields[3]);
            }
        } else if (described && line.starts_with("members\t") && !described->members) {
            // Each member's name, make and model and time; a list that
            // names none, or a time that is no number, is not known.
            std::vector<QueueMember> members;
            bool whole = true;
            for (Text rest = line.substr(std::strlen("members\t")); whole && !rest.empty();) {
                Text field[3];
                for (Text& f : field) {
                    const std::size_t tab = rest.find('\t');
                    f = rest.substr(0, tab);
                    rest = tab == Text::npos ? Text() : rest.substr(tab + 1);
                }
                const std::optional<long long> changed = Seconds(field[2]);
                whole = changed.has_value();
                if (whole) members.push_back({std::string(field[0]), std::string(field[1]), *changed});
            }
            if (whole && !members.empty()) described->members = std::move(members);
        }
    }
    return described;
}

bool ReaderWasParsing(const std::string& reportSoFar) {
    const std::size_t last = reportSoFar.rfind("phase\t");
    return last != std::string::npos && (last == 0 || reportSoFar[last - 1] == '\n') &&
           std::string_view(reportSoFar).substr(last).starts_with("phase\tparsing\n");
}
