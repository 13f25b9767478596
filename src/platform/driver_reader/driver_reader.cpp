// zumorin-driver-reader DESTINATION: a queue's driver (its PPD) read and
// judged by CUPS's own library, as `lp` and `lpoptions` see it, written to
// standard output one record a line, fields apart by tabs (texts never hold
// a tab or a line break):
//   queue printer|class <make-and-model> [<config-change-time>]
//                                  written at once, before any description is asked
//                                  for (for a class, once each member's were asked):
//                                  what the server says the destination is (its type,
//                                  make and model and, for a printer, the time the
//                                  server last changed its configuration, in seconds;
//                                  asked of the server alone; none where it did not say)
//   members <name> <make-and-model> <config-change-time> ...
//                                  written with it, for a class whose members and each
//                                  member's make and model and time the server named
//   phase asking|parsing           written at once, before the rest: the reader asks
//                                  the server for a description, or parses one it stored
//                                  whole (a reader stopped at its limit was waiting on the
//                                  server, or on a driver that is slow to read)
//   driver <name>                  a driver of the destination (a class: each member's)
//   raw                            the queue has no driver and prints as a job says
//   unreadable <cause>             not-handed-out, cut-short, not-a-description, too-large,
//                                  not-stored (the temporary folder took it in part or not),
//                                  reader-failed (the reader could not have the descriptor,
//                                  pipe, memory or thread it needs),
//                                  members-not-handed-out (a class whose members the
//                                  server did not name: the driver record is the class's)
//   sides-option <keyword> <one-sided> <long-edge> <short-edge> [<edge keyword> <long> <short>]
//                                  (a choice empty: the driver has none; the edge
//                                  option where the two-sided choice leaves the edge to it)
//   sides <sides>                  what a job naming none prints on (empty: not known)
//   a4 yes|no                      the paper the sheets are drawn on
//   option <keyword> <caption> <current> job|installable [sides-after] [<held>] [<queue's own>]
//                                  current: the choice CUPS marks for a job that names
//                                  none, the user's default (the destination's options)
//                                  where they have one, else the queue's own;
//                                  sides-after: the sides option's code comes after the
//                                  option's in what the driver sends, and sets the sides again;
//                                  held: the choice the queue holds whatever a job names
//                                  (HeldByTheQueue);
//                                  queue's own: the queue's own default, where it is not
//                                  the current choice (QueuesOwnChoices);
//                                  installable: the printer's parts, an option among them
//                                  whose code changes the sheet being a job's (JudgeOptions)
//   choice <keyword> <text> offered|conflicts <change> [no-code]
//                                  what the choice does to the sheet as drawn:
//                                  one-sided, two-sided, long-edge, short-edge,
//                                  booklet, fold, turn, mirror, n-up, scale,
//                                  negative, shift, apart by commas (none: it
//                                  leaves the sheet as drawn; see sheet_change.h);
//                                  no-code: the choice sends no code (nothing
//                                  but blanks and comments), which leaves the
//                                  setting to the printer's own panel
//   end                            the report is whole
//
// The print server starts it as it starts `lpstat` and `lpoptions`, within a
// question's limit (kQueryLimitMs, shorter than `lp`'s), so that the
// window's process never waits on the library. It knows nothing of Qt.
#include <cups/cups.h>
#include <cups/ppd.h>

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <system_error>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/driver_reader/driver_options.h"
#include "platform/keyword_match.h"

namespace {

// A driver description is a few hundred kilobytes at most: one that goes on
// beyond this is no description and is not read further.
constexpr off_t kMaxDescriptionBytes = 8 * 1024 * 1024;

// The fields of a record: a text that holds a tab or a line break has a
// blank there.
std::string Field(const char* text) {
    std::string field = text ? text : "";
    for (char& c : field)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return field;
}

void Record(std::string& out, const std::vector<std::string>& fields) {
    bool first = true;
    for (const std::string& field : fields) {
        out += (first ? "" : "\t") + field;
        first = false;
    }
    out += "\n";
}

// Records said at once: the rest of the report comes at its end, and a
// reader stopped at its limit says nothing else.
void SayAtOnce(const std::string& records) {
    std::fwrite(records.data(), 1, records.size(), stdout);
    std::fflush(stdout);
}

// What the reader is waiting on, said at once.
void Phase(const char* phase) { SayAtOnce(std::string("phase\t") + phase + "\n"); }

// What is said when the description goes on past its largest size: the
// reader ends there and then, whatever the fetch is doing. The file it was
// written to has no name by then.
std::string tooLargeReport;
[[noreturn]] void TooLarge() {
    (void)!::write(STDOUT_FILENO, tooLargeReport.data(), tooLargeReport.size());
    ::_exit(0);
}

// A password asked for: none, so that the library never waits on a terminal.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// The printer's URI on the server, its name percent-encoded.
std::string PrinterUri(const std::string& name) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", name.c_str());
    return uri;
}

