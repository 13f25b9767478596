#pragma once
// A dialogs seam for tests: answers the file dialogs from a queue (cancel
// when it is empty) and records the filters and the save dialog's proposed
// paths (start folder and file name) it was given.
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

struct ScriptedDialogs : Dialogs {
    std::vector<std::optional<std::string>> answers;
    std::vector<std::string> proposals;
    std::vector<std::string> filters;
    int printerSetups = 0;

    ScriptedDialogs() { SetDialogs(this); }
    ~ScriptedDialogs() override { SetDialogs(nullptr); }

    std::optional<std::string> OpenFileName(const std::string& filter) override {
        filters.push_back(filter);
        return Next();
    }
    std::optional<std::string> SaveFileName(const std::string& filter,
                                            const std::string& proposed) override {
        filters.push_back(filter);
        proposals.push_back(proposed);
        return Next();
    }
    bool PrinterSetup() override {
        ++printerSetups;
        return false;
    }

private:
    std::optional<std::string> Next() {
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
};
