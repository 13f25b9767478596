#pragma once
// The program's file and printer dialogs, and the process-wide printer that
// printer set-up chooses and the sheets print on.

#include "platform/dialogs.h"
#include "platform/print_server.h"

class QPrinter;

// Created on first use: A4, 600 dots per inch; lives until the application
// ends. Created while the print server does not answer, it is PDF output.
QPrinter& CurrentPrinter();

// Start-up: with no printer installed, or a print server that does not
// answer in time, the current printer is PDF output, so that printing writes
// PDF files without a visit to the printer set-up.
void SetUpCurrentPrinter();

// What the printer set-up chose for the jobs of `printer` on its queue: the
// copies and their collation, and, where chosen for that very queue, the
// sides and the queue's own options. Asks nobody.
PrintJobOptions ChosenJobOptions(const QPrinter& printer);

class QtDialogs : public Dialogs {
public:
    std::optional<std::string> OpenFileName(const std::string& filter) override;
    std::optional<std::string> SaveFileName(const std::string& filter,
                                            const std::string& proposedPath) override;
    bool PrinterSetup() override;
};
