// zumorin-cut-short-job QUEUE JOB-UUID: the cut-short-job question, what
// became of the program's own job that `lp` was cut short on. lp names a
// job's id only at its end; the program gives each job a uuid of its own
// (the job attribute job-uuid, which the server keeps as given), and this
// finds the job by it among the user's jobs on the queue, then asks about it
// and cancels it by the id the server gave it, and by nothing else: no other
// job is counted or cancelled. A job that holds no document yet and is not
// done never prints: it is cancelled, so that it is not left empty on the
// queue.
//
// It acts only on an answer said as IPP says it: each value of the type
// IPP gives it, once, a state one of IPP's, the uuid under one job alone
// and that job's id listed once, a list read to its end. Whatever else a
// server or a relay in front of it says, it cancels nothing and says it
// cannot tell.
//
// One record a line, each written whole as soon as it is known:
//   job <id> <fate>   printing: the server holds its document and prints it
//                     stopped: it holds its document on a queue that is
//                     stopped, and prints once the queue is started again
//                     held: it holds its document and holds the job
//                     printed: the server printed it
//                     dropped: it was cancelled or aborted, and does not print
//                     cancelled: it held no document, and this cancelled it
//                     unsure: the server did not say as IPP says it (each
//                     value of its type, once) the job's uuid, state or
//                     whether it holds its document, listed the uuid under
//                     another job too or the job's id twice, or its list
//                     could not be read to its end; or it held no document
//                     and would not cancel it
//   unlisted          the server lists no job of that uuid: it never made it,
//                     or keeps no record of a job once done
//   unasked           the server did not answer, or not so that this can tell
//                     its job (its list not moving on, the job's id not said)
//   end               the report is whole
// The print server starts it within a question's limit, so that the window's
// process never waits on the library (a server that stalls); an answer that
// does not move the list on ends it, not the limit. It knows nothing of Qt,
// and takes no memory of its own after it starts: whatever fails, it says
// what it did (libcups short of memory as it sets itself up may end it by a
// signal, before it has asked anything).
#include <cups/cups.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// A password asked for: none, so that the library never waits on a terminal.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// A record written whole, at once.
void Say(const char* record) { (void)!::write(STDOUT_FILENO, record, std::strlen(record)); }

void SayJob(int id, const char* fate) {
    char record[64];
    std::snprintf(record, sizeof record, "job\t%d\t%s\n", id, fate);
    Say(record);
}

// The printer's URI on the server, its name percent-encoded.
void PrinterUri(const char* queue, char (&uri)[HTTP_MAX_URI]) {
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", queue);
}

// Whether the request was made with the attributes every request starts
// with, and took the queue's URI and the user's name.
bool Addressed(ipp_t* request, const char* uri) {
    return ippFindAttribute(request, "attributes-charset", IPP_TAG_CHARSET) &&
           ippFindAttribute(request, "attributes-natural-language", IPP_TAG_LANGUAGE) &&
           ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri) &&
           ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
}

// Whether each name and text of the message is there, as the library
// reads or makes it: short of memory it leaves one null (an attribute
// without a name reads as a separator), and fails on it as it writes it.
bool Whole(ipp_t* message) {
    for (ipp_attribute_t* a = ippFirstAttribute(message); a; a = ippNextAttribute(message)) {
        if (ippGetGroupTag(a) == IPP_TAG_ZERO) continue;  // a separator
        if (!ippGetName(a)) return false;
        const ipp_tag_t tag = ippGetValueTag(a);
        const bool text =
            tag == IPP_TAG_TEXTLANG || tag == IPP_TAG_NAMELANG || (tag >= IPP_TAG_TEXT && tag <= IPP_TAG_MIMETYPE);
        for (int i = 0; text && i < ippGetCount(a); ++i)
            if (!ippGetString(a, i, nullptr)) return false;
    }
    return true;
}

// The answer to `request` (sent to `resource`), none where the request
// could not be made whole (`made`: each of its attributes was added), for a
// request sent in part would ask something else; or where the server did
// not answer, answered with a failure, or its answer could not be read
// whole.
ipp_t* Answer(http_t* http, ipp_t* request, bool made, const char* resource) {
    if (!made || !Whole(request)) {
        ippDelete(request);
        return nullptr;
    }
    ipp_t* response = cupsDoRequest(http, request, resource);
    if (response && ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING && Whole(response)) return response;
    ippDelete(response);
    return nullptr;
}