// The printer's attributes, asked of the server: its answer, null where the
// request failed (no answer, or one of an error status).
ipp_t* AskPrinter(http_t* http, const std::string& name, const std::vector<const char*>& attributes) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, PrinterUri(name).c_str());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(attributes.size()),
                  nullptr, attributes.data());
    ipp_t* response = cupsDoRequest(http, request, "/");
    if (response && ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING) return response;
    ippDelete(response);
    return nullptr;
}

// The time the server last changed the printer's configuration, as its
// answer names it: it changes with every `lpadmin` change of the printer
// (a driver of the same make and model, a default, its users, its
// description), never with a stop, a start, `cupsreject`, `cupsaccept`, a
// job or a restart of the server (a class's own is set anew at each start).
// None where the answer names none as an integer.
std::optional<int> ConfigChangeTime(ipp_t* response) {
    ipp_attribute_t* found = response ? ippFindAttribute(response, "printer-config-change-time", IPP_TAG_INTEGER) : nullptr;
    if (!found || ippGetCount(found) != 1) return std::nullopt;
    return ippGetInteger(found, 0);
}

// The printer's make and model and the time its configuration last
// changed, as the server names them; each none where the request failed or
// the answer names it not as it should.
struct PrinterSays {
    std::optional<std::string> makeAndModel;
    std::optional<int> configChanged;
};
PrinterSays MakeAndModel(http_t* http, const std::string& name) {
    ipp_t* response = AskPrinter(http, name, {"printer-make-and-model", "printer-config-change-time"});
    PrinterSays says;
    ipp_attribute_t* found = response ? ippFindAttribute(response, "printer-make-and-model", IPP_TAG_TEXT) : nullptr;
    if (found && ippGetCount(found) == 1) says.makeAndModel = Field(ippGetString(found, 0, nullptr));
    says.configChanged = ConfigChangeTime(response);
    ippDelete(response);
    return says;
}

// A name the server could have given a printer: not empty, UTF-8, and none
// of the bytes CUPS refuses in one (blanks, controls, / \ ? ' " #).
bool PrinterName(const std::string& name) {
    if (name.empty() || name.size() > 127) return false;
    for (std::size_t i = 0; i < name.size();) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            if (c <= ' ' || c == 0x7f || std::strchr("/\\?'\"#", c)) return false;
            ++i;
            continue;
        }
        const std::size_t length = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        if (length == 0 || i + length > name.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(name[i + k]) & 0xc0) != 0x80) return false;
        i += length;
    }
    return true;
}

// The class's members as the server names them; none where the request
// failed, or its answer names none or is not a list of printers' names.
std::optional<std::vector<std::string>> MemberNames(http_t* http, const std::string& name) {
    ipp_t* response = AskPrinter(http, name, {"member-names"});
    std::optional<std::vector<std::string>> members;
    ipp_attribute_t* found = response ? ippFindAttribute(response, "member-names", IPP_TAG_ZERO) : nullptr;
    const ipp_tag_t tag = found ? ippGetValueTag(found) : IPP_TAG_ZERO;
    if (tag == IPP_TAG_NAME || tag == IPP_TAG_NAMELANG) {
        members.emplace();
        for (int i = 0; i < ippGetCount(found); ++i) {
            const char* member = ippGetString(found, i, nullptr);
            if (!member || !PrinterName(member)) {
                members.reset();
                break;
            }
            members->push_back(member);
        }
    }
    ippDelete(response);
    if (members && members->empty()) members.reset();
    return members;
}

// What the server says the destination is, asked of it alone (the
// destination's options hold the user's own as well, which may say
// anything): a class or not, by its type, its make and model, and the
// time its configuration last changed (none where not said). None where it
// did not say its type.
struct ServerSays {
    bool isClass = false;
    std::string makeAndModel;
    std::optional<int> configChanged;
};
std::optional<ServerSays> WhatTheServerSays(http_t* http, const std::string& name) {
    ipp_t* response = AskPrinter(http, name, {"printer-type", "printer-make-and-model", "printer-config-change-time"});
    std::optional<ServerSays> says;
    ipp_attribute_t* type = response ? ippFindAttribute(response, "printer-type", IPP_TAG_ENUM) : nullptr;
    if (type && ippGetCount(type) == 1) {
        says.emplace();
        says->isClass = (ippGetInteger(type, 0) & CUPS_PRINTER_CLASS) != 0;
        if (ipp_attribute_t* model = ippFindAttribute(response, "printer-make-and-model", IPP_TAG_TEXT))
            says->makeAndModel = Field(ippGetString(model, 0, nullptr));
        says->configChanged = ConfigChangeTime(response);
    }
    ippDelete(response);
    return says;
}

