#include "platform/print_server.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace {

// Asking for the queues waits this long; sending a job, which carries a file
// of a few hundred kilobytes to the server, a little longer.
constexpr int kQueryLimitMs = 5000;
constexpr int kSubmitLimitMs = 20000;

struct ClientRun {
    bool started = false;   // the client is installed and could run
    bool answered = false;  // started and finished within the limit
    int exitCode = -1;
    QString out, err;
};

ClientRun RunClient(const QString& program, const QStringList& args, int limitMs) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, args);
    ClientRun run;
    if (!process.waitForStarted(limitMs)) {
        run.started = process.error() != QProcess::FailedToStart;
        return run;
    }
    run.started = true;
    if (!process.waitForFinished(limitMs)) {
        process.kill();
        process.waitForFinished(1000);
        return run;
    }
    run.answered = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return run;
}

PrintServer* installed = nullptr;

}  // namespace

EPrintCommandMissing::EPrintCommandMissing(const std::string& command)
    : std::runtime_error("印刷コマンド " + command + " が見つかりません") {}

std::optional<std::vector<std::string>> CupsPrintServer::Queues() {
    const ClientRun run = RunClient("lpstat", {"-e"}, kQueryLimitMs);
    if (!run.started) throw EPrintCommandMissing("lpstat");
    if (!run.answered || run.exitCode != 0) return std::nullopt;
    std::vector<std::string> queues;
    for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts))
        if (!line.trimmed().isEmpty()) queues.push_back(line.trimmed().toStdString());
    return queues;
}

namespace {
const char* SidesValue(PrintJobOptions::Sides sides) {
    switch (sides) {
    case PrintJobOptions::Sides::OneSided: return "one-sided";
    case PrintJobOptions::Sides::TwoSidedLongEdge: return "two-sided-long-edge";
    case PrintJobOptions::Sides::TwoSidedShortEdge: return "two-sided-short-edge";
    case PrintJobOptions::Sides::QueueDefault: break;
    }
    return nullptr;
}
}  // namespace

std::string CupsPrintServer::Submit(const std::string& queue, const std::string& pdfFile, const std::string& jobName,
                                    const PrintJobOptions& options) {
    // The sheets are drawn on A4 at full size: the queue's own paper would
    // shrink them.
    QStringList args = {"-d", QString::fromStdString(queue), "-t", QString::fromStdString(jobName),
                        "-n", QString::number(options.copies),
                        "-o", options.collate ? "collate=true" : "collate=false", "-o", "media=A4"};
    if (const char* sides = SidesValue(options.sides)) args << "-o" << QString("sides=") + sides;
    for (const auto& [key, value] : options.queueOptions)
        args << "-o" << QString::fromStdString(key + "=" + value);
    args << "--" << QString::fromStdString(pdfFile);
    const ClientRun run = RunClient("lp", args, kSubmitLimitMs);
    if (!run.started) throw EPrintCommandMissing("lp");
    if (!run.answered) return "印刷サーバーが応答しません";
    if (run.exitCode != 0) return run.err.isEmpty() ? "印刷サーバーがジョブを拒否しました" : run.err.toStdString();
    return {};
}

PrintServer& CurrentPrintServer() {
    static CupsPrintServer cups;
    return installed ? *installed : cups;
}

void SetPrintServer(PrintServer* server) { installed = server; }
