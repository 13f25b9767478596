#include "platform/gui/qt_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/print_server.h"

namespace {
std::optional<std::string> Chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

QPrinter* printer = nullptr;
void DeletePrinter() {
    delete printer;
    printer = nullptr;
}

// What printing uses of the current printer: PDF output to its file, or the
// CUPS queue of its name with the copies, collation and sides of its jobs.
void TakeChoice(const QPrinter& from, QPrinter& to) {
    if (from.outputFormat() == QPrinter::PdfFormat) {
        to.setOutputFileName(from.outputFileName());  // an empty name would choose a queue
        to.setOutputFormat(QPrinter::PdfFormat);
    } else {
        to.setOutputFileName({});
        to.setOutputFormat(QPrinter::NativeFormat);
        to.setPrinterName(from.printerName());
    }
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setDuplex(from.duplex());
}
}  // namespace

QStringList InstalledPrinters() {
    QStringList names;
    try {
        for (const std::string& queue : CurrentPrintServer().Queues().value_or(std::vector<std::string>{}))
            names.push_back(QString::fromStdString(queue));
    } catch (const EPrintCommandMissing&) {
        // No command to ask with: printing says so when it needs the server.
    }
    return names;
}

void SetUpCurrentPrinter() {
    if (InstalledPrinters().isEmpty()) CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
}

QPrinter& CurrentPrinter() {
    if (!printer) {
        printer = new QPrinter(QPrinter::HighResolution);
        printer->setResolution(600);
        printer->setPageSize(QPageSize(QPageSize::A4));
        // Printing needs the application object; so does the printer's end.
        qAddPostRoutine(DeletePrinter);
    }
    return *printer;
}

std::optional<std::string> QtDialogs::OpenFileName(const std::string& filter) {
    return Chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
                                               QString::fromStdString(filter)));
}

// No extension is added to a name typed without one.
std::optional<std::string> QtDialogs::SaveFileName(const std::string& filter,
                                                   const std::string& proposedPath) {
    return Chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(),
                                               QString::fromStdString(proposedPath),
                                               QString::fromStdString(filter)));
}

// The dialog works on a copy of the current printer: it opens on the printer
// printing uses, and only OK changes that printer. It offers the queues the
// server lists now and PDF output, so a printer that has gone can be left for
// another; whether a printer is ready is printing's question. It only sets
// up the printer, so it is titled so and its OK does not say print.
bool QtDialogs::PrinterSetup() {
    QPrinter choice(QPrinter::HighResolution);
    choice.setPageSize(QPageSize(QPageSize::A4));  // what the sheets print on
    TakeChoice(CurrentPrinter(), choice);
    QPrintDialog dialog(&choice, QApplication::activeWindow());
    // Building the dialog moves its printer from PDF output to the queue it
    // lists first; set back, the dialog shows PDF output with its file, and an
    // OK without a change keeps it.
    if (CurrentPrinter().outputFormat() == QPrinter::PdfFormat) TakeChoice(CurrentPrinter(), choice);
    dialog.setWindowTitle("プリンタの設定");
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText("OK");
    if (dialog.exec() != QDialog::Accepted) return false;
    TakeChoice(choice, CurrentPrinter());
    return true;
}