// The path of the queue's description on the server: the name as it
// stands, which the library percent-encodes as it sends the request (a
// name encoded here would be encoded twice, and not be found).
std::string DescriptionResource(const std::string& name) { return "/printers/" + name + ".ppd"; }

// A connection to the server the CUPS clients reach.
http_t* Connect() {
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
}

// The description asked for by the printer's URI, where the server takes no
// path to it (it refuses every path that holds a "<"), written to `fd`.
http_status_t DescriptionOfThePrinter(http_t* get, const std::string& name, int fd) {
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PPD);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, PrinterUri(name).c_str());
    ipp_t* response = cupsDoIORequest(get, request, "/", -1, fd);
    const ipp_status_t status = response ? ippGetStatusCode(response) : IPP_STATUS_ERROR_INTERNAL;
    ippDelete(response);
    return status == IPP_STATUS_OK                ? HTTP_STATUS_OK
           : status == IPP_STATUS_ERROR_NOT_FOUND ? HTTP_STATUS_NOT_FOUND
                                                  : HTTP_STATUS_SERVER_ERROR;
}

// Whether a call failed for want of what the reader itself may hold (open
// files, memory, threads), rather than for the server or the folder.
bool ReadersOwnFailure(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM || error == EAGAIN;
}

// Whether the reader has no descriptor to spare: a connection that failed
// then failed for the reader (the library does not keep the error).
bool ShortOfDescriptors() {
    const int spare = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (spare >= 0) ::close(spare);
    return spare < 0 && ReadersOwnFailure(errno);
}

// A file without a name in the temporary folder (TMPDIR, else /tmp), so
// that nothing is left behind when the reader is ended; -1 where the folder
// takes none (errno says why).
int TemporaryFile() {
    const char* folder = std::getenv("TMPDIR");
    std::string path = std::string(folder && *folder ? folder : "/tmp") + "/zumorin-driver-XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd >= 0) ::unlink(path.c_str());
    return fd;
}

// libcups writes what it fetches into a descriptor without looking whether
// each write succeeded, so that a full or unwritable temporary folder would
// cut the description unseen: `fetch` writes into a pipe, whose bytes a
// thread of the reader's copies into `file`, counting what came. Whether
// the file holds all that came, as it came (where the reader cannot have
// the pipe or the thread, `fetch` is not run); one that goes on past the
// largest size ends the reader there.
enum class Stored { Whole, NotWhole, ReaderFailed };
Stored StoreWhole(int file, const std::function<void(int)>& fetch) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return Stored::ReaderFailed;
    off_t came = 0;
    bool written = true;
    std::thread copying;
    try {
        copying = std::thread([&] {
            char buffer[65536];
            for (;;) {
                const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
                if (got < 0 && errno == EINTR) continue;
                if (got <= 0) {
                    written = written && got == 0;
                    break;
                }
                came += got;
                if (came > kMaxDescriptionBytes) TooLarge();
                for (ssize_t at = 0; written && at < got;) {
                    const ssize_t put = ::write(file, buffer + at, std::size_t(got - at));
                    if (put < 0 && errno == EINTR) continue;
                    if (put <= 0) written = false;
                    else at += put;
                }
            }
            ::close(pipeEnds[0]);
        });
    } catch (const std::system_error&) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return Stored::ReaderFailed;
    }
    // However the fetch ends, by an exception too, its end of the pipe is
    // closed, so that the copying reads to the end, and the thread joined
    // before what it counted is read: one still joinable as an exception
    // passes would end the reader at once, without its report.
    struct Ending {
        int writingEnd;
        std::thread& copying;
        ~Ending() {
            ::close(writingEnd);
            copying.join();
        }
    };
    {
        const Ending ending{pipeEnds[1], copying};
        fetch(pipeEnds[1]);
    }
    struct stat stored {};
    return written && ::fstat(file, &stored) == 0 && stored.st_size == came ? Stored::Whole : Stored::NotWhole;
}

