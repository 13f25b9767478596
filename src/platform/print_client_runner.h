#pragma once
// The CUPS command-line clients (lpstat, lpoptions, lp) run with a time
// limit each: a server that stalls costs a few seconds and never holds the
// window.
#include <QString>
#include <QStringList>

// A question waits this long for its answer; sending a job, which carries a
// file of a few hundred kilobytes, a little longer.
inline constexpr int kQueryLimitMs = 5000;
inline constexpr int kSubmitLimitMs = 8000;
// An answer that comes within this time is taken at once, so what the
// designer does next meets a set-up already filled in; a slower server lets
// the window go on painting until the answer or the limit.
inline constexpr int kAtOnceMs = 1000;
// Whether a job just taken waits is asked within this time; of a server that
// does not say in time the job is not known to print now.
inline constexpr int kJobCheckLimitMs = 2000;

// Whether this is the window's thread, which a wait must not hold long.
bool OnWindowThread();

struct ClientRun {
    bool started = false;   // the client is installed and could run
    bool ended = false;     // started and ended within the limit, by itself or by a signal
    bool answered = false;  // ended within the limit by itself
    int exitCode = -1;
    QString out, err;
};

// Runs the client within `limitMs`, its words in C.UTF-8; one that does not
// end in time is killed and has neither ended nor answered (its output is
// what it wrote until then).
ClientRun RunClient(const QString& program, const QStringList& args, int limitMs);
