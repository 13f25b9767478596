#include "print/ui/printer_target.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "platform/sheet_keeping.h"

EPrintJobRefused::EPrintJobRefused(const std::string& reason)
    : std::runtime_error("プリンターが印刷ジョブを受け付けませんでした\n" + reason) {}

EPrintJobUnanswered::EPrintJobUnanswered(const std::string& jobName, const char* becameOf, const std::string& why)
    : std::runtime_error("ジョブ " + jobName + " は" + becameOf + "\n" + why) {}

EPrinterUnavailable::EPrinterUnavailable(const std::string& why)
    : why_(why), message_(std::string(kPrinterNotReady) + "\n" + why) {}

ETempFolderNotWritable::ETempFolderNotWritable(const std::string& folder, const std::string& reason)
    : std::runtime_error("一時フォルダー " + folder + " に印刷用のファイルを書き込めません。\n" + reason) {}

namespace {

// The folder the spool files of jobs for a queue are made in.
[[noreturn]] void ThrowTempFolderNotWritable(const EFileNotWritable& e) {
    throw ETempFolderNotWritable(QDir::toNativeSeparators(QDir::tempPath()).toStdString(), e.reason());
}

// What a run says of a job `lp` was cut short on, by what the server said
// of it afterwards: whether it prints, and what to do.
struct CutShortJob {
    SubmitOutcome::Fate fate;
    const char* becameOf;
    const char* why;
};
constexpr CutShortJob kCutShortJobs[] = {
    {SubmitOutcome::Fate::ReachedLate, "印刷サーバーに届いています",
     "印刷サーバーが時間内に応答しませんでした：同じシートを印刷し直すと、もう一部印刷されます"},
    {SubmitOutcome::Fate::HeldLate, "印刷サーバーに届き、保留されています",
     "印刷サーバーが時間内に応答しませんでした：保留を解除するまで印刷されません"},
    {SubmitOutcome::Fate::DroppedLate, "印刷されませんでした",
     "印刷サーバーが時間内に応答しませんでした：ジョブは印刷サーバーで取り消されたか中止されました"},
    {SubmitOutcome::Fate::CancelledUnsent, "印刷されませんでした",
     "印刷サーバーが時間内に応答しないため、印刷データの届いていないジョブを印刷サーバーから取り消しました"},
    {SubmitOutcome::Fate::MayPrint, "印刷されるかもしれません",
     "印刷サーバーが時間内に応答せず、ジョブが届いたか確かめられませんでした：印刷し直す前にプリンターを確かめてください"},
};

// Where a job the server said this of is, whether `lp` answered in time or
// the server was asked afterwards.
JobSent JobSentAs(SubmitOutcome::Fate fate) {
    using Fate = SubmitOutcome::Fate;
    switch (fate) {
    case Fate::Printing:
    case Fate::ReachedLate: return JobSent::Printing;
    case Fate::Held:
    case Fate::HeldLate: return JobSent::Held;
    case Fate::OnStoppedQueue: return JobSent::WaitsForPrinter;
    case Fate::Unchecked: return JobSent::Unchecked;
    case Fate::Refused:
    case Fate::DroppedLate:
    case Fate::CancelledUnsent:
    case Fate::MayPrint: break;
    }
    return JobSent::No;
}

constexpr const char* kStopped = "停止しています";

// What a run says of the jobs that reached the server where it did not say
// in time whether it prints them now or they wait (held, or for a stopped
// queue).
constexpr const char* kUncheckedJobs =
    "印刷サーバーに次のジョブが届いています（印刷サーバーが時間内に応答しないため、すぐに印刷されるか、"
    "保留やプリンターの停止で待っているかは確かめられませんでした）：";

// The queue a run prints on is not ready, named with why.
[[noreturn]] void ThrowQueueUnavailable(const std::string& queue, const std::string& why) {
    throw EPrinterUnavailable("プリンター " + queue + " は" + why);
}

}  // namespace

PrinterTarget::PrinterTarget(Printer& printer, UntakenChoices untaken)
    : printer_(printer), dropFrom_(untaken == UntakenChoices::DroppedFromPrinter ? &printer : nullptr),
      pdf_({}, kPrinterDpi) {}

PrinterTarget::~PrinterTarget() = default;

bool PrinterTarget::ToPdf() const { return printer_.toPdf; }