// The description as the server hands it out (on a connection of its own,
// as cupsGetPPD3 asks for it), in a temporary file; checked whole on that
// connection: no larger than a description can be, all of its length or
// its last chunk read, nothing after it, no coding that was not asked for;
// and stored whole. -1, with why, where it is not.
int FetchDescription(http_t* http, const std::string& name, std::string& out, bool& raw) {
    tooLargeReport = "driver\t" + Field(name.c_str()) + "\nunreadable\ttoo-large\nend\n";
    const int fd = TemporaryFile();
    const int fileError = errno;
    http_t* get = fd < 0 ? nullptr : Connect();
    const auto failed = [&](const char* why) {
        if (get) httpClose(get);
        if (fd >= 0) ::close(fd);
        Record(out, {"unreadable", why});
        return -1;
    };
    if (fd < 0) return failed(ReadersOwnFailure(fileError) ? "reader-failed" : "not-stored");
    if (!get) return failed(ShortOfDescriptors() ? "reader-failed" : "not-handed-out");
    http_status_t status = HTTP_STATUS_ERROR;
    const Stored stored = StoreWhole(fd, [&](int into) {
        status = name.find('<') == std::string::npos ? cupsGetFd(get, DescriptionResource(name).c_str(), into)
                                                     : DescriptionOfThePrinter(get, name, into);
    });
    if (stored == Stored::ReaderFailed) return failed("reader-failed");
    if (status == HTTP_STATUS_NOT_FOUND) {
        // A queue without a driver has no description: the server names it
        // a raw printer.
        if (MakeAndModel(http, name).makeAndModel == "Local Raw Printer") {
            httpClose(get);
            ::close(fd);
            raw = true;
            Record(out, {"raw"});
            return -1;
        }
    }
    if (status != HTTP_STATUS_OK) return failed("not-handed-out");
    const std::string coding = httpGetField(get, HTTP_FIELD_CONTENT_ENCODING);
    if (!coding.empty() && coding != "identity") return failed("not-a-description");
    if (httpError(get) != 0 || httpGetRemaining(get) > 0 || httpGetReady(get) > 0) return failed("cut-short");
    if (stored != Stored::Whole) return failed("not-stored");
    // Said before the connection closes, so that a reader stopped once the
    // server sees it closed was reading the driver.
    Phase("parsing");
    httpClose(get);
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

// The option's marked choice (none: null), read from its choices as
// `lpoptions -l` does: a lookup by keyword would find the first definition
// of an option defined twice.
const ppd_choice_t* MarkedChoice(const ppd_option_t& option) {
    for (int i = 0; i < option.num_choices; ++i)
        if (option.choices[i].marked) return &option.choices[i];
    return nullptr;
}

std::string ChoiceName(const ppd_choice_t* choice) { return choice ? choice->choice : ""; }

// The sides as the job names them, marked on the driver's defaults with the
// destination's options.
const char* const kSides[] = {"one-sided", "two-sided-long-edge", "two-sided-short-edge"};

void MarkSides(ppd_file_t* ppd, const char* sides) {
    cups_option_t named{const_cast<char*>("sides"), const_cast<char*>(sides)};
    cupsMarkOptions(ppd, 1, &named);
}

void MarkAsTheJobWould(ppd_file_t* ppd, const cups_dest_t& dest) {
    ppdMarkDefaults(ppd);
    cupsMarkOptions(ppd, dest.num_options, dest.options);
}

// The driver's option that CUPS marks for the sides a job names, with its
// choice for each (empty: the driver has none of its own). Found by
// marking them, so that CUPS decides: its choice for a side is the one it
// marks whatever choice the option had before (tried from the driver's
// defaults and from two of its choices), and where it keeps the choice
// before, it has none. A one-sided choice CUPS does not map (Off, Simplex)
// is found by its name among the choices that are neither binding.
struct SidesOption {
    const ppd_option_t* option = nullptr;
    std::string choices[3];
    // The option that sets the edge where the two-sided choice does not
    // (none: the choices bind as they are), with its choice for each
    // binding ([1] long, [2] short).
    const ppd_option_t* edgeOption = nullptr;
    std::string edgeChoices[3];
};

SidesOption FindSidesOption(ppd_file_t* ppd, const std::vector<ListedOption>& options) {
    const auto markedChoices = [&] {
        std::vector<const ppd_choice_t*> marked;
        for (const ListedOption& listed : options) marked.push_back(MarkedChoice(*listed.option));
        return marked;
    };
    // Each side marked on the driver's defaults.
    std::vector<const ppd_choice_t*> fromDefaults[3];
    std::size_t index = options.size();
    const cups_dest_t none{};
    for (int side = 0; side < 3; ++side) {
        MarkAsTheJobWould(ppd, none);
        const std::vector<const ppd_choice_t*> before = markedChoices();
        MarkSides(ppd, kSides[side]);
        fromDefaults[side] = markedChoices();
        for (std::size_t i = 0; i < options.size() && index == options.size(); ++i)
            if (before[i] != fromDefaults[side][i]) index = i;
    }
    SidesOption found;
    if (index == options.size()) return found;
    found.option = options[index].option;
    const ppd_option_t& option = *found.option;
    for (int side = 0; side < 3; ++side) {
        std::set<const ppd_choice_t*> marked = {fromDefaults[side][index]};
        for (int from = 0; from < std::min(option.num_choices, 2); ++from) {
            ppdMarkOption(ppd, option.keyword, option.choices[from].choice);
            MarkSides(ppd, kSides[side]);
            marked.insert(MarkedChoice(option));
        }
        if (marked.size() == 1) found.choices[side] = ChoiceName(*marked.begin());
    }
    for (const char* name : kOneSidedNames)
        for (int i = 0; i < option.num_choices && found.choices[0].empty(); ++i) {
            const char* choice = option.choices[i].choice;
            if (strcasecmp(choice, name) == 0 && found.choices[1] != choice && found.choices[2] != choice)
                found.choices[0] = choice;
        }
    return found;
}

// An option for finishing the printed sheets (folding, stapling, binding a
// booklet, ...), by its name: never the driver's sides, nor their edge,
// whatever its choices set; it stays the designer's.
const char* const kFinishingNames[] = {"fold",   "booklet", "saddle", "staple", "stitch",
                                       "finish", "punch",   "poster", "pamphlet", "bundle"};
bool IsFinishing(const ppd_option_t& option) {
    const std::string keyword = InLowerCase(option.keyword);
    return std::any_of(std::begin(kFinishingNames), std::end(kFinishingNames),
                       [&](const char* name) { return Contains(keyword, name); });
}

// The edge an option named for the binding binds on, by the edge its choice
// names on the page as the printer receives it: every sheet comes on A4
// laid upright (a landscape sheet turned onto the paper), whose left and
// right edges are its long ones and whose top and bottom its short ones. A
// choice for a page laid across the paper ("...Land") binds otherwise and is
// not taken, nor one that also lays the pages out otherwise, nor one whose
// code sets no binding (Sharp's ARBinding places the staples, and the pages
// turn on the long edge whatever it says).
int EdgeTheChoiceBinds(const ListedOption& listed, int i) {
    const ppd_option_t& option = *listed.option;
    const ppd_choice_t& choice = option.choices[i];
    const SheetChange& does = listed.does[std::size_t(i)];
    if (!does.layout.empty() || does.duplex == SheetChange::Duplex::Off) return 0;
    if (does.edge) return does.edge;
    const std::string code = SqueezedCode(choice.code ? choice.code : "");
    if (!code.empty() && !Contains(code, "/binding")) return 0;
    const std::string name = InLowerCase(choice.choice);
    if (!Contains(InLowerCase(option.keyword), "binding") || Contains(name, "land")) return 0;
    if (Contains(name, "left") || Contains(name, "right")) return 1;
    if (Contains(name, "top") || Contains(name, "bottom")) return 2;
    return 0;
}

// The driver's own two-sided option where CUPS maps the sides to none: its
// duplex option, the first of the job's options, other than a finishing
// one, with a choice that prints two sides and lays the pages out no
// otherwise (as judged: its code, or without code its name under an option
// named for duplex) and one that prints one, or
// named for duplex or sides; its choice for each side the first that does
// it so (none that prints one side: one side cannot be named, and is not
// claimed). Where no two-sided choice says its edge, the edge is set by the
// first other option, not a finishing one, with a choice that binds the
// long or the short edge (Konica Minolta's KMDuplex with Binding), and the
// two-sided choice stands for both; without such an option no binding is
// offered, and a default that prints two sides shows as the driver's own.
SidesOption FindOwnSidesOption(const std::vector<ListedOption>& options) {
    SidesOption found;
    for (const ListedOption& listed : options) {
        const ppd_option_t& option = *listed.option;
        if (listed.installable || IsFinishing(option)) continue;
        std::string off, onWithoutEdge, byEdge[3];
        const auto take = [](std::string& first, const char* choice) {
            if (first.empty()) first = choice;
        };
        for (int i = 0; i < option.num_choices; ++i) {
            const char* choice = option.choices[i].choice;
            const SheetChange& does = listed.does[std::size_t(i)];
            if (!does.layout.empty()) continue;
            if (does.duplex == SheetChange::Duplex::Off) take(off, choice);
            else if (does.duplex == SheetChange::Duplex::On) take(does.edge ? byEdge[does.edge] : onWithoutEdge, choice);
        }
        const std::string keyword = InLowerCase(option.keyword);
        const bool named = Contains(keyword, "duplex") || Contains(keyword, "sides");
        const bool twoSided = !onWithoutEdge.empty() || !byEdge[1].empty() || !byEdge[2].empty();
        if (!twoSided || (off.empty() && !named)) continue;
        found.option = &option;
        found.choices[0] = off;
        found.choices[1] = byEdge[1];
        found.choices[2] = byEdge[2];
        if (!byEdge[1].empty() || !byEdge[2].empty()) return found;
        for (const ListedOption& other : options) {
            if (other.installable || other.option == &option || IsFinishing(*other.option)) continue;
            for (int i = 0; i < other.option->num_choices; ++i)
                if (const int edge = EdgeTheChoiceBinds(other, i))
                    take(found.edgeChoices[edge], other.option->choices[i].choice);
            if (!found.edgeChoices[1].empty() || !found.edgeChoices[2].empty()) {
                found.edgeOption = other.option;
                break;
            }
        }
        for (int side = 1; side < 3; ++side)
            if (!found.edgeChoices[side].empty()) found.choices[side] = onWithoutEdge;
        return found;
    }
    return found;
}

// The options the driver's constraints name (in lower case, as libcups
// compares them; a custom option's also under its own keyword): only their
// choices can conflict with the installable parts. libcups tests a choice
// against every constraint of the driver, so it is asked of these alone.
std::unordered_set<std::string> ConstrainedOptions(ppd_file_t* ppd) {
    std::unordered_set<std::string> named;
    const auto name = [&](const std::string& keyword) {
        named.insert(InLowerCase(keyword));
        if (InLowerCase(keyword.substr(0, 6)) == "custom") named.insert(InLowerCase(keyword.substr(6)));
    };
    for (int i = 0; i < ppd->num_consts; ++i) {
        name(ppd->consts[i].option1);
        name(ppd->consts[i].option2);
    }
    for (ppd_attr_t* constraint = ppdFindAttr(ppd, "cupsUIConstraints", nullptr); constraint;
         constraint = ppdFindNextAttr(ppd, "cupsUIConstraints", nullptr))
        for (const char* star = constraint->value ? std::strchr(constraint->value, '*') : nullptr; star;
             star = std::strchr(star + 1, '*'))
            name(std::string(star + 1, std::strcspn(star + 1, " \t\r\n*")));
    return named;
}

// Whether the installable parts as set rule the choice out; an option's
// first-page twin (AP_FIRSTPAGE_InputSlot) is ruled by the option's
// constraints.
bool ConflictsWithInstallable(ppd_file_t* ppd, const std::unordered_set<std::string>& constrained,
                              const ppd_option_t& option, const char* choice) {
    const std::string keyword = InLowerCase(option.keyword);
    const std::string firstPage = "ap_firstpage_";
    const bool named = constrained.count(keyword) ||
                       (keyword.rfind(firstPage, 0) == 0 && constrained.count(keyword.substr(firstPage.size())));
    return named && ppdInstallableConflict(ppd, option.keyword, choice);
}

// Where the option's code comes in what CUPS sends.
std::pair<int, float> PlaceSent(const ppd_option_t& option) {
    const auto section = [&] {
        switch (option.section) {
        case PPD_ORDER_EXIT: return CodeSection::ExitServer;
        case PPD_ORDER_JCL: return CodeSection::Jcl;
        case PPD_ORDER_PROLOG: return CodeSection::Prolog;
        case PPD_ORDER_DOCUMENT: return CodeSection::DocumentSetup;
        case PPD_ORDER_ANY: return CodeSection::AnySetup;
        case PPD_ORDER_PAGE: break;
        }
        return CodeSection::PageSetup;
    };
    return PlaceSent(section(), option.order);
}

// The options whose choice a job cannot change on a driver that has no
// filter of its own: CUPS's filter that makes PostScript of the job's PDF
// takes them out of what the job names before the driver's code is added,
// so that the queue's own choice prints (a queue's `lpadmin -o
// MirrorPrint=True` mirrors every job, whatever it names).
const char* const kKeptFromTheJob[] = {"MirrorPrint"};

// The queue's own choice of each option: its own default (lpadmin -o writes
// them into its description), before any option of a job or of the user's:
// what a member of a class prints where a job names a choice its driver does
// not have.
std::vector<std::string> QueuesOwnChoices(ppd_file_t* ppd, const std::vector<ListedOption>& options) {
    ppdMarkDefaults(ppd);
    std::vector<std::string> queuesOwn;
    queuesOwn.reserve(options.size());
    for (const ListedOption& listed : options) queuesOwn.push_back(ChoiceName(MarkedChoice(*listed.option)));
    return queuesOwn;
}

// Each option of the driver that a job cannot change with the choice the
// queue holds for it: its own.
std::unordered_map<std::string, std::string> HeldByTheQueue(ppd_file_t* ppd, const std::vector<ListedOption>& options,
                                                            const std::vector<std::string>& queuesOwn) {
    std::unordered_map<std::string, std::string> held;
    if (ppd->num_filters > 0) return held;
    for (std::size_t i = 0; i < options.size(); ++i)
        for (const char* keyword : kKeptFromTheJob)
            if (!options[i].installable && std::strcmp(options[i].option->keyword, keyword) == 0)
                held.emplace(keyword, queuesOwn[i]);
    return held;
}

// The driver's options as `lpoptions -l` lists them, the page region left
// out, each with its current, held and queue's own choice, then its
// choices. An option the driver defines twice is listed once, as its first
// definition: the one CUPS marks for a job that names it.
void ListOptions(ppd_file_t* ppd, const std::vector<ListedOption>& options, const ppd_option_t* sidesOption,
                 const std::unordered_map<std::string, std::string>& held, const std::vector<std::string>& queuesOwn,
                 std::string& out) {
    const std::unordered_set<std::string> constrained = ConstrainedOptions(ppd);
    std::unordered_set<std::string> keywords;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const ListedOption& listed = options[i];
        const ppd_option_t& option = *listed.option;
        if (std::strcmp(option.keyword, "PageRegion") == 0 || !keywords.insert(InLowerCase(option.keyword)).second) continue;
        const bool sidesAfter = sidesOption && PlaceSent(option) < PlaceSent(*sidesOption);
        const std::string current = ChoiceName(MarkedChoice(option));
        std::vector<std::string> record = {"option", option.keyword, Field(option.text), current,
                                           listed.installable ? "installable" : "job", sidesAfter ? "sides-after" : ""};
        const auto heldChoice = held.find(option.keyword);
        if (heldChoice != held.end() || queuesOwn[i] != current)
            record.push_back(heldChoice != held.end() ? heldChoice->second : "");
        if (queuesOwn[i] != current) record.push_back(queuesOwn[i]);
        Record(out, record);
        for (int c = 0; c < option.num_choices; ++c) {
            const ppd_choice_t& choice = option.choices[c];
            const bool conflicts =
                !listed.installable && ConflictsWithInstallable(ppd, constrained, option, choice.choice);
            const bool withoutCode = SqueezedCode(CodeSent(ppd, option, choice)).empty();
            Record(out, {"choice", choice.choice, Field(choice.text), conflicts ? "conflicts" : "offered",
                         SheetChangeWords(listed.does[std::size_t(c)]), withoutCode ? "no-code" : ""});
        }
    }
}

