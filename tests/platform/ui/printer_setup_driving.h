#pragma once
// Works the printer set-up and its properties as a designer does, once they
// show.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "platform/gui/printer_setup.h"
#include "platform/gui/qt_dialogs.h"

// Opens the set-up; `answer` works it and closes it: what the set-up gave.
inline bool WorkTheSetUp(const std::function<void(PrinterSetupDialog&)>& answer) {
    QTimer::singleShot(0, [answer] {
        if (auto* dialog = dynamic_cast<PrinterSetupDialog*>(QApplication::activeModalWidget())) answer(*dialog);
    });
    return QtDialogs().PrinterSetup();
}

// Opens the properties of the queue shown; `answer` works them and closes
// them.
inline void InProperties(PrinterSetupDialog& dialog, const std::function<void(QDialog&)>& answer) {
    QTimer::singleShot(0, [&dialog, answer] {
        auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (properties && properties != &dialog) answer(*properties);
    });
    dialog.propertiesButton->click();
}
