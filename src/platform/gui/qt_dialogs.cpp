#include "platform/gui/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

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

std::function<QStringList()>& InstalledPrinterList() {
    static std::function<QStringList()> list;
    return list;
}
}  // namespace

QStringList InstalledPrinters() {
    const auto& list = InstalledPrinterList();
    return list ? list() : QPrinterInfo::availablePrinterNames();
}

void SetInstalledPrinters(std::function<QStringList()> list) { InstalledPrinterList() = std::move(list); }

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
                                                   const std::string& proposedName) {
    return Chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(),
                                               QString::fromStdString(proposedName),
                                               QString::fromStdString(filter)));
}

bool QtDialogs::PrinterSetup() {
    QPrintDialog dialog(&CurrentPrinter(), QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}
