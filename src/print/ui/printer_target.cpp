#include "print/ui/printer_target.h"

#include <QFile>
#include <QPrinterInfo>

#include <algorithm>

EPrintJobRefused::EPrintJobRefused(const std::string& reason)
    : std::runtime_error("プリンターが印刷ジョブを受け付けませんでした\n" + reason) {}

namespace {
// The sides of the printer's jobs where the printer set-up chose other sides
// than the queue's default as the toolkit reports it, else none: the toolkit
// reports one-sided for a queue without a driver description whatever sides
// the queue gives its jobs, and those stay unless others were chosen.
PrintJobOptions::Sides ChosenSides(QPrinter::DuplexMode sides, QPrinter::DuplexMode queueDefault) {
    if (sides == queueDefault) return PrintJobOptions::Sides::QueueDefault;
    switch (sides) {
    case QPrinter::DuplexNone: return PrintJobOptions::Sides::OneSided;
    case QPrinter::DuplexLongSide: return PrintJobOptions::Sides::TwoSidedLongEdge;
    case QPrinter::DuplexShortSide: return PrintJobOptions::Sides::TwoSidedShortEdge;
    case QPrinter::DuplexAuto: break;
    }
    return PrintJobOptions::Sides::QueueDefault;
}
}  // namespace

PrinterTarget::PrinterTarget(QPrinter& printer) : printer_(printer), pdf_({}, printer.resolution()) {}

PrinterTarget::~PrinterTarget() = default;

bool PrinterTarget::ToPdf() const { return printer_.outputFormat() == QPrinter::PdfFormat; }

void PrinterTarget::BeginRun(int jobs) {
    inRun_ = true;
    runToPdf_ = ToPdf();
    queues_.reset();
    queueSides_.reset();
    pdf_.BeginRun(jobs);
}

void PrinterTarget::EndRun() {
    inRun_ = false;
    queues_.reset();
    queueSides_.reset();
    pdf_.EndRun();
}

std::vector<std::string> PrinterTarget::RunFiles() const {
    return runToPdf_ ? pdf_.RunFiles() : std::vector<std::string>{};
}

std::vector<std::string> PrinterTarget::FilesToWrite(int jobs) const {
    return ToPdf() ? RunFileNames(printer_.outputFileName().toStdString(), jobs) : std::vector<std::string>{};
}

bool PrinterTarget::Ready() {
    if (ToPdf()) return !printer_.outputFileName().isEmpty();
    if (!queues_ || !inRun_) queues_ = CurrentPrintServer().Queues();
    const std::optional<std::vector<std::string>>& queues = *queues_;
    const std::string queue = printer_.printerName().toStdString();
    return queues && !queue.empty() && std::find(queues->begin(), queues->end(), queue) != queues->end();
}

QPainter& PrinterTarget::BeginJob(PageOrientation orientation) {
    if (!Ready()) throw EPrinterNotReady();
    if (ToPdf()) {
        pdf_.SetFileName(printer_.outputFileName().toStdString());
    } else {
        if (!spool_ || !spool_->isValid()) spool_ = std::make_unique<QTemporaryDir>();
        if (!spool_->isValid()) throw EPrinterNotReady();
        pdf_.SetFileName(spool_->filePath("job.pdf").toStdString());
    }
    return pdf_.BeginJob(orientation);
}

// The copies, collation and sides chosen in the printer set-up; the job's
// file holds one copy and the queue makes the rest.
PrintJobOptions PrinterTarget::JobOptions() {
    PrintJobOptions options;
    options.copies = printer_.copyCount();
    options.collate = printer_.collateCopies();
    if (!queueSides_ || !inRun_) queueSides_ = QPrinterInfo(printer_).defaultDuplexMode();
    options.sides = ChosenSides(printer_.duplex(), *queueSides_);
    return options;
}

void PrinterTarget::EndJob() {
    pdf_.EndJob();
    if (ToPdf()) return;
    // The job's file goes whether the server took it or not.
    const struct Spooled {
        QString file;
        ~Spooled() { QFile::remove(file); }
    } spooled{QString::fromStdString(pdf_.JobFile())};
    const std::string refused = CurrentPrintServer().Submit(printer_.printerName().toStdString(),
                                                            spooled.file.toStdString(), jobName_, JobOptions());
    if (!refused.empty()) throw EPrintJobRefused(refused);
}
