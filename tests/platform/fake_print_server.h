#pragma once
// A print server the tests set up: its queues and default one (or no
// answer, or no server at all), how long it takes to answer, what it says of each queue and of its driver's options, the jobs
// sent to it, and the refusal it gives them. Installed for its lifetime.
#include <QThread>

#include <atomic>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/print_server.h"

struct FakePrintServer : PrintServer {
    struct Job {
        std::string queue, name;
        bool fileExisted = false;
        PrintJobOptions options;
    };
    std::vector<std::string> queues;
    std::string defaultQueue;
    std::map<std::string, QueueDetails> details;
    std::map<std::string, std::vector<DriverOption>> driverOptions;
    bool answers = true;
    bool noServer = false;
    unsigned long answersAfterMs = 0;
    // Beyond that, the queues' or a queue's details' own delay, and one
    // queue's more.
    unsigned long queuesLaterMs = 0, detailsLaterMs = 0;
    std::map<std::string, unsigned long> detailsOfLaterMs;
    // While set, every queue's details wait (on the asking thread) until the
    // test lets them come: they come late at a moment of the test's choice.
    std::atomic<bool> detailsHeld = false;
    // The client the queues' or the details' question needs, missing (empty:
    // installed).
    std::string queuesClientMissing, detailsClientMissing;
    SubmitOutcome outcome;  // what becomes of every job
    int queries = 0;
    std::atomic<int> detailsGiven = 0;  // answers to Details, also those that came too late
    std::vector<Job> jobs;

    FakePrintServer() { SetPrintServer(this); }
    // Goes once the questions a window left unanswered have their answers.
    ~FakePrintServer() override {
        detailsHeld = false;
        while (asking_ > 0) QThread::msleep(10);
        SetPrintServer(nullptr);
    }

    std::optional<ServerQueues> Queues() override {
        const Asking asking(asking_);
        ++queries;
        QThread::msleep(queuesLaterMs);
        if (!queuesClientMissing.empty()) throw EPrintCommandMissing(queuesClientMissing);
        if (!Answers()) return std::nullopt;
        if (noServer) return ServerQueues{{}, {}, true};
        return ServerQueues{queues, defaultQueue};
    }
    std::optional<QueueDetails> Details(const std::string& queue) override {
        const Asking asking(asking_);
        const struct Given {
            std::atomic<int>& count;
            ~Given() { ++count; }
        } given{detailsGiven};
        const auto later = detailsOfLaterMs.find(queue);
        QThread::msleep(detailsLaterMs + (later != detailsOfLaterMs.end() ? later->second : 0));
        while (detailsHeld) QThread::msleep(5);
        if (!detailsClientMissing.empty()) throw EPrintCommandMissing(detailsClientMissing);
        if (!Answers()) return std::nullopt;
        if (noServer) {
            QueueDetails none;
            none.noServer = true;
            return none;
        }
        return details[queue];
    }
    std::optional<std::vector<DriverOption>> DriverOptions(const std::string& queue) override {
        const Asking asking(asking_);
        if (!Answers()) return std::nullopt;
        return driverOptions[queue];
    }
    SubmitOutcome Submit(const std::string& queue, const std::string& pdfFile, const std::string& name,
                         const PrintJobOptions& options) override {
        jobs.push_back({queue, name, std::ifstream(pdfFile).good(), options});
        return outcome;
    }

private:
    // A question being answered, on whatever thread asks it.
    struct Asking {
        std::atomic<int>& count;
        explicit Asking(std::atomic<int>& c) : count(c) { ++count; }
        ~Asking() { --count; }
    };
    std::atomic<int> asking_ = 0;
    bool Answers() const {
        QThread::msleep(answersAfterMs);
        return answers;
    }
};