// One driver: the destination's own, or a member's of a class, marked with
// the destination's options.
void ReadDriver(http_t* http, const std::string& name, const cups_dest_t& dest, std::string& out) {
    Record(out, {"driver", Field(name.c_str())});
    bool raw = false;
    Phase("asking");
    const int description = FetchDescription(http, name, out, raw);
    if (description < 0) return;
    ppd_file_t* ppd = ppdOpenFd(description);  // which closes it
    // libcups gives up on a description it has no memory to hold: that is
    // the reader's failure, not the description's form.
    if (!ppd) {
        const bool shortOfMemory = ppdLastError(nullptr) == PPD_ALLOC_ERROR;
        return Record(out, {"unreadable", shortOfMemory ? "reader-failed" : "not-a-description"});
    }
    ppdLocalize(ppd);
    std::vector<ListedOption> options;
    for (int i = 0; i < ppd->num_groups; ++i) CollectOptions(ppd->groups[i], false, options);
    JudgeOptions(ppd, options);
    SidesOption sides = FindSidesOption(ppd, options);
    if (!sides.option) sides = FindOwnSidesOption(options);
    const std::vector<std::string> queuesOwn = QueuesOwnChoices(ppd, options);
    const std::unordered_map<std::string, std::string> held = HeldByTheQueue(ppd, options, queuesOwn);
    MarkAsTheJobWould(ppd, dest);
    std::string printsOn;
    if (sides.option) {
        std::vector<std::string> record = {"sides-option", sides.option->keyword, sides.choices[0], sides.choices[1],
                                           sides.choices[2]};
        if (sides.edgeOption)
            record.insert(record.end(), {sides.edgeOption->keyword, sides.edgeChoices[1], sides.edgeChoices[2]});
        Record(out, record);
        // A binding prints where the edge option binds as it would for it.
        const std::string current = ChoiceName(MarkedChoice(*sides.option));
        const std::string edge = sides.edgeOption ? ChoiceName(MarkedChoice(*sides.edgeOption)) : "";
        for (int side = 0; side < 3; ++side)
            if (printsOn.empty() && !sides.choices[side].empty() && current == sides.choices[side] &&
                (side == 0 || !sides.edgeOption || edge == sides.edgeChoices[side]))
                printsOn = kSides[side];
    } else {
        printsOn = kSides[0];
    }
    Record(out, {"sides", printsOn});
    ppd_option_t* paper = ppdFindOption(ppd, "PageSize");
    Record(out, {"a4", !paper || ppdFindChoice(paper, "A4") ? "yes" : "no"});
    ListOptions(ppd, options, sides.option, held, queuesOwn, out);
    ppdClose(ppd);
}