// The one value of the attribute, said as IPP says it: of the type `tag`,
// once, between `low` and `high`; `otherwise` where it is not.
int OneValue(ipp_attribute_t* a, ipp_tag_t tag, int low, int high, int otherwise) {
    if (ippGetValueTag(a) != tag || ippGetCount(a) != 1) return otherwise;
    const int value = ippGetInteger(a, 0);
    return value >= low && value <= high ? value : otherwise;
}

// Whether any value of the attribute is the text `text`, whatever its type.
bool Names(ipp_attribute_t* a, const char* text) {
    for (int i = 0; i < ippGetCount(a); ++i)
        if (const char* value = ippGetString(a, i, nullptr); value && !std::strcmp(value, text)) return true;
    return false;
}

// The attributes asked of each job. A job done is listed from what the
// server keeps of it in memory unless an attribute kept only in the job's
// own file is asked too (its uuid).
enum Wanted { kId, kUuid, kState, kDocuments, kWanted };
const char* const kWantedNames[kWanted] = {"job-id", "job-uuid", "job-state", "number-of-documents"};

// One job as the server lists it: what it says as IPP says it, each
// attribute once; anything else is as not said.
struct Job {
    int id = 0;          // 0: not said
    int state = 0;       // one of IPP's job states; 0: not said
    int documents = -1;  // -1: not said
    // Whether its uuid is the one asked for: not named, another, the one
    // asked for, or that one among other values, of another type or twice.
    enum class Uuid { None, Other, Ours, OursOddly } uuid = Uuid::None;
    unsigned named = 0;  // the wanted attributes named so far, a bit each

    bool IsOurs() const { return uuid == Uuid::Ours || uuid == Uuid::OursOddly; }

    void Take(ipp_attribute_t* a, const char* ourUuid) {
        int which = 0;
        while (which < kWanted && std::strcmp(ippGetName(a), kWantedNames[which])) ++which;
        if (which == kWanted) return;
        const bool again = named & (1u << which);
        named |= 1u << which;
        switch (which) {
        case kId: id = again ? 0 : OneValue(a, IPP_TAG_INTEGER, 1, INT_MAX, 0); break;
        case kState: state = again ? 0 : OneValue(a, IPP_TAG_ENUM, IPP_JSTATE_PENDING, IPP_JSTATE_COMPLETED, 0); break;
        case kDocuments: documents = again ? -1 : OneValue(a, IPP_TAG_INTEGER, 0, INT_MAX, -1); break;
        case kUuid: {
            const bool ours = Names(a, ourUuid) || IsOurs();
            const bool wellSaid = !again && ippGetValueTag(a) == IPP_TAG_URI && ippGetCount(a) == 1;
            uuid = !ours ? Uuid::Other : wellSaid ? Uuid::Ours : Uuid::OursOddly;
            break;
        }
        }
    }
};

// What the user's list of jobs on the queue says of the uuid.
struct Listing {
    // Read to its end; not answered; answered so that it cannot be read on
    // (a page that lists no job it can go on from, or jobs before it).
    enum class List { Whole, NotAnswered, NotMovingOn } list = List::Whole;
    int named = 0;  // the jobs listed under the uuid
    Job job;        // the first of them
    // Whether its page lists its id more than once, which leaves the job
    // the id names unsaid.
    bool idTwice = false;
};

// Hands each job the page lists to `take`, in the page's order: each job's
// attributes in a group of their own, in any order, apart by a separator.
template <typename Take>
void ForEachJob(ipp_t* page, const char* uuid, Take take) {
    Job job;
    for (ipp_attribute_t* a = ippFirstAttribute(page);; a = ippNextAttribute(page)) {
        if (a && ippGetGroupTag(a) == IPP_TAG_JOB && ippGetName(a)) {
            job.Take(a, uuid);
            continue;
        }
        if (job.named) take(job);
        if (!a) break;
        job = Job{};
    }
}

// The jobs of one page of the list, from `first` on, as `listing` takes
// them; the id to ask the next page from, 0 where the list ends.
int ReadPage(ipp_t* page, int first, const char* uuid, Listing& listing) {
    int listed = 0, highest = 0;
    bool goesBack = false, oursHere = false;
    ForEachJob(page, uuid, [&](const Job& job) {
        ++listed;
        if (job.id > highest) highest = job.id;
        goesBack = goesBack || (job.id > 0 && job.id < first);
        if (job.IsOurs() && listing.named++ == 0) {
            listing.job = job;
            oursHere = true;
        }
    });
    // The id listed on another page too makes one of the two go back (list
    // an id below the one it was asked from): this page alone is read again.
    if (oursHere && listing.job.id > 0) {
        int withItsId = 0;
        ForEachJob(page, uuid, [&](const Job& job) { withItsId += job.id == listing.job.id; });
        listing.idTwice = withItsId > 1;
    }
    if (listed == 0) return 0;
    if (goesBack || highest == 0) {
        listing.list = Listing::List::NotMovingOn;
        return 0;
    }
    return highest < INT_MAX ? highest + 1 : 0;
}