void PrinterTarget::BeginRun(int jobs) {
    inRun_ = true;
    runToPdf_ = ToPdf();
    queue_.reset();
    sent_.clear();
    notes_.clear();
    pdf_.BeginRun(jobs);
}

void PrinterTarget::EndRun() {
    inRun_ = false;
    queue_.reset();
    pdf_.EndRun();
}

std::vector<std::string> PrinterTarget::RunFiles() const {
    return runToPdf_ ? pdf_.RunFiles() : std::vector<std::string>{};
}

std::vector<std::string> PrinterTarget::FilesToWrite(int jobs) const {
    return ToPdf() ? RunFileNames(printer_.pdfFile, jobs) : std::vector<std::string>{};
}

bool PrinterTarget::MakeReady() {
    if (ToPdf()) {
        if (printer_.pdfFile.empty()) throw EPrinterNotReady();
        return true;
    }
    if (queue_ && inRun_) return true;
    queue_.reset();
    const std::optional<ServerQueues> queues = CurrentPrintServer().Queues();
    if (!queues) throw EPrinterUnavailable(kServerNotAnswering);
    if (queues->noServer) throw EPrinterUnavailable(kNoServer);
    // The server's default queue is the one it names now.
    const std::string queue = printer_.queue.empty() ? queues->QueueByDefault() : printer_.queue;
    if (queue.empty()) throw EPrinterUnavailable("印刷サーバーにプリンターがありません");
    constexpr const char* kGone = "サーバーにありません";
    if (std::find(queues->names.begin(), queues->names.end(), queue) == queues->names.end())
        ThrowQueueUnavailable(queue, kGone);
    // A stopped queue would hold the jobs without a word until someone
    // starts it again. Where its state cannot be asked, the job goes, as on
    // a queue whose driver was not read, and the run names the client
    // missing as the cause, not the server.
    std::optional<QueueDetails> details;
    bool said = false;
    try {
        details = CurrentPrintServer().Details(queue);
        said = details.has_value();
    } catch (const EPrintCommandMissing& e) {
        // Nothing is known of the queue then, not even what it is.
        details.emplace();
        details->sides = PrintJobOptions::Sides::QueueDefault;
        details->driverUnreadable = DriverUnreadableText(e.what());
    }
    if (details && details->state == QueueDetails::State::Stopped) ThrowQueueUnavailable(queue, kStopped);
    if (details && details->state == QueueDetails::State::Gone) ThrowQueueUnavailable(queue, kGone);
    // The sheets are drawn on A4; on other paper they would come out cut.
    if (details && !details->hasA4) ThrowQueueUnavailable(queue, kNoA4Paper);
    queue_ = queue;
    queueDetails_ = details;
    return said;
}

QPainter& PrinterTarget::BeginJob(PageOrientation orientation) {
    lastJob_ = JobSent::No;
    MakeReady();
    landscape_ = orientation == PageOrientation::Landscape;
    if (ToPdf()) {
        pdf_.SetFileName(printer_.pdfFile);
        return pdf_.BeginJob(orientation);
    }
    // A folder taken away meanwhile (a clean-up of the temporary folder) is
    // made again.
    if (!spool_ || !spool_->isValid() || !QFileInfo(spool_->path()).isDir())
        spool_ = std::make_unique<QTemporaryDir>();
    if (!spool_->isValid()) throw EPrinterNotReady();
    pdf_.SetFileName(spool_->filePath("job.pdf").toStdString());
    try {
        return pdf_.BeginJob(orientation);
    } catch (const EFileNotWritable& e) {
        ThrowTempFolderNotWritable(e);
    }
}

void PrinterTarget::EndJob() {
    if (ToPdf()) {
        pdf_.EndJob();
        return;
    }
    // The job's file goes whether the server took it or not.
    const struct Spooled {
        QString file;
        ~Spooled() { QFile::remove(file); }
    } spooled{QString::fromStdString(pdf_.JobFile())};
    try {
        pdf_.EndJob();
    } catch (const EFileNotWritable& e) {
        ThrowTempFolderNotWritable(e);
    }
    const SubmitOutcome outcome =
        CurrentPrintServer().Submit(*queue_, spooled.file.toStdString(), jobName_, NextJobOptions());
    lastJob_ = JobSentAs(outcome.fate);
    if (lastJob_ != JobSent::No) sent_.push_back({jobName_, outcome.job, lastJob_});
    using Fate = SubmitOutcome::Fate;
    if (outcome.fate != Fate::Printing && outcome.fate != Fate::Held && outcome.fate != Fate::Unchecked)
        NameWhyNotPrinted(outcome);
}

