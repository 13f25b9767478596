#pragma once
// Open, save and printer set-up dialogs go through one object so tests can
// answer them.
#include <optional>
#include <string>

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // filter as Qt writes it, e.g. "Zumorin (*.zm2)"; nullopt when cancelled.
    virtual std::optional<std::string> OpenFileName(const std::string& filter) = 0;
    // The save dialog starts in the folder of proposedPath with its file name.
    virtual std::optional<std::string> SaveFileName(const std::string& filter,
                                                    const std::string& proposedPath) = 0;
    // True when the user confirmed the printer set-up.
    virtual bool PrinterSetup() = 0;
};

Dialogs& CurrentDialogs();
void SetDialogs(Dialogs* d);  // not owned; nullptr restores a dialog that cancels everything
