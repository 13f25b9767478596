#pragma once
// Print jobs on the program's current printer: a CUPS queue, or a PDF file
// when one was chosen in the printer set-up. Every job is drawn into a PDF
// file; a job for a queue goes to the print server when it is complete.
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/print_server.h"
#include "platform/printer.h"
#include "print/print_target.h"

// The server did not take a complete job (a queue that rejects jobs, a server
// that stopped answering). The print run ends and the user sees why.
class EPrintJobRefused : public std::runtime_error {
public:
    explicit EPrintJobRefused(const std::string& reason);
};

// `lp` was cut short on the job, and the server, asked afterwards about the
// program's own job, has it whole or held, cancelled or aborted it, had it
// empty (cancelled then), or could not say: the run ends, saying whether the
// job prints, so that a designer does not print it twice, nor take it for
// printed.
class EPrintJobUnanswered : public std::runtime_error {
public:
    EPrintJobUnanswered(const std::string& jobName, const char* becameOf, const std::string& why);
};

// The printer is not ready for a reason the designer can act on (a server
// that does not answer, a stopped queue); the message says it too.
class EPrinterUnavailable : public EPrinterNotReady {
public:
    explicit EPrinterUnavailable(const std::string& why);
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& why() const { return why_; }

private:
    std::string why_, message_;
};

// A job for a queue could not be drawn into its file in the temporary
// folder (a full disk): the message names the folder, where the designer can
// make room, and the cause.
class ETempFolderNotWritable : public std::runtime_error {
public:
    ETempFolderNotWritable(const std::string& folder, const std::string& reason);
};

// What a run does with a choice it finds its queue no longer takes: it is
// never sent, and either dropped from the printer too, so that it stays
// dropped, or left on the printer, which the run does not change.
enum class UntakenChoices { DroppedFromPrinter, KeptOnPrinter };

class PrinterTarget : public PrintTarget {
public:
    explicit PrinterTarget(Printer& printer, UntakenChoices untaken = UntakenChoices::DroppedFromPrinter);
    ~PrinterTarget() override;
    // A run asks the print server for its queues once. A run of several jobs
    // to a PDF file writes one numbered file per job.
    void BeginRun(int jobs) override;
    void EndRun() override;
    std::vector<std::string> RunFiles() const override;
    std::vector<std::string> FilesToWrite(int jobs) const override;
    void NameNextJob(const std::string& name) override { jobName_ = name; }
    JobSent LastJob() const override { return lastJob_; }
    std::vector<JobSent> SentJobs() const override;
    QPainter& BeginJob(PageOrientation orientation) override;
    int PageWidth() const override { return pdf_.PageWidth(); }
    int PageHeight() const override { return pdf_.PageHeight(); }
    void NewPage() override { pdf_.NewPage(); }
    void EndJob() override;
    void AbortJob() override { pdf_.AbortJob(); }
    // The jobs of the run the server holds, those it did not say in time
    // whether it prints now, the choices it dropped, and the driver's
    // options no choice of which prints the sheet as drawn.
    std::string RunNote() const override;

private:
    bool ToPdf() const;
    // A PDF file is chosen, or the server (asked once a run) has the queue
    // and it is not stopped; raises why not. Says whether the server said
    // in time what the queue is now (not where its details came late, or
    // the client that asks them is missing).
    bool MakeReady();
    // A job the server did not take, took for a stopped queue, or that lp
    // was cut short on: raises why, as before the run where the queue or the
    // server says so, or what became of the job; on a stopped queue, with
    // every job of the run the server lists waiting there marked so.
    void NameWhyNotPrinted(const SubmitOutcome& outcome);
    // What goes with the next job: the choices its queue takes (the others
    // dropped and noted), the sides the set-up shows where none are chosen,
    // the sheet's orientation.
    PrintJobOptions NextJobOptions();
    // The run's note says this once, however many jobs find it so.
    void SayOnce(const std::string& note);
    const Printer& printer_;
    Printer* dropFrom_ = nullptr;  // the printer dropped choices go from (UntakenChoices::DroppedFromPrinter)
    bool landscape_ = false;  // the open job's orientation
    // A job of the run that reached the server: its name, its id there
    // (where lp named it) and what became of it, as the run knows it now.
    struct SentJob {
        std::string name, id;
        JobSent sent;
    };
    std::vector<SentJob> sent_;
    std::vector<std::string> notes_;  // what the run says of its queue's choices and driver, each once
    PdfFileTarget pdf_;
    bool inRun_ = false, runToPdf_ = false;
    std::optional<std::string> queue_;  // the queue of the run's jobs, once the server named it
    std::optional<QueueDetails> queueDetails_;  // what the server said of it then
    std::string jobName_;
    JobSent lastJob_ = JobSent::No;
    std::unique_ptr<QTemporaryDir> spool_;  // the PDF files of jobs for a queue
};
