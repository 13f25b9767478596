#pragma once
// The print server (CUPS) as the program uses it, through its command-line
// clients and two programs of our own (the driver reader, the cut-short-job
// question): the queues and the default one, a queue's state and its driver's
// options, and the sending of one PDF file as one named job. Every question
// has a time limit and never holds the window: a server that stalls costs a
// few seconds and says so. Tests put their own server in place.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/driver_description.h"

// What the printer set-up chose for a job that the queue carries out: the
// copies (the file holds one), whether they come collated, the sides, and
// the queue's own (driver) options as key and value (those chosen, and of
// the others that could change the sheet the choice that prints it as
// drawn). Every job asks for A4
// at full size, one sheet a page, every page, turned and mirrored only as
// the sheet is drawn, whatever defaults the user or the queue hold.
struct PrintJobOptions {
    enum class Sides { QueueDefault, OneSided, TwoSidedLongEdge, TwoSidedShortEdge };
    int copies = 1;
    bool collate = true;
    Sides sides = Sides::QueueDefault;
    std::vector<std::pair<std::string, std::string>> queueOptions;
    // The sheet is drawn on a landscape page.
    bool landscape = false;
    // The sides the set-up shows for the queue (SidesShown), which the job
    // names where none are chosen, so that it prints on them (QueueDefault:
    // not known, nothing named).
    Sides queueSides = Sides::QueueDefault;
    // The drivers' options that carry the sides (one for each member of a
    // class whose drivers name it otherwise), which the job names as well,
    // so that a default of the user's under the driver's own name does not
    // print otherwise; none where no reading of the driver found one: the
    // sides go as the job's own attribute alone, under no option assumed.
    std::vector<DriverSidesOption> sidesOptions = {};
    // The captions of the drivers' options no choice of which prints the
    // sheet as drawn, as the printer set-up says them: not sent, they go as
    // the queue holds them.
    std::vector<std::string> unkept = {};
    // Why the run could not read the queue's driver
    // (QueueDetails::driverUnreadable; empty: it did), and whether an
    // earlier reading of it stood in; where none did, its options go as the
    // queue holds them.
    std::string driverNotRead = {};
    bool earlierReadingStoodIn = false;
};

// The sides an IPP sides word names, as the server's words and the driver
// reader's report say them ("one-sided", "two-sided-long-edge",
// "two-sided-short-edge"); `otherwise` for any other word.
PrintJobOptions::Sides SidesNamed(std::string_view word,
                                  PrintJobOptions::Sides otherwise = PrintJobOptions::Sides::QueueDefault);

// Whether a job may name the sides on a queue that offers these
// (QueueDefault, which names none: always).
bool Offers(const SidesOffered& offered, PrintJobOptions::Sides sides);

// The queues the server offers, and the one it prints on by default (empty:
// none). Where no server could be reached at all there are none.
struct ServerQueues {
    std::vector<std::string> names;
    std::string defaultQueue;
    bool noServer = false;
    // The queue a job for the server's default goes to: the default one,
    // else the first; empty where there is none.
    std::string QueueByDefault() const;
};

