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
    // Beyond that, the queues' or a queue's details' own delay.
    unsigned long queuesLaterMs = 0, detailsLaterMs = 0;
    std::string refusal;  // empty: every job taken
    int queries = 0;
    std::atomic<int> detailsGiven = 0;  // answers to Details, also those that came too late
    std::vector<Job> jobs;

    FakePrintServer() { SetPrintServer(this); }
    ~FakePrintServer() override { SetPrintServer(nullptr); }

    std::optional<ServerQueues> Queues() override {
        ++queries;
        QThread::msleep(queuesLaterMs);
        if (!Answers()) return std::nullopt;
        if (noServer) return ServerQueues{{}, {}, true};
        return ServerQueues{queues, defaultQueue};
    }
    std::optional<QueueDetails> Details(const std::string& queue) override {
        const struct Given {
            std::atomic<int>& count;
            ~Given() { ++count; }
        } given{detailsGiven};
        QThread::msleep(detailsLaterMs);
        if (!Answers()) return std::nullopt;
        if (noServer) {
            QueueDetails none;
            none.noServer = true;
            return none;
        }
        return details[queue];
    }
    std::optional<std::vector<DriverOption>> DriverOptions(const std::string& queue) override {
        if (!Answers()) return std::nullopt;
        return driverOptions[queue];
    }
    std::string Submit(const std::string& queue, const std::string& pdfFile, const std::string& name,
                       const PrintJobOptions& options) override {
        jobs.push_back({queue, name, std::ifstream(pdfFile).good(), options});
        return refusal;
    }

private:
    bool Answers() const {
        QThread::msleep(answersAfterMs);
        return answers;
    }
};
