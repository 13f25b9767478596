#pragma once
// The program's file and printer dialogs, and the process-wide printer that
// the printer set-up chooses and the sheets print on.

#include "platform/dialogs.h"
#include "platform/printer.h"

// The printer the sheets print on; set up at its first use where start-up
// did not set it up.
Printer& CurrentPrinter();

// Start-up: the current printer is the server's default queue (else its
// first); with no queue, or no server, it is PDF output, so that printing
// writes PDF files without a visit to the set-up. A server that does not
// answer in time leaves it the server's default queue, whose name is asked
// for again when it is needed.
void SetUpCurrentPrinter();

class QtDialogs : public Dialogs {
public:
    std::optional<std::string> OpenFileName(const std::string& filter) override;
    std::optional<std::string> SaveFileName(const std::string& filter,
                                            const std::string& proposedPath) override;
    bool PrinterSetup() override;
};