// What the server says of one queue.
struct QueueDetails {
    // Gone: the server no longer has the queue.
    enum class State { Idle, Printing, Stopped, Gone };
    State state = State::Idle;
    bool acceptingJobs = true;
    std::string description, location;
    // The sides the server, the user or the driver name for a job that
    // names none; a queue that prints one side only prints one side all
    // the same (SidesShown).
    PrintJobOptions::Sides sides = PrintJobOptions::Sides::OneSided;
    // The sides a job may name on it (SidesOffered): those its driver has
    // its own choice for, all where it has no driver and prints as the job
    // says, or its driver could not be read.
    SidesOffered sidesOffered = {};
    // The drivers' options that carry the sides (a class: each member's
    // name for it, once); none where the driver has none, or could not be
    // read.
    std::vector<DriverSidesOption> sidesOptions = {};
    // Whether its driver (each member's driver, for a class) has A4 paper,
    // on which every sheet is drawn; true where there is no driver or it
    // could not be read (the paper is not known then, and is not refused).
    bool hasA4 = true;
    // The options its driver offers a job (none for a queue without a
    // driver); not known where they could not be read.
    std::optional<std::vector<DriverOption>> driverOptions = std::nullopt;
    // Each driver a job on it prints with (each member's, for a class), as
    // its own code judges the options that can change the sheet; none where
    // there is no driver or it could not be read.
    std::vector<MemberDriver> drivers = {};
    // Why the driver could not be read, or was read only in part or not in
    // time (empty: it was, or there is none), as the user reads it. Not
    // knowing the driver is no reason to drop a choice.
    std::string driverUnreadable;
    // There was no server to ask: nothing else here is known.
    bool noServer = false;
    // What the server says the queue is (never the user's own options, which
    // may say anything), known also where its driver could not be read: none
    // where it did not say.
    std::optional<ServerDescribes> describedAs = std::nullopt;
    // Whether the driver was read (a queue without one too): not where the
    // reading failed, the server has no such queue or there was no server.
    bool DriverRead() const { return driverUnreadable.empty() && state != State::Gone && !noServer; }
    // Whether the server describes the queue now as it did when `earlier`
    // was read, so that a reading made then belongs to it: it says the same
    // make and model and configuration time and, for a class, the same
    // members each with the same make and model and time (nothing of the
    // queue, its driver, defaults and members, changed since). Where either
    // says less, it is not known to be.
    bool SameQueueAs(const QueueDetails& earlier) const {
        return describedAs && describedAs->Whole() && describedAs == earlier.describedAs;
    }
    bool operator==(const QueueDetails&) const = default;
    // Whether a job that names these sides prints on them: those offered.
    bool PrintsOn(PrintJobOptions::Sides sides) const { return Offers(sidesOffered, sides); }
};

// The options of `chosen` the queue so described still takes: sides only
// where it offers them, a driver option only with a choice its
// driver offers. Where the details do not know, everything stays.
PrintJobOptions OptionsTheQueueTakes(const PrintJobOptions& chosen, const QueueDetails& details);

// A print command the program needs is not installed, so nothing reached
// the server; the message names the command.
class EPrintCommandMissing : public std::runtime_error {
public:
    explicit EPrintCommandMissing(const std::string& command);
};

// What the user reads when the server did not answer in time, when there is
// no server to ask, and when the driver's options could not be read.
inline constexpr const char* kServerNotAnswering = "印刷サーバーが応答しません";
inline constexpr const char* kNoServer = "印刷サーバーに接続できません";
inline constexpr const char* kOptionsUnreadable = "プリンタのドライバーの設定を読み取れませんでした";
// What the user reads where the driver could not be read, and why.
std::string DriverUnreadableText(const std::string& why);
// What the user reads of a queue whose driver has no A4 paper: the sheets
// are drawn on A4 and would come out cut on any other.
inline constexpr const char* kNoA4Paper = "A4 の用紙に印刷できません（ドライバーに A4 がありません）";

// What became of a job Submit sent.
struct SubmitOutcome {
    enum class Fate {
        Printing,        // the server took it and prints it
        Held,            // it took it and holds it (until a time, or until released)
        OnStoppedQueue,  // it took it for a queue that is stopped
        Unchecked,       // it took it, but did not say in time whether it prints it now or holds it
        Refused,         // it did not take it: `why` says why
        // `lp` did not send it within its limit, and names no job then; the
        // server, asked afterwards about the program's own job alone (the
        // cut-short-job question), has it whole for a queue that is stopped
        // (OnStoppedQueue), or:
        ReachedLate,      // has it whole, or printed it: printing again prints a second copy
        HeldLate,         // has it whole, and holds it
        DroppedLate,      // cancelled or aborted it: it does not print
        CancelledUnsent,  // had no document of it, and it was cancelled: it does not print
        MayPrint,         // could not say, or no longer lists it, or could not be asked: it may print
    };
    Fate fate = Fate::Printing;
    // Refused: the server's or lp's own words; MayPrint: what kept the run
    // from asking, where it is not the server (a program of its own
    // missing), as EPrintCommandMissing says it; empty otherwise.
    std::string why = {};
    // The job as the server lists it ("q-12"), where lp named it.
    std::string job = {};
    // Where the queue was found stopped: the jobs the server lists waiting
    // there, each held (Held) or waiting for the queue (OnStoppedQueue),
    // the run's earlier ones among them.
    std::vector<std::pair<std::string, Fate>> waiting = {};
    bool operator==(const SubmitOutcome&) const = default;
};

