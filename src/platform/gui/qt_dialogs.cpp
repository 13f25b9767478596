#include "platform/gui/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>

#include "platform/gui/printer_setup.h"

namespace {
std::optional<std::string> Chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<Printer> printer;
}  // namespace

void SetUpCurrentPrinter() {
    if (!printer) printer.emplace();
    std::optional<ServerQueues> queues = ServerQueues{{}, {}, true};
    try {
        queues = CurrentPrintServer().Queues();
    } catch (const EPrintCommandMissing&) {
        // No clients, no server; printing names the missing command when it
        // needs the server.
    }
    // A server that has not answered may have queues: the choice is left to
    // its default queue, asked for again by the set-up and by printing.
    printer->queue = queues ? queues->QueueByDefault() : std::string();
    printer->toPdf = queues && printer->queue.empty();
}

Printer& CurrentPrinter() {
    if (!printer) SetUpCurrentPrinter();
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

// The set-up works on a copy of the current printer: only OK changes it,
// but for the choices it said its queues no longer take.
bool QtDialogs::PrinterSetup() {
    Printer& current = CurrentPrinter();
    PrinterSetupDialog dialog(current, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) {
        dialog.KeepDropped(current);
        return false;
    }
    current = dialog.Chosen();
    return true;
}
