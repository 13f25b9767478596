#include "platform/dialogs.h"

namespace {
// Until the program installs its real dialogs, every dialog is cancelled.
class CancellingDialogs : public Dialogs {
public:
    std::optional<std::string> OpenFileName(const std::string&) override { return std::nullopt; }
    std::optional<std::string> SaveFileName(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    bool PrinterSetup() override { return false; }
};

CancellingDialogs cancelling;
Dialogs* current = nullptr;
}  // namespace

Dialogs& CurrentDialogs() { return current ? *current : cancelling; }
void SetDialogs(Dialogs* d) { current = d; }
