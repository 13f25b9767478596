#pragma once
// No error crosses the event loop: every menu command and event handler runs
// inside GuardCommand, which shows an error (a text that is not a number, a
// printer that is not ready, a file that cannot be read) in one message box
// and ends that command; the program goes on.
#include <QApplication>

#include <functional>

// Runs the command; true when it ran to its end, false when an error stopped it.
bool GuardCommand(const std::function<void()>& command);

// Catches what a handler outside GuardCommand lets escape, in the same way.
// The wheel rule of the lists (list_wheel.h) holds from its start.
class ZumorinApplication : public QApplication {
public:
    ZumorinApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
