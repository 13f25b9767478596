#pragma once
// A print server the tests set up: its queues (or no answer), the jobs sent
// to it, and the refusal it gives them. Installed for its lifetime.
#include <fstream>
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
    bool answers = true;
    std::string refusal;  // empty: every job taken
    int queries = 0;
    std::vector<Job> jobs;

    FakePrintServer() { SetPrintServer(this); }
    ~FakePrintServer() override { SetPrintServer(nullptr); }

    std::optional<std::vector<std::string>> Queues() override {
        ++queries;
        if (!answers) return std::nullopt;
        return queues;
    }
    std::string Submit(const std::string& queue, const std::string& pdfFile, const std::string& name,
                       const PrintJobOptions& options) override {
        jobs.push_back({queue, name, std::ifstream(pdfFile).good(), options});
        return refusal;
    }
};
