#include "print/ui/printer_target.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "platform/gui/qt_dialogs.h"

namespace {
bool KnownToCups(const QString& name) { return !name.isEmpty() && InstalledPrinters().contains(name); }
}  // namespace

bool PrinterReady(QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return !printer.outputFileName().isEmpty();
    if (KnownToCups(printer.printerName())) return true;
    printer.setPrinterName(printer.printerName());
    return KnownToCups(printer.printerName());
}

PrinterTarget::~PrinterTarget() {
    if (painter_.isActive()) AbortJob();
    EndRun();
}

bool PrinterTarget::ToPdf() const { return printer_.outputFormat() == QPrinter::PdfFormat; }

void PrinterTarget::BeginRun(int jobs) {
    chosenFile_ = printer_.outputFileName();
    names_.BeginRun(jobs);
}

void PrinterTarget::EndRun() {
    if (chosenFile_) printer_.setOutputFileName(*chosenFile_);
    chosenFile_.reset();
    names_.EndRun();
}

QPainter& PrinterTarget::BeginJob(PageOrientation orientation) {
    if (!PrinterReady(printer_)) throw EPrinterNotReady();
    printer_.setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    printer_.setPageSize(QPageSize(QPageSize::A4));
    if (ToPdf()) {
        printer_.setPageMargins(QMarginsF(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints),
                                QPageLayout::Point);
        const QString chosen = chosenFile_.value_or(printer_.outputFileName());
        printer_.setOutputFileName(
            QString::fromStdString(names_.Next(chosen.toStdString())));
    }
    if (!painter_.begin(&printer_)) throw EPrinterNotReady();
    return painter_;
}

int PrinterTarget::PageWidth() const { return printer_.width(); }
int PrinterTarget::PageHeight() const { return printer_.height(); }

void PrinterTarget::NewPage() { printer_.newPage(); }

void PrinterTarget::EndJob() { painter_.end(); }

void PrinterTarget::AbortJob() {
    printer_.abort();
    painter_.end();
    if (ToPdf()) QFile::remove(printer_.outputFileName());
}
