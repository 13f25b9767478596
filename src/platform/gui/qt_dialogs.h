#pragma once
// The program's file and printer dialogs, and the process-wide printer that
// printer set-up chooses and the sheets print on.
#include "platform/dialogs.h"

class QPrinter;

// Created on first use: A4, 600 dots per inch; lives until the application ends.
QPrinter& CurrentPrinter();

class QtDialogs : public Dialogs {
public:
    std::optional<std::string> OpenFileName(const std::string& filter) override;
    std::optional<std::string> SaveFileName(const std::string& filter,
                                            const std::string& proposedName) override;
    bool PrinterSetup() override;
};
