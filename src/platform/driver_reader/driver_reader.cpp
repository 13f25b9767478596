// zumorin-driver-reader DESTINATION: a queue's driver (its PPD) read and
// judged by CUPS's own library, as `lp` and `lpoptions` see it, written to
// standard output one record a line, fields apart by tabs (texts never hold
// a tab or a line break):
//   driver <name>                  a driver of the destination (a class: each member's)
//   raw                            the queue has no driver and prints as a job says
//   unreadable <cause>             not-handed-out, cut-short, not-a-description, too-large
//   sides-option <keyword> <one-sided> <long-edge> <short-edge>   (a choice empty: none)
//   sides <sides>                  what a job naming none prints on (empty: not known)
//   two-sided yes|no               the installable parts as set allow a two-sided choice
//   a4 yes|no                      the paper the sheets are drawn on
//   option <keyword> <caption> <marked> job|installable
//   choice <keyword> <text> offered|conflicts
//   end                            the report is whole
// The print server starts it like `lp`, within the same limit, so that the
// window's process never waits on the library. It knows nothing of Qt.
#include <cups/cups.h>
#include <cups/ppd.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A driver description is a few hundred kilobytes at most: one that goes on
// beyond this is no description and is not read further.
constexpr rlim_t kMaxDescriptionBytes = 8 * 1024 * 1024;

// The fields of a record: a text that holds a tab or a line break has a
// blank there.
std::string Field(const char* text) {
    std::string field = text ? text : "";
    for (char& c : field)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return field;
}

void Record(std::string& out, std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
        out += (first ? "" : "\t") + field;
        first = false;
    }
    out += "\n";
}

// What is said when the description grows beyond its largest size: the
// file limit stops the copy there (SIGXFSZ), and only what is safe in a
// signal handler is done. The file it was written to has no name by then.
std::string tooLargeReport;
void TooLarge(int) {
    (void)!::write(STDOUT_FILENO, tooLargeReport.data(), tooLargeReport.size());
    ::_exit(0);
}

// A password asked for: none, so that the library never waits on a terminal.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// The printer's attribute, asked of the server (empty: none).
std::vector<std::string> PrinterAttribute(http_t* http, const std::string& name, const char* attribute) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", name.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, attribute);
    ipp_t* response = cupsDoRequest(http, request, "/");
    std::vector<std::string> values;
    if (ipp_attribute_t* found = response ? ippFindAttribute(response, attribute, IPP_TAG_ZERO) : nullptr)
        for (int i = 0; i < ippGetCount(found); ++i) values.push_back(Field(ippGetString(found, i, nullptr)));
    ippDelete(response);
    return values;
}

// The path of the queue's description on the server.
std::string DescriptionResource(const std::string& name) {
    std::string resource = "/printers/";
    for (const unsigned char c : name) {
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", c);
        resource += std::isalnum(c) || std::strchr("-._~", c) ? std::string(1, char(c)) : std::string(escaped);
    }
    return resource + ".ppd";
}

// A connection to the server the CUPS clients reach.
http_t* Connect() {
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
}