PrintJobOptions PrinterTarget::NextJobOptions() {
    // A choice the queue no longer takes is not sent; the run says so once,
    // and the printer it was given to drop from drops it for good.
    Printer copy;
    Printer& printer = dropFrom_ ? *dropFrom_ : (copy = printer_);
    if (queueDetails_) {
        // The run's own reading is the newest: a later run that cannot read
        // the driver goes by it.
        printer.RememberReading(*queue_, *queueDetails_);
        const std::vector<std::string> dropped = printer.DropWhatTheQueueNoLongerTakes(*queue_, *queueDetails_);
        if (!dropped.empty()) SayOnce(DroppedChoicesText(*queue_, dropped));
    }
    PrintJobOptions options = printer.JobOptions(queueDetails_ ? &*queueDetails_ : nullptr, *queue_);
    options.landscape = landscape_;
    // An option no choice of which prints the sheet as drawn goes as the
    // queue holds it, and so do all of a driver no reading judged: the run
    // says so as the set-up does. A run that could not read the driver says
    // so too where an earlier reading stood in: the queue may have changed
    // since.
    if (!options.unkept.empty()) SayOnce(UnkeptOptionsText(*queue_, options.unkept));
    if (!options.driverNotRead.empty())
        SayOnce(DriverNotReadText(*queue_, options.driverNotRead, options.earlierReadingStoodIn));
    return options;
}

void PrinterTarget::SayOnce(const std::string& note) {
    if (std::find(notes_.begin(), notes_.end(), note) == notes_.end()) notes_.push_back(note);
}

void PrinterTarget::NameWhyNotPrinted(const SubmitOutcome& outcome) {
    // A server that answered too late for `lp` is not asked again: the run
    // says whether the job prints, and what kept it from asking where that
    // was not the server (a program of its own missing).
    for (const CutShortJob& job : kCutShortJobs)
        if (outcome.fate == job.fate)
            throw EPrintJobUnanswered(jobName_, job.becameOf,
                                      outcome.why.empty() ? std::string(job.why) : job.why + ("\n" + outcome.why));
    // The queue gone or stopped, or the server gone, are named as before a
    // run.
    const std::string queue = *queue_;
    queue_.reset();
    if (outcome.fate != SubmitOutcome::Fate::OnStoppedQueue) {
        MakeReady();
        throw EPrintJobRefused(outcome.why);
    }
    // A job on a stopped queue waits there, said alike whether lp answered
    // in time or the server was asked afterwards. The queue is taken as
    // started again, and the job as printing, only where the server, asked
    // again, says so in time: not where it answers late or not at all.
    bool startedAgain = false;
    try {
        startedAgain = MakeReady();
    } catch (const EPrinterUnavailable&) {
    }
    if (startedAgain) {
        lastJob_ = sent_.back().sent = JobSent::Printing;
        return;
    }
    // So do the run's earlier jobs the server lists waiting there, or held.
    for (const auto& [id, fate] : outcome.waiting)
        for (SentJob& job : sent_)
            if (!id.empty() && job.id == id) job.sent = JobSentAs(fate);
    ThrowQueueUnavailable(queue, std::string(kStopped) + "\nジョブ " + jobName_ + " はプリンターの再開を待っています");
}

std::vector<JobSent> PrinterTarget::SentJobs() const {
    std::vector<JobSent> sent;
    for (const SentJob& job : sent_) sent.push_back(job.sent);
    return sent;
}

std::string PrinterTarget::RunNote() const {
    std::string note;
    // The jobs held, then those the server did not say in time whether it
    // prints now: each a list under its heading.
    const auto list = [&](JobSent sent, const char* heading) {
        std::string jobs;
        for (const SentJob& job : sent_)
            if (job.sent == sent) jobs += "\n　" + job.name;
        if (!jobs.empty()) note += (note.empty() ? "" : "\n\n") + std::string(heading) + jobs;
    };
    list(JobSent::Held, "印刷サーバーが次のジョブを保留しています（保留を解除するまで印刷されません）：");
    list(JobSent::Unchecked, kUncheckedJobs);
    for (const std::string& text : notes_) note += (note.empty() ? "" : "\n\n") + text;
    return note;
}
