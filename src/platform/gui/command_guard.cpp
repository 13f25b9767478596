#include "platform/gui/command_guard.h"

#include "platform/gui/list_wheel.h"
#include "platform/gui/qt_messages.h"
#include "platform/messages.h"

#include <exception>

namespace {
// The application's standard error box: the error's text under the title.
void ShowError(const std::exception& e) {
    CurrentMessages().MessageBox(e.what(), kApplicationTitle, MB_OK | MB_ICONERROR);
}
}  // namespace

bool GuardCommand(const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        ShowError(e);
        return false;
    }
}

ZumorinApplication::ZumorinApplication(int& argc, char** argv) : QApplication(argc, argv) {
    KeepListsFromTheWheelUnlessFocused(*this);
}

// Every event passes here, so no std::function is made for it.
bool ZumorinApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowError(e);
        return false;
    }
}
