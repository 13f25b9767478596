#include "platform/print_server.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/print_client_runner.h"

namespace {

const char* SidesValue(PrintJobOptions::Sides sides) {
    switch (sides) {
    case PrintJobOptions::Sides::OneSided: return "one-sided";
    case PrintJobOptions::Sides::TwoSidedLongEdge: return "two-sided-long-edge";
    case PrintJobOptions::Sides::TwoSidedShortEdge: return "two-sided-short-edge";
    case PrintJobOptions::Sides::QueueDefault: break;
    }
    return nullptr;
}

PrintServer* installed = nullptr;

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether the words go on at `at` with a name (then "=", a blank or the
// end) after blanks, or end there.
bool NextWordAt(const std::string& text, std::size_t at) {
    if (at == text.size()) return true;
    if (!Blank(text[at])) return false;
    while (at < text.size() && Blank(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-' ||
                                 text[end] == '_' || text[end] == '.'))
        ++end;
    return end == text.size() || (end > at && (text[end] == '=' || Blank(text[end])));
}

// The words `lpoptions -p` gives for a destination: name=value pairs apart
// by blanks. lpoptions writes a value that holds a blank between single
// quotes as it stands, quotes and backslashes and all: its closing quote is
// the one that ends the words or is followed by the next name.
std::map<std::string, std::string> ParseOptionWords(const std::string& text) {
    std::map<std::string, std::string> words;
    std::size_t i = 0;
    const auto wordEnd = [&](std::size_t from) {
        while (from < text.size() && !Blank(text[from])) ++from;
        return from;
    };
    for (;;) {
        while (i < text.size() && Blank(text[i])) ++i;
        if (i >= text.size()) break;
        std::size_t end = i;
        while (end < text.size() && !Blank(text[end]) && text[end] != '=') ++end;
        const std::string name = text.substr(i, end - i);
        std::string value;
        i = end;
        if (i < text.size() && text[i] == '=') {
            ++i;
            std::size_t close = std::string::npos;
            if (i < text.size() && text[i] == '\'')
                for (std::size_t q = text.find('\'', i + 1); q != std::string::npos; q = text.find('\'', q + 1))
                    if (NextWordAt(text, q + 1)) {
                        close = q;
                        break;
                    }
            end = close != std::string::npos ? close : wordEnd(i);
            value = close != std::string::npos ? text.substr(i + 1, close - i - 1) : text.substr(i, end - i);
            i = close != std::string::npos ? close + 1 : end;
        }
        words[name] = value;
    }
    return words;
}

}  // namespace

std::string DriverUnreadableText(const std::string& why) { return std::string(kOptionsUnreadable) + "（" + why + "）"; }

std::string ServerQueues::QueueByDefault() const {
    if (std::find(names.begin(), names.end(), defaultQueue) != names.end()) return defaultQueue;
    return names.empty() ? std::string() : names.front();
}

PrintJobOptions::Sides SidesNamed(std::string_view word, PrintJobOptions::Sides otherwise) {
    if (word == "one-sided") return PrintJobOptions::Sides::OneSided;
    if (word == "two-sided-long-edge") return PrintJobOptions::Sides::TwoSidedLongEdge;
    if (word == "two-sided-short-edge") return PrintJobOptions::Sides::TwoSidedShortEdge;
    return otherwise;
}

bool Offers(const SidesOffered& offered, PrintJobOptions::Sides sides) {
    switch (sides) {
    case PrintJobOptions::Sides::OneSided: return offered.oneSided;
    case PrintJobOptions::Sides::TwoSidedLongEdge: return offered.longEdge;
    case PrintJobOptions::Sides::TwoSidedShortEdge: return offered.shortEdge;
    case PrintJobOptions::Sides::QueueDefault: break;
    }
    return true;
}

PrintJobOptions OptionsTheQueueTakes(const PrintJobOptions& chosen, const QueueDetails& details) {
    PrintJobOptions takes = chosen;
    if (!details.PrintsOn(chosen.sides)) takes.sides = PrintJobOptions::Sides::QueueDefault;
    if (!details.driverOptions) return takes;
    std::erase_if(takes.queueOptions, [&](const std::pair<std::string, std::string>& option) {
        const auto offered = std::find_if(details.driverOptions->begin(), details.driverOptions->end(),
                                          [&](const DriverOption& o) { return o.keyword == option.first; });
        return offered == details.driverOptions->end() ||
               std::none_of(offered->choices.begin(), offered->choices.end(),
                            [&](const DriverOption::Choice& c) { return c.keyword == option.second; });
    });
    return takes;
}

EPrintCommandMissing::EPrintCommandMissing(const std::string& command)
    : std::runtime_error("印刷コマンド " + command + " が見つかりません") {}

std::string LpOptionArgument(const std::string& keyword, const std::string& choice) {
    const bool plain = std::all_of(choice.begin(), choice.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
    if (plain) return keyword + "=" + choice;
    // lp reads a quoted value as it stands, a backslash keeping the next
    // character.
    std::string quoted = "\"";
    for (const char c : choice) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return keyword + "=" + quoted + "\"";
}

std::optional<ServerQueues> CupsPrintServer::Queues() {
    // -r says first whether a server answers at all: without one the
    // clients list no queues and end well.
    const ClientRun run = RunClient("lpstat", {"-r", "-d", "-e"}, kQueryLimitMs);
    if (!run.started) throw EPrintCommandMissing("lpstat");
    if (!run.answered) return std::nullopt;
    ServerQueues queues;
    if (run.exitCode != 0 || run.out.contains("scheduler is not running")) {
        queues.noServer = true;
        return queues;
    }
    const QString defaultIs = "system default destination: ";
    for (const QString& raw : run.out.split('\n', Qt::SkipEmptyParts)) {
        const QString line = raw.trimmed();
        if (line.startsWith(defaultIs)) queues.defaultQueue = line.mid(defaultIs.size()).toStdString();
        else if (!line.isEmpty() && !line.contains(' ')) queues.names.push_back(line.toStdString());
    }
    return queues;
}

namespace {
// `lpoptions -p` of the queue, by name; none where it did not answer.
std::optional<std::map<std::string, std::string>> DestinationWords(const std::string& queue) {
    const ClientRun run = RunClient("lpoptions", {"-p", QString::fromStdString(queue)}, kQueryLimitMs);
    if (!run.started) throw EPrintCommandMissing("lpoptions");
    if (!run.answered || run.exitCode != 0) return std::nullopt;
    return ParseOptionWords(run.out.toStdString());
}

// A helper program of ours (the driver reader, the cut-short-job
// question): the one a test named, else beside the program, else
// where the build put it. Nothing from the environment decides which
// program runs.
QString OwnProgram(const std::string& named, const char* name, const char* built) {
    if (!named.empty()) return QString::fromStdString(named);
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + "/" + name;
        if (QFileInfo(beside).isExecutable()) return beside;
    }
    return built;
}
}  // namespace

// The queue's driver as the reader reports it; none where it did not end
// in time waiting on the server. A reader stopped while it read a
// description it had whole says the driver is too slow to read; one that
// ended by a signal or with a failure (its own exit is 0 wherever it
// reports) has not read the driver, whatever it wrote.
std::optional<DriverReading> CupsPrintServer::ReadDriver(const std::string& queue,
                                                         std::optional<ServerDescribes>* describedAs) const {
    const QString reader = OwnProgram(driverReader_, "zumorin-driver-reader", ZM_DRIVER_READER);
    const ClientRun run = RunClient(reader, {QString::fromStdString(queue)},
                                    driverReaderLimitMs_ > 0 ? driverReaderLimitMs_ : kQueryLimitMs);
    if (!run.started) throw EPrintCommandMissing("zumorin-driver-reader");
    // What the server says the queue is stands whatever became of the driver.
    if (describedAs) *describedAs = DescribedInReport(run.out.toStdString());
    if (!run.ended && !ReaderWasParsing(run.out.toStdString())) return std::nullopt;
    if (run.answered && run.exitCode == 0) return ParseDriverReport(run.out.toStdString());
    DriverReading notRead;
    notRead.unreadable = run.ended ? kReaderEndedEarly : kDescriptionTooSlow;
    return notRead;
}

std::optional<QueueDetails> CupsPrintServer::Details(const std::string& queue) {
    const std::optional<std::map<std::string, std::string>> words = DestinationWords(queue);
    if (!words) return std::nullopt;
    const auto word = [&](const char* name) {
        const auto found = words->find(name);
        return found == words->end() ? std::string() : found->second;
    };
    QueueDetails details;
    const std::string state = word("printer-state");
    if (state.empty()) {
        // The client names nothing, ending well, for a queue the server does
        // not have, and where there is no server at all.
        const ClientRun scheduler = RunClient("lpstat", {"-r"}, kQueryLimitMs);
        if (!scheduler.answered) return std::nullopt;
        details.noServer = !scheduler.out.contains("scheduler is running");
        details.state = QueueDetails::State::Gone;
        return details;
    }
    details.state = state == "4"   ? QueueDetails::State::Printing
                    : state == "5" ? QueueDetails::State::Stopped
                                   : QueueDetails::State::Idle;
    details.acceptingJobs = word("printer-is-accepting-jobs") != "false";
    details.description = word("printer-info");
    details.location = word("printer-location");
    // The driver as CUPS reads it, with the user's and the queue's defaults
    // marked: the sides a job naming none prints on, and those it offers
    // with its installable parts as set. A queue without a
    // driver prints the sides the server names; a driver not read may print
    // on both sides, and its options are not known. A reader not installed
    // reads no driver: what the server said of the queue stands all the same.
    std::optional<DriverReading> driver;
    std::string notRead;
    try {
        driver = ReadDriver(queue, &details.describedAs);
        notRead = !driver ? kServerNotInTime : driver->unreadable ? driver->unreadable : "";
    } catch (const EPrintCommandMissing& e) {
        notRead = e.what();
    }
    if (!notRead.empty()) {
        details.driverUnreadable = DriverUnreadableText(notRead);
        details.sides = words->count("sides") ? SidesNamed(word("sides"), PrintJobOptions::Sides::OneSided)
                                              : PrintJobOptions::Sides::QueueDefault;
        return details;
    }
    details.driverOptions = driver->options;
    details.drivers = driver->drivers;
    details.sidesOptions = driver->sidesOptions;
    details.hasA4 = driver->hasA4;
    if (driver->noDriver) {
        details.sides = SidesNamed(word("sides"), PrintJobOptions::Sides::OneSided);
        return details;
    }
    details.sidesOffered = driver->sidesOffered;
    details.sides = SidesNamed(driver->sides);
    return details;
}

std::optional<std::vector<DriverOption>> CupsPrintServer::DriverOptions(const std::string& queue) {
    const std::optional<DriverReading> driver = ReadDriver(queue);
    if (!driver) return std::nullopt;
    if (driver->unreadable) throw EPrintServerAnswer(DriverUnreadableText(driver->unreadable));
    return driver->options;
}

namespace {
using Fate = SubmitOutcome::Fate;

// The printer a queue (or an instance of it, "q/bound") prints on.
QString PrinterOf(const std::string& queue) { return QString::fromStdString(queue).section('/', 0, 0); }

// The jobs not yet done on the printer, as `lpstat -l -o q -p q` lists
// them (every user's), each held or not, and whether the printer is
// stopped; none where the server did not answer in time.
struct JobsListed {
    std::vector<std::pair<std::string, Fate>> jobs;  // Held, else OnStoppedQueue
    bool stopped = false;
};
std::optional<JobsListed> JobsOnThePrinter(const QString& printer) {
    const ClientRun run = RunClient("lpstat", {"-l", "-o", printer, "-p", printer}, kJobCheckLimitMs);
    if (!run.answered || run.exitCode != 0) return std::nullopt;
    // Each job a line with its request id and lines under it, then the
    // printer's state with lines under it.
    JobsListed listed;
    bool inJob = false;
    for (const QString& line : run.out.split('\n')) {
        if (!line.startsWith('\t')) {
            listed.stopped = listed.stopped || line.startsWith("printer " + printer + " disabled");
            inJob = !line.startsWith("printer ") && !line.trimmed().isEmpty();
            if (inJob) listed.jobs.emplace_back(line.section(' ', 0, 0).toStdString(), Fate::OnStoppedQueue);
        } else if (inJob && line.trimmed().startsWith("Alerts:") &&
                   (line.contains("job-hold-until-specified") || line.contains("job-held"))) {
            listed.jobs.back().second = Fate::Held;
        }
    }
    return listed;
}

// The server took the job `lp` named: whether it prints it now. The
// queue may be stopped, or the server hold the job (a hold the user or the
// queue asks for by default); where the server does not say in time, the
// job is not known to print. On a stopped queue the outcome lists every
// job waiting there.
SubmitOutcome WhyTheJobWaits(const std::string& queue, const QString& lpSaid) {
    static const QRegularExpression requestId(R"(request id is (\S+))");
    const QRegularExpressionMatch named = requestId.match(lpSaid);
    if (!named.hasMatch()) return {Fate::Printing};
    SubmitOutcome outcome{Fate::Unchecked};
    outcome.job = named.captured(1).toStdString();
    const std::optional<JobsListed> listed = JobsOnThePrinter(PrinterOf(queue));
    if (!listed) return outcome;
    const auto ours = std::find_if(listed->jobs.begin(), listed->jobs.end(),
                                   [&](const auto& job) { return job.first == outcome.job; });
    outcome.fate = Fate::Printing;
    if (ours != listed->jobs.end() && (ours->second == Fate::Held || listed->stopped)) outcome.fate = ours->second;
    if (listed->stopped) outcome.waiting = listed->jobs;
    return outcome;
}

// What became of the job `lp` was cut short on, the one the server lists
// under the uuid the program gave it, as the cut-short-job question finds
// it (an empty one cancelled). The server may be stalled too: the question
// has a question's limit. Where it gets no answer, or the server no longer
// lists the job (it keeps no record of a job once printed), the job may
// print; so it may where the question is missing, which is named as a
// missing driver reader is.
SubmitOutcome WhatBecameOfTheJob(const QString& cutShortJob, const std::string& queue, const QString& uuid) {
    const ClientRun run = RunClient(cutShortJob, {PrinterOf(queue), uuid}, kQueryLimitMs);
    if (!run.started) return {Fate::MayPrint, EPrintCommandMissing("zumorin-cut-short-job").what()};
    // A record is written whole as soon as it is known: the job's, said
    // also by a question stopped at its limit, tells what was done to it.
    static const std::map<QString, Fate> fates = {
        {"printing", Fate::ReachedLate}, {"printed", Fate::ReachedLate}, {"stopped", Fate::OnStoppedQueue},
        {"held", Fate::HeldLate},        {"dropped", Fate::DroppedLate}, {"cancelled", Fate::CancelledUnsent},
        {"unsure", Fate::MayPrint}};
    for (const QString& line : run.out.split('\n')) {
        const QStringList fields = line.split('\t');
        const auto fate = fields.size() == 3 && fields[0] == "job" ? fates.find(fields[2]) : fates.end();
        if (fate != fates.end()) return {fate->second};
    }
    return {Fate::MayPrint};
}

// A uuid of the job's own, which the server keeps as given, so that the
// program can tell its job from every other before lp names it.
QString NewJobUuid() { return "urn:uuid:" + QUuid::createUuid().toString(QUuid::WithoutBraces); }
}  // namespace

SubmitOutcome CupsPrintServer::Submit(const std::string& queue, const std::string& pdfFile,
                                      const std::string& jobName, const PrintJobOptions& options) {
    // The sheets are drawn on A4 at full size, one a page, each page in
    // its own orientation: the job names every option that lays them out,
    // and a default of the user's or the queue's goes where the job names
    // the option.
    QStringList args = {"-d", QString::fromStdString(queue), "-t", QString::fromStdString(jobName),
                        "-n", QString::number(options.copies)};
    std::vector<std::pair<std::string, std::string>> named = CollationOptions(options.collate);
    for (const auto& option : SheetLayoutOptions(options.landscape)) named.push_back(option);
    // Sides go as the driver's own option that carries them too (Duplex or
    // another name), so that a default of the user's under that name does
    // not print otherwise; where none are chosen, those the set-up shows.
    const PrintJobOptions::Sides sides =
        options.sides != PrintJobOptions::Sides::QueueDefault ? options.sides : options.queueSides;
    if (const char* value = SidesValue(sides)) {
        named.emplace_back("sides", value);
        // Members of a class that name a choice alike under one option
        // name it once.
        for (const DriverSidesOption& driver : options.sidesOptions)
            // (one side 0, the long edge 1, the short edge 2, as the sides are ordered)
            for (const auto& choice : driver.Named(int(sides) - int(PrintJobOptions::Sides::OneSided)))
                if (std::find(named.begin(), named.end(), choice) == named.end()) named.push_back(choice);
    }
    for (const auto& [name, value] : named) args << "-o" << QString::fromStdString(name + "=" + value);
    const auto carriesSides = [&](const std::string& key) {
        return std::any_of(options.sidesOptions.begin(), options.sidesOptions.end(),
                           [&](const DriverSidesOption& driver) { return CarriesTheSides(driver, key); });
    };
    for (const auto& [key, value] : options.queueOptions)
        if (SendableOption(key) && SendableChoice(value) && !carriesSides(key))
            args << "-o" << QString::fromStdString(LpOptionArgument(key, value));
    const QString uuid = NewJobUuid();
    args << "-o" << "job-uuid=" + uuid << "--" << QString::fromStdString(pdfFile);
    const ClientRun run = RunClient("lp", args, submitLimitMs_ > 0 ? submitLimitMs_ : kSubmitLimitMs);
    if (!run.started) throw EPrintCommandMissing("lp");
    // lp names the job only at its end: one cut short may have left it on
    // the server, whole or empty.
    if (!run.answered) {
        SubmitOutcome outcome =
            WhatBecameOfTheJob(OwnProgram(cutShortJob_, "zumorin-cut-short-job", ZM_CUT_SHORT_JOB), queue, uuid);
        // The run's earlier jobs may wait on the stopped queue too.
        if (outcome.fate == Fate::OnStoppedQueue)
            if (const std::optional<JobsListed> listed = JobsOnThePrinter(PrinterOf(queue)); listed && listed->stopped)
                outcome.waiting = listed->jobs;
        return outcome;
    }
    if (run.exitCode != 0)
        return {Fate::Refused, run.err.isEmpty() ? "印刷サーバーがジョブを拒否しました" : run.err.toStdString()};
    return WhyTheJobWaits(queue, run.out);
}

PrintServer& CurrentPrintServer() {
    static CupsPrintServer cups;
    return installed ? *installed : cups;
}

void SetPrintServer(PrintServer* server) { installed = server; }
