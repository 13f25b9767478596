#include "print/ui/printer_target.h"

#include <QFile>

#include <algorithm>

#include "platform/gui/qt_dialogs.h"

EPrintJobRefused::EPrintJobRefused(const std::string& reason)
    : std::runtime_error("プリンターが印刷ジョブを受け付けませんでした\n" + reason) {}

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

void PrinterTarget::EndJob() {
    pdf_.EndJob();
    if (ToPdf()) return;
    // The job's file goes whether the server took it or not.
    const struct Spooled {
        QString file;
        ~Spooled() { QFile::remove(file); }
    } spooled{QString::fromStdString(pdf_.JobFile())};
    const std::string refused = CurrentPrintServer().Submit(printer_.printerName().toStdString(),
                                                            spooled.file.toStdString(), jobName_,
                                                            ChosenJobOptions(printer_));
    if (!refused.empty()) throw EPrintJobRefused(refused);
}
