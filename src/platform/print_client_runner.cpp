#include "platform/print_client_runner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <algorithm>

bool OnWindowThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

namespace {

// Waits until the client ends or `limitMs` have passed since `clock`
// started: first without letting anything else run, then, on the window's
// thread, in an event loop that paints and runs timers but holds the user's
// input back until the answer, so nothing the designer does lands half-way.
void WaitForAnswer(QProcess& process, const QElapsedTimer& clock, int limitMs) {
    const auto left = [&] { return std::max(0, limitMs - int(clock.elapsed())); };
    if (process.waitForFinished(std::min(kAtOnceMs, left())) || process.state() == QProcess::NotRunning) return;
    if (!OnWindowThread()) {
        process.waitForFinished(left());
        return;
    }
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    limit.start(left());
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

ClientRun RunClient(const QString& program, const QStringList& args, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8");  // the clients' own words are read, their texts kept whole
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, args);
    ClientRun run;
    if (!process.waitForStarted(limitMs)) {
        run.started = process.error() != QProcess::FailedToStart;
        return run;
    }
    run.started = true;
    WaitForAnswer(process, clock, limitMs);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
        // What it wrote until then, which may say what it was waiting on.
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        return run;
    }
    run.ended = true;
    run.answered = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return run;
}