// The most the server takes of a job's name as it stands (IPP's limit); a
// longer name, or one with a control character, it lists as "Untitled": the
// name a job is sent under stays within it.
inline constexpr std::size_t kJobNameLimitBytes = 255;

// The server answered, but not with what was asked; the message says why.
class EPrintServerAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PrintServer {
public:
    virtual ~PrintServer() = default;
    // The queues the server offers; none when it does not answer in time.
    // Raises EPrintCommandMissing when the command that asks is missing.
    virtual std::optional<ServerQueues> Queues() = 0;
    // What the server says of the queue; none when it does not answer
    // (where there is no server at all, details that say so).
    virtual std::optional<QueueDetails> Details(const std::string& queue) = 0;
    // The options of the queue's driver that a job can carry as chosen (a
    // queue without a driver has none); none when the server does not answer.
    // Raises EPrintServerAnswer when they could not be read.
    virtual std::optional<std::vector<DriverOption>> DriverOptions(const std::string& queue) = 0;
    // Sends the PDF file to the queue as one job named `jobName`, and says
    // what became of it; raises EPrintCommandMissing when the command that
    // sends is missing.
    virtual SubmitOutcome Submit(const std::string& queue, const std::string& pdfFile, const std::string& jobName,
                               const PrintJobOptions& options) = 0;
};

// CUPS through its command-line clients (lpstat, lpoptions, lp), the
// driver reader (zumorin-driver-reader, which reads and judges the driver
// with CUPS's own library) and the cut-short-job question
// (zumorin-cut-short-job, which asks with it about a job lp was cut short
// on), all of which follow the user's and the system's CUPS settings.
class CupsPrintServer : public PrintServer {
public:
    // The driver reader it starts and the time it gives it: the program's
    // own reader (empty) within a question's limit (0), unless a test names
    // another reader or limit; and the time `lp` has to send a job
    // (kSubmitLimitMs unless a test names another); and the cut-short-job
    // question, the program that asks what became of a job `lp` was cut
    // short on (zumorin-cut-short-job), the program's own unless a test
    // names another.
    explicit CupsPrintServer(std::string driverReader = {}, int driverReaderLimitMs = 0, int submitLimitMs = 0,
                             std::string cutShortJob = {})
        : driverReader_(std::move(driverReader)), cutShortJob_(std::move(cutShortJob)),
          driverReaderLimitMs_(driverReaderLimitMs), submitLimitMs_(submitLimitMs) {}
    std::optional<ServerQueues> Queues() override;
    std::optional<QueueDetails> Details(const std::string& queue) override;
    std::optional<std::vector<DriverOption>> DriverOptions(const std::string& queue) override;
    SubmitOutcome Submit(const std::string& queue, const std::string& pdfFile, const std::string& jobName,
                         const PrintJobOptions& options) override;

private:
    // The driver as the reader reports it, and in `describedAs` what the
    // reader said first of the queue, also where it was stopped at its limit.
    std::optional<DriverReading> ReadDriver(const std::string& queue,
                                            std::optional<ServerDescribes>* describedAs = nullptr) const;
    std::string driverReader_, cutShortJob_;
    int driverReaderLimitMs_, submitLimitMs_;
};

// The `-o` argument of lp that carries a sendable option as chosen.
std::string LpOptionArgument(const std::string& keyword, const std::string& choice);

// The server in use; CUPS unless a test installed its own.
PrintServer& CurrentPrintServer();
// Installs `server` (not owned); nullptr restores CUPS.
void SetPrintServer(PrintServer* server);