// What is said where the reader's own work throws, wherever that happens
// (short of memory at any allocation, or of anything else it needs): the
// exception, caught in main once every thread the reader started has been
// joined on its way, ends it with this report, written without taking any
// memory.
[[noreturn]] void ReaderFailed(const char* destination) {
    const auto put = [](const char* text, std::size_t size) { (void)!::write(STDOUT_FILENO, text, size); };
    static const char driver[] = "driver\t", failed[] = "\nunreadable\treader-failed\nend\n";
    put(driver, sizeof driver - 1);
    put(destination, std::strcspn(destination, "/\t\r\n"));
    put(failed, sizeof failed - 1);
    ::_exit(0);
}

// What the server says the destination is, said at once, so that a reader
// stopped at its limit has said it: the queue's make and model and, for a
// printer, its configuration's time; a class's members each with theirs
// (where one of them is not said, none). A class's own time is not said:
// it is set anew at each start of the server, and does not change with
// its members' drivers or defaults.
void SayWhatTheQueueIs(http_t* http, const ServerSays& says, const std::optional<std::vector<std::string>>& members) {
    std::string said;
    std::vector<std::string> queue = {"queue", says.isClass ? "class" : "printer", says.makeAndModel};
    if (!says.isClass && says.configChanged) queue.push_back(std::to_string(*says.configChanged));
    Record(said, queue);
    std::vector<std::string> named = {"members"};
    for (const std::string& member : says.isClass && members ? *members : std::vector<std::string>{}) {
        const PrinterSays described = MakeAndModel(http, member);
        if (!described.makeAndModel || !described.configChanged) return SayAtOnce(said);
        named.insert(named.end(),
                     {Field(member.c_str()), *described.makeAndModel, std::to_string(*described.configChanged)});
    }
    if (named.size() > 1) Record(said, named);
    SayAtOnce(said);
}