// The description as the server hands it out (on a connection of its own,
// as cupsGetPPD3 asks for it), in a file without a name, so that nothing is
// left behind when the reader is ended; checked whole on that connection:
// all of its length or its last chunk read, nothing after it, no coding that
// was not asked for. -1, with why, where it is not.
int FetchDescription(http_t* http, const std::string& name, std::string& out, bool& raw) {
    tooLargeReport = "driver\t" + Field(name.c_str()) + "\nunreadable\ttoo-large\nend\n";
    char file[] = "/tmp/zumorin-driver-XXXXXX";
    const int fd = ::mkstemp(file);
    if (fd >= 0) ::unlink(file);
    http_t* get = fd < 0 ? nullptr : Connect();
    const auto failed = [&](const char* why) {
        if (get) httpClose(get);
        if (fd >= 0) ::close(fd);
        Record(out, {"unreadable", why});
        return -1;
    };
    if (!get) return failed("not-handed-out");
    const http_status_t status = cupsGetFd(get, DescriptionResource(name).c_str(), fd);
    if (status == HTTP_STATUS_NOT_FOUND) {
        // A queue without a driver has no description: the server names it
        // a raw printer.
        const std::vector<std::string> model = PrinterAttribute(http, name, "printer-make-and-model");
        if (!model.empty() && model[0] == "Local Raw Printer") {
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
    httpClose(get);
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

// The marked choice of the option (empty: none).
std::string Marked(ppd_file_t* ppd, const char* keyword) {
    const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, keyword);
    return marked ? marked->choice : "";
}

// The sides as the job names them, marked on the driver's defaults with the
// destination's options.
const char* const kSides[] = {"one-sided", "two-sided-long-edge", "two-sided-short-edge"};

void MarkAsTheJobWould(ppd_file_t* ppd, const cups_dest_t& dest, const char* sides = nullptr) {
    ppdMarkDefaults(ppd);
    cupsMarkOptions(ppd, dest.num_options, dest.options);
    if (!sides) return;
    cups_option_t named{const_cast<char*>("sides"), const_cast<char*>(sides)};
    cupsMarkOptions(ppd, 1, &named);
}

// The driver's option that CUPS marks for the sides a job names, with its
// choice for each (empty: none follows those sides). Found by marking them,
// so that CUPS decides: its choice for a side is the one it marks whatever
// choice the option had before.
struct SidesOption {
    std::string keyword, choices[3];
};

SidesOption FindSidesOption(ppd_file_t* ppd) {
    SidesOption found;
    cups_dest_t none{};
    for (const char* sides : kSides) {
        MarkAsTheJobWould(ppd, none);
        std::vector<std::string> before;
        for (ppd_option_t* o = ppdFirstOption(ppd); o; o = ppdNextOption(ppd)) before.push_back(Marked(ppd, o->keyword));
        cups_option_t named{const_cast<char*>("sides"), const_cast<char*>(sides)};
        cupsMarkOptions(ppd, 1, &named);
        std::size_t i = 0;
        for (ppd_option_t* o = ppdFirstOption(ppd); o && found.keyword.empty(); o = ppdNextOption(ppd), ++i)
            if (Marked(ppd, o->keyword) != before[i]) found.keyword = o->keyword;
    }
    ppd_option_t* option = found.keyword.empty() ? nullptr : ppdFindOption(ppd, found.keyword.c_str());
    for (int side = 0; option && side < 3; ++side) {
        std::string choice;
        bool follows = true;
        for (int i = 0; i < option->num_choices && follows; ++i) {
            ppdMarkOption(ppd, option->keyword, option->choices[i].choice);
            cups_option_t named{const_cast<char*>("sides"), const_cast<char*>(kSides[side])};
            cupsMarkOptions(ppd, 1, &named);
            const std::string marked = Marked(ppd, option->keyword);
            follows = i == 0 || marked == choice;
            choice = marked;
        }
        if (follows) found.choices[side] = choice;
    }
    return found;
}

// The options as `lpoptions -l` lists them: group by group, each group's
// own options before its subgroups', the page region left out.
void ListGroup(ppd_file_t* ppd, const ppd_group_t& group, bool installable, std::string& out) {
    installable = installable || std::strcmp(group.name, "InstallableOptions") == 0;
    for (int i = 0; i < group.num_options; ++i) {
        const ppd_option_t& option = group.options[i];
        if (std::strcmp(option.keyword, "PageRegion") == 0) continue;
        Record(out, {"option", option.keyword, Field(option.text), Marked(ppd, option.keyword),
                     installable ? "installable" : "job"});
        for (int c = 0; c < option.num_choices; ++c) {
            const ppd_choice_t& choice = option.choices[c];
            const bool conflicts = !installable && ppdInstallableConflict(ppd, option.keyword, choice.choice);
            Record(out, {"choice", choice.choice, Field(choice.text), conflicts ? "conflicts" : "offered"});
        }
    }
    for (int i = 0; i < group.num_subgroups; ++i) ListGroup(ppd, group.subgroups[i], installable, out);
}

// One driver: the destination's own, or a member's of a class, marked with
// the destination's options.
void ReadDriver(http_t* http, const std::string& name, const cups_dest_t& dest, std::string& out) {
    Record(out, {"driver", Field(name.c_str())});
    bool raw = false;
    const int description = FetchDescription(http, name, out, raw);
    if (description < 0) return;
    ppd_file_t* ppd = ppdOpenFd(description);  // which closes it
    if (!ppd) return Record(out, {"unreadable", "not-a-description"});
    ppdLocalize(ppd);
    const SidesOption sides = FindSidesOption(ppd);
    MarkAsTheJobWould(ppd, dest);
    std::string printsOn;
    bool twoSided = false;
    if (!sides.keyword.empty()) {
        Record(out, {"sides-option", sides.keyword, sides.choices[0], sides.choices[1], sides.choices[2]});
        const std::string marked = Marked(ppd, sides.keyword.c_str());
        for (int side = 0; side < 3; ++side)
            if (printsOn.empty() && !sides.choices[side].empty() && marked == sides.choices[side]) printsOn = kSides[side];
        bool conflicts = false;
        for (int side = 1; side < 3; ++side) {
            if (sides.choices[side].empty() || sides.choices[side] == sides.choices[0]) continue;
            twoSided = true;
            conflicts = conflicts || ppdInstallableConflict(ppd, sides.keyword.c_str(), sides.choices[side].c_str());
        }
        twoSided = twoSided && !conflicts;
    } else {
        printsOn = kSides[0];
    }
    Record(out, {"sides", printsOn});
    Record(out, {"two-sided", twoSided ? "yes" : "no"});
    ppd_option_t* paper = ppdFindOption(ppd, "PageSize");
    Record(out, {"a4", !paper || ppdFindChoice(paper, "A4") ? "yes" : "no"});
    for (int i = 0; i < ppd->num_groups; ++i) ListGroup(ppd, ppd->groups[i], false, out);
    ppdClose(ppd);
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
    const rlimit limit{kMaxDescriptionBytes + 1, kMaxDescriptionBytes + 1};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, TooLarge);

    const std::string destination = argv[1];
    const std::size_t slash = destination.find('/');
    const std::string queue = destination.substr(0, slash);
    const std::string instance = slash == std::string::npos ? "" : destination.substr(slash + 1);
    std::string out;
    http_t* http = Connect();
    cups_dest_t* dest = http ? cupsGetNamedDest(http, queue.c_str(), instance.empty() ? nullptr : instance.c_str())
                             : nullptr;
    if (!dest) {
        Record(out, {"driver", Field(queue.c_str())});
        Record(out, {"unreadable", "not-handed-out"});
    } else {
        // A class prints on its members, each with its own driver.
        std::vector<std::string> members = PrinterAttribute(http, queue, "member-names");
        if (members.empty()) members.push_back(queue);
        for (const std::string& member : members) ReadDriver(http, member, *dest, out);
        cupsFreeDests(1, dest);
    }
    Record(out, {"end"});
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    if (http) httpClose(http);
    return 0;
}