// The user's jobs on the queue named by the uuid. The server lists a few
// hundred jobs an answer (cupsd 500, where a uuid is asked), in the order of
// their ids: the list is asked for page by page, each from past the highest
// id the last one listed (first-job-id), until a page lists none. (cupsd's
// first-index counts the server's whole list, every user's and queue's jobs,
// so it cannot step through the user's own.) A page that lists no job past
// the last one, as from a server that ignores first-job-id or lists the last
// page again past the end, ends the question; so does a uuid listed twice,
// or its job's id, which nothing further can make a job to act on.
Listing FindJob(http_t* http, const char* uri, const char* uuid) {
    Listing listing;
    for (int first = 1; first > 0 && listing.named < 2 && !listing.idTwice;) {
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
        const bool made =
            Addressed(request, uri) && ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1) &&
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all") &&
            ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "first-job-id", first) &&
            ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", kWanted, nullptr,
                          kWantedNames);
        ipp_t* page = Answer(http, request, made, "/");
        if (!page) {
            listing.list = Listing::List::NotAnswered;
            break;
        }
        first = ReadPage(page, first, uuid, listing);
        ippDelete(page);
    }
    return listing;
}

// Whether the server cancelled the job: an answer of a successful status.
bool Cancelled(http_t* http, const char* uri, int id) {
    ipp_t* request = ippNewRequest(IPP_OP_CANCEL_JOB);
    const bool made =
        Addressed(request, uri) && ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    ipp_t* response = Answer(http, request, made, "/jobs/");
    const bool cancelled = response;
    ippDelete(response);
    return cancelled;
}

// Whether the server says the queue is stopped: its printer-state, once, of
// IPP's type. (cupsd says nothing of it in a waiting job's own reasons.)
bool QueueStopped(http_t* http, const char* uri) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const bool made = Addressed(request, uri) && ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD,
                                                              "requested-attributes", nullptr, "printer-state");
    ipp_t* response = Answer(http, request, made, "/");
    ipp_attribute_t* state = response ? ippFindAttribute(response, "printer-state", IPP_TAG_ZERO) : nullptr;
    const bool stopped = state && ippGetGroupTag(state) == IPP_TAG_PRINTER &&
                         !ippFindNextAttribute(response, "printer-state", IPP_TAG_ZERO) &&
                         OneValue(state, IPP_TAG_ENUM, IPP_PSTATE_IDLE, IPP_PSTATE_STOPPED, 0) == IPP_PSTATE_STOPPED;
    ippDelete(response);
    return stopped;
}

// What the job's state and documents say of it; an empty one not done is
// cancelled first.
const char* Fate(http_t* http, const char* uri, const Job& job) {
    switch (job.state) {
    case 0: return "unsure";
    case IPP_JSTATE_COMPLETED: return "printed";
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED: return "dropped";
    default: break;
    }
    if (job.documents < 0) return "unsure";
    if (job.documents == 0) return Cancelled(http, uri, job.id) ? "cancelled" : "unsure";
    if (job.state == IPP_JSTATE_HELD) return "held";
    return QueueStopped(http, uri) ? "stopped" : "printing";
}

void Report(const char* queue, const char* uuid) {
    char uri[HTTP_MAX_URI];
    PrinterUri(queue, uri);
    // Every request names the language the library reads first, which it
    // does not check it has (short of memory it has none).
    http_t* http = cupsLangDefault() ? httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                                    30000, nullptr)
                                     : nullptr;
    Listing listing;
    if (http) listing = FindJob(http, uri, uuid);
    else listing.list = Listing::List::NotAnswered;
    const Job& job = listing.job;
    if (listing.named == 0) Say(listing.list == Listing::List::Whole ? "unlisted\n" : "unasked\n");
    else if (job.id == 0) Say("unasked\n");
    else if (listing.named > 1 || listing.idTwice || listing.list != Listing::List::Whole ||
             job.uuid != Job::Uuid::Ours)
        SayJob(job.id, "unsure");
    else SayJob(job.id, Fate(http, uri, job));
    if (http) httpClose(http);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zumorin-cut-short-job QUEUE JOB-UUID\n");
        return 2;
    }
    cupsSetPasswordCB2(NoPassword, nullptr);
    Report(argv[1], argv[2]);
    Say("end\n");
    return 0;
}