// Reads the destination's drivers and writes the report.
void Report(const std::string& destination) {
    const std::size_t slash = destination.find('/');
    const std::string queue = destination.substr(0, slash);
    const std::string instance = slash == std::string::npos ? "" : destination.substr(slash + 1);
    std::string out;
    http_t* http = Connect();
    const std::optional<ServerSays> says = http ? WhatTheServerSays(http, queue) : std::nullopt;
    // A class prints on its members, each with its own driver: the
    // description the server hands out under the class's name is its
    // first member's alone. Where the server does not name them (the
    // request failed, or its answer names none, as of a class without
    // members, which prints nowhere), no driver is read.
    const std::optional<std::vector<std::string>> members =
        !says ? std::nullopt : says->isClass ? MemberNames(http, queue) : std::vector<std::string>{queue};
    if (says) SayWhatTheQueueIs(http, *says, members);
    cups_dest_t* dest = says ? cupsGetNamedDest(http, queue.c_str(), instance.empty() ? nullptr : instance.c_str())
                             : nullptr;
    if (!dest) {
        Record(out, {"driver", Field(queue.c_str())});
        Record(out, {"unreadable", !http && ShortOfDescriptors() ? "reader-failed" : "not-handed-out"});
    } else {
        if (members) {
            for (const std::string& member : *members) ReadDriver(http, member, *dest, out);
        } else {
            Record(out, {"driver", Field(queue.c_str())});
            Record(out, {"unreadable", "members-not-handed-out"});
        }
        cupsFreeDests(1, dest);
    }
    Record(out, {"end"});
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    if (http) httpClose(http);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zumorin-driver-reader QUEUE[/INSTANCE]\n");
        return 2;
    }
    // The driver's Japanese texts, where it has them: the library reads the
    // language once, before it opens a description.
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    cupsSetPasswordCB2(NoPassword, nullptr);
    try {
        Report(argv[1]);
    } catch (...) {
        ReaderFailed(argv[1]);
    }
    return 0;
}
