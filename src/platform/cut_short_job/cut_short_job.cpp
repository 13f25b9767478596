// zumorin-cut-short-job QUEUE JOB-UUID: what became of the program's own job
// that `lp` was cut short on. lp names a job's id only at its end; the
// program gives each job a uuid of its own (the job attribute job-uuid,
// which the server keeps as given), and this finds the job by it among the
// user's jobs on the queue, then asks about it and cancels it by the id the
// server gave it, and by nothing else: no other job is counted or cancelled.
// A job that holds no document yet and is not done never prints: it is
// cancelled, so that it is not left empty on the queue.
//
// One record a line, each written whole as soon as it is known:
//   job <id> <fate>   printing: the server holds its document and prints it
//                     held: it holds its document and holds the job
//                     printed: the server printed it
//                     dropped: it was cancelled or aborted, and does not print
//                     cancelled: it held no document, and this cancelled it
//                     unsure: the server did not say whether it holds its
//                     document, or it held none and would not cancel it
//   unlisted          the server lists no job of that uuid: it never made it,
//                     or keeps no record of a job once done
//   unasked           the server did not answer, or this could not ask it
//   end               the report is whole
// The print server starts it within a question's limit, so that the window's
// process never waits on the library. It knows nothing of Qt, and takes no
// memory of its own after it starts: whatever fails, it says what it did.
#include <cups/cups.h>

#include <unistd.h>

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

bool SameText(const char* text, const char* other) { return text && !std::strcmp(text, other); }

// The printer's URI on the server, its name percent-encoded.
void PrinterUri(const char* queue, char (&uri)[HTTP_MAX_URI]) {
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", queue);
}

// The job as the server lists it.
struct Job {
    int id = 0, documents = -1;  // -1: not said
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

enum class Found { Yes, NotListed, NotAnswered };

// The user's job on the queue whose uuid is `uuid`. The server lists a few
// hundred jobs an answer, oldest first: the list is asked for page by page
// until the job is found or a page lists none.
Found FindJob(http_t* http, const char* uri, const char* uuid, Job& found) {
    // A job done is listed from what the server keeps of it in memory unless
    // an attribute kept only in the job's own file is asked too (its uuid).
    static const char* const wanted[] = {"job-id", "job-uuid", "job-state", "number-of-documents"};
    for (int first = 1;;) {
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
        ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "first-index", first);
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                      int(sizeof wanted / sizeof *wanted), nullptr, wanted);
        ipp_t* response = cupsDoRequest(http, request, "/");
        if (!response || ippGetStatusCode(response) > IPP_STATUS_OK_CONFLICTING) {
            ippDelete(response);
            return Found::NotAnswered;
        }
        // Each job's attributes in a group of their own, in any order, apart
        // by a separator.
        int listed = 0;
        Job job;
        bool ours = false;
        for (ipp_attribute_t* a = ippFirstAttribute(response);; a = ippNextAttribute(response)) {
            const char* name = a ? ippGetName(a) : nullptr;
            if (!a || ippGetGroupTag(a) != IPP_TAG_JOB || !name) {
                if (ours) found = job;
                if (!a) break;
                job = Job{};
                ours = false;
                continue;
            }
            // Every job listed has its id.
            if (!std::strcmp(name, "job-id")) {
                job.id = ippGetInteger(a, 0);
                ++listed;
            }
            if (!std::strcmp(name, "job-uuid")) ours = SameText(ippGetString(a, 0, nullptr), uuid);
            if (!std::strcmp(name, "job-state")) job.state = ipp_jstate_t(ippGetInteger(a, 0));
            if (!std::strcmp(name, "number-of-documents")) job.documents = ippGetInteger(a, 0);
        }
        ippDelete(response);
        if (found.id > 0) return Found::Yes;
        if (listed == 0) return Found::NotListed;
        first += listed;
    }
}

// Whether the server cancelled the job: an answer of a successful status.
bool Cancelled(http_t* http, const char* uri, int id) {
    ipp_t* request = ippNewRequest(IPP_OP_CANCEL_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ipp_t* response = cupsDoRequest(http, request, "/jobs/");
    const bool cancelled = response && ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING;
    ippDelete(response);
    return cancelled;
}

// What the job's state and documents say of it; an empty one not done is
// cancelled first.
const char* Fate(http_t* http, const char* uri, const Job& job) {
    switch (job.state) {
    case IPP_JSTATE_COMPLETED: return "printed";
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED: return "dropped";
    default: break;
    }
    if (job.documents < 0) return "unsure";
    if (job.documents == 0) return Cancelled(http, uri, job.id) ? "cancelled" : "unsure";
    return job.state == IPP_JSTATE_HELD ? "held" : "printing";
}

void Report(const char* queue, const char* uuid) {
    char uri[HTTP_MAX_URI];
    PrinterUri(queue, uri);
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
    Job job;
    const Found found = http ? FindJob(http, uri, uuid, job) : Found::NotAnswered;
    if (found == Found::Yes) SayJob(job.id, Fate(http, uri, job));
    else Say(found == Found::NotListed ? "unlisted\n" : "unasked\n");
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
