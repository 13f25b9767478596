#pragma once
// The program's file and printer dialogs, and the process-wide printer that
// printer set-up chooses and the sheets print on.
#include <QStringList>

#include "platform/dialogs.h"

class QPrinter;

// Created on first use: A4, 600 dots per inch; lives until the application ends.
QPrinter& CurrentPrinter();

// The names of the printers the print server offers (none when it does not
// answer in time).
QStringList InstalledPrinters();

// Start-up: with no printer installed the current printer is PDF output, so
// that printing writes PDF files without a visit to the printer set-up.
void SetUpCurrentPrinter();

class QtDialogs : public Dialogs {
public:
    std::optional<std::string> OpenFileName(const std::string& filter) override;
    std::optional<std::string> SaveFileName(const std::string& filter,
                                            const std::string& proposedPath) override;
    bool PrinterSetup() override;
};
