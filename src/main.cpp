#include "platform/canvas.h"
#include "platform/gui/command_guard.h"
#include "platform/gui/qt_dialogs.h"
#include "platform/gui/qt_messages.h"

#include <QMainWindow>

int main(int argc, char* argv[]) {
    ZumorinApplication app(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    RegisterFontSubstitutions();
    QtMessages messages;
    QtDialogs dialogs;
    SetMessages(&messages);
    SetDialogs(&dialogs);

    QMainWindow window;
    window.setWindowTitle(kApplicationTitle);
    window.showMaximized();
    const int result = app.exec();
    SetMessages(nullptr);
    SetDialogs(nullptr);
    return result;
}
