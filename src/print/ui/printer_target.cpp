#include "print/ui/printer_target.h"

#include <QFile>
#include <QPrinter>

#include <algorithm>

#include "platform/print_server.h"

EPrintJobRefused::EPrintJobRefused(const std::string& reason)
    : std::runtime_error("プリンターが印刷ジョブを受け付けませんでした\n" + reason) {}

namespace {
// The copies, collation and sides chosen in the printer set-up; the job's
// file holds one copy and the queue makes the rest.
PrintJobOptions JobOptions(const QPrinter& printer) {
    PrintJobOptions options;
    options.copies = printer.copyCount();
    options.collate = printer.collateCopies();
    switch (printer.duplex()) {
    case QPrinter::DuplexNone: options.sides = PrintJobOptions::Sides::OneSided; break;
    case QPrinter::DuplexLongSide: options.sides = PrintJobOptions::Sides::TwoSidedLongEdge; break;
    case QPrinter::DuplexShortSide: options.sides = PrintJobOptions::Sides::TwoSidedShortEdge; break;
    case QPrinter::DuplexAuto: options.sides = PrintJobOptions::Sides::QueueDefault; break;
    }
    return options;
}
}  // namespace

PrinterTarget::PrinterTarget(QPrinter& printer) : printer_(printer), pdf_({}, printer.resolution()) {}

PrinterTarget::~PrinterTarget() = default;

bool PrinterTarget::ToPdf() const { return printer_.outputFormat() == QPrinter::PdfFormat; }

void PrinterTarget::BeginRun(int jobs) {
    inRun_ = true;
    runToPdf_ = ToPdf();
    queues_.reset();
    pdf_.BeginRun(jobs);
}

void PrinterTarget::EndRun() {
    inRun_ = false;
    queues_.reset();
    pdf_.EndRun();
}

std::vector<std::string> PrinterTarget::RunFiles() const {
    return runToPdf_ ? pdf_.RunFiles() : std::vector<std::string>{};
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

void PrinterTarget::EndJob() {
    pdf_.EndJob();
    if (ToPdf()) return;
    const std::string& file = pdf_.JobFile();
    const std::string refused =
        CurrentPrintServer().Submit(printer_.printerName().toStdString(), file, jobName_, JobOptions(printer_));
    QFile::remove(QString::fromStdString(file));
    if (!refused.empty()) throw EPrintJobRefused(refused);
}
