/*
 * Starts the Qt application with its Japanese platform texts and font substitutions, registers the
 * message and dialog services, and runs the main window over a new project until the event loop
 * ends.
 */
#include <memory>

#include "model/project_data.h"
#include "app/ui/main_window.h"
#include "app/run_steps.h"
#include "platform/canvas.h"
#include "platform/gui/command_guard.h"
#include "platform/gui/qt_dialogs.h"
#include "platform/gui/qt_messages.h"
#include "platform/gui/translations.h"

int main(int argc, char* argv[]) {
    ZumorinApplication app(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    if (!InstallJapanesePlatformTexts(app))
        qWarning("Qt's Japanese translation is not installed (qt6-translations-l10n): dialogs stay in English");
    RegisterFontSubstitutions();
    QtMessages messages;
    QtDialogs dialogs;
    SetMessages(&messages);
    SetDialogs(&dialogs);

    int result = 0;
    {
        // The inner scope destroys the window, steps and project before the services are
        // unregistered, so their teardown still finds them set.
        auto project = std::make_unique<Project>();
        ProgramSteps steps;
        MainWindow mainForm(*project, steps);
        mainForm.CreateForms();
        result = app.exec();
    }
    SetMessages(nullptr);
    SetDialogs(nullptr);
    return result;
}
