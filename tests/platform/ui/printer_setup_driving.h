#pragma once
// Works the printer set-up and its properties as a designer does, once they
// show.
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "platform/gui/printer_setup.h"
#include "platform/gui/qt_dialogs.h"
#include "platform/print_client_runner.h"
#include "platform/print_server.h"

// A queue's details, and a driver's options, take three questions to the
// server at most (the queue's words, its driver's listing, its description),
// each within a question's limit; a test waits twice that for them, so that
// a busy machine does not fail it.
inline constexpr int kSetUpAnswersWithinMs = 2 * 3 * kQueryLimitMs;

// What a test waits for the set-up to show before it reads it.
enum class SetUpShows {
    AtOnce,         // what it shows when it opens, having waited a moment
    Details,        // the details of the queue shown, or why there are none
    ServerSilence,  // that the server does not answer
};

// Waits, the window going on, until the set-up shows `what` (false where it
// did not within kSetUpAnswersWithinMs). Details: a queue shows its state
// (its driver and the choices dropped come with it); PDF output shows once
// the queues have come; a server that cannot be reached or a client that is
// missing is said, and nothing more comes. While it says, on any of its
// lines, that the server does not answer, an answer is still on its way.
inline bool SetUpShowsNow(const PrinterSetupDialog& dialog, SetUpShows what) {
    const QString said = dialog.serverLine->text();
    switch (what) {
    case SetUpShows::AtOnce: return true;
    case SetUpShows::ServerSilence: return said == kServerNotAnswering;
    case SetUpShows::Details: break;
    }
    if (said.split('\n').contains(kServerNotAnswering)) return false;
    if (!said.isEmpty()) return true;
    const bool onPdf = dialog.printerList->currentIndex() == dialog.printerList->count() - 1;
    return onPdf || !dialog.stateLabel->text().isEmpty();
}
inline bool WaitUntilTheSetUpShows(const PrinterSetupDialog& dialog, SetUpShows what = SetUpShows::Details) {
    for (QDeadlineTimer limit(kSetUpAnswersWithinMs); !SetUpShowsNow(dialog, what); QTest::qWait(20))
        if (limit.hasExpired()) return false;
    return true;
}

// Opens the set-up; once it shows `what`, `answer` works it and closes it:
// what the set-up gave.
inline bool WorkTheSetUp(const std::function<void(PrinterSetupDialog&)>& answer, SetUpShows what = SetUpShows::Details) {
    QTimer::singleShot(0, [answer, what] {
        auto* dialog = dynamic_cast<PrinterSetupDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // One that never shows it fails the test, and is worked all the same,
        // so that it closes.
        if (!WaitUntilTheSetUpShows(*dialog, what)) ADD_FAILURE() << "the set-up did not show what was waited for";
        answer(*dialog);
    });
    return QtDialogs().PrinterSetup();
}

// Waits, the window going on, until the set-up lists the printer: the
// server's queues come with an answer of their own, which may come after
// the details of the queue shown (false where it did not within
// kSetUpAnswersWithinMs).
inline bool WaitUntilListed(const PrinterSetupDialog& dialog, const QString& printer) {
    for (QDeadlineTimer limit(kSetUpAnswersWithinMs); dialog.printerList->findText(printer) < 0; QTest::qWait(20))
        if (limit.hasExpired()) return false;
    return true;
}

// Chooses the printer in the set-up, as Choose does, once it is listed, and
// waits until it shows its details.
inline void ChoosePrinter(PrinterSetupDialog& dialog, const QString& printer, SetUpShows what = SetUpShows::Details) {
    EXPECT_TRUE(WaitUntilListed(dialog, printer)) << printer.toStdString() << " is not listed";
    const int at = dialog.printerList->findText(printer);
    dialog.printerList->setCurrentIndex(at);
    EXPECT_TRUE(WaitUntilTheSetUpShows(dialog, what)) << printer.toStdString() << " showed no details";
}

// Whether the properties show the driver's options, or say why they have
// none other than that the server has not answered yet (their one line of
// wrapped words).
inline bool PropertiesShowNow(const PrinterPropertiesDialog& properties) {
    if (properties.OptionsShown()) return true;
    for (const QLabel* label : properties.findChildren<QLabel*>())
        if (label->wordWrap() && !label->text().isEmpty() && label->text() != kServerNotAnswering) return true;
    return false;
}

// Opens the properties of the queue shown; once they show the driver's
// options (or why there are none), `answer` works them and closes them.
inline void InProperties(PrinterSetupDialog& dialog, const std::function<void(QDialog&)>& answer) {
    QTimer::singleShot(0, [answer] {
        auto* properties = dynamic_cast<PrinterPropertiesDialog*>(QApplication::activeModalWidget());
        if (!properties) return;
        for (QDeadlineTimer limit(kSetUpAnswersWithinMs); !PropertiesShowNow(*properties); QTest::qWait(20))
            if (limit.hasExpired()) {
                ADD_FAILURE() << "the properties showed no options";
                break;
            }
        answer(*properties);
    });
    dialog.propertiesButton->click();
}
