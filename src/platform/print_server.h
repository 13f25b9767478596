#pragma once
// The print server (CUPS) as the program uses it: the names of its queues and
// the sending of one PDF file as one named job, each with a time limit, so a
// server that stalls never holds the program. Tests put their own in place.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// What the printer set-up chose for a job that the queue carries out: the
// copies (the file holds one), whether they come collated, the sides, and
// the queue's own (driver) options as key and value. Every job asks for A4.
struct PrintJobOptions {
    enum class Sides { QueueDefault, OneSided, TwoSidedLongEdge, TwoSidedShortEdge };
    int copies = 1;
    bool collate = true;
    Sides sides = Sides::QueueDefault;
    std::vector<std::pair<std::string, std::string>> queueOptions;
};

// A print command the program needs is not installed, so nothing reached
// the server; the message names the command.
class EPrintCommandMissing : public std::runtime_error {
public:
    explicit EPrintCommandMissing(const std::string& command);
};

class PrintServer {
public:
    virtual ~PrintServer() = default;
    // The queues the server offers; none when it does not answer in time.
    // Raises EPrintCommandMissing when the command that asks is missing.
    virtual std::optional<std::vector<std::string>> Queues() = 0;
    // Sends the PDF file to the queue as one job named `jobName`. Empty when
    // the server took the job, otherwise why it did not; raises
    // EPrintCommandMissing when the command that sends is missing.
    virtual std::string Submit(const std::string& queue, const std::string& pdfFile, const std::string& jobName,
                               const PrintJobOptions& options) = 0;
};

// CUPS through its command-line clients (lpstat, lp), which follow the
// user's and the system's CUPS settings.
class CupsPrintServer : public PrintServer {
public:
    std::optional<std::vector<std::string>> Queues() override;
    std::string Submit(const std::string& queue, const std::string& pdfFile, const std::string& jobName,
                       const PrintJobOptions& options) override;
};

// The server in use; CUPS unless a test installed its own.
PrintServer& CurrentPrintServer();
// Installs `server` (not owned); nullptr restores CUPS.
void SetPrintServer(PrintServer* server);
