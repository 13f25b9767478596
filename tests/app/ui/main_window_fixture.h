#pragma once
// The main window with every window created, as a test drives it: open a
// fixture through the file dialog, then run the input check with the choices
// ticked and " 計算開始" pressed.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../scripted_dialogs.h"
#include "app/run_steps.h"
#include "app/ui/input_check_window.h"
#include "app/ui/main_window.h"
#include "model/project_data.h"
#include "platform/messages.h"

// The choices of a run as the user ticks them in the input-check window.
inline std::vector<QRadioButton*> NoSnowScoreUndamped(InputCheckWindow& c) {
    return {c.snowNone, c.scoreChoice, c.dampingNone};
}
inline std::vector<QRadioButton*> SnowScoreUndamped(InputCheckWindow& c) {
    return {c.snowLoaded, c.scoreChoice, c.dampingNone};
}
inline std::vector<QRadioButton*> NoSnowScoreDamped(InputCheckWindow& c) {
    return {c.snowNone, c.scoreChoice, c.dampingEffect};
}
inline std::vector<QRadioButton*> NoSnowNValueUndamped(InputCheckWindow& c) {
    return {c.snowNone, c.nValueChoice, c.dampingNone};
}
inline std::vector<QRadioButton*> NoSnowNValue(InputCheckWindow& c) { return {c.snowNone, c.nValueChoice}; }
inline std::vector<QRadioButton*> SnowNValue(InputCheckWindow& c) { return {c.snowLoaded, c.nValueChoice}; }
inline std::vector<QRadioButton*> NoSnowDetail(InputCheckWindow& c) { return {c.snowNone, c.detailChoice}; }
inline std::vector<QRadioButton*> SnowDetail(InputCheckWindow& c) { return {c.snowLoaded, c.detailChoice}; }
using Choices = std::vector<QRadioButton*> (*)(InputCheckWindow&);

// One press of " 計算開始" after the input-check or damping command.
struct Press {
    QAction* MainWindow::*command;
    Choices choices;
};
inline constexpr auto kCheck = &MainWindow::inputCheckAction;
inline constexpr auto kDamping = &MainWindow::dampingAction;

struct MainWindowFixture : ::testing::Test {
    ScriptedDialogs dialogs;
    ScopedRecordingMessages messages;
    std::unique_ptr<Project> project = std::make_unique<Project>();
    ProgramSteps steps;
    std::unique_ptr<MainWindow> main;

    void SetUp() override {
        main = std::make_unique<MainWindow>(*project, steps);
        main->CreateForms();
    }

    void Open(const char* fixture) {
        dialogs.answers = {std::string(ZM_TEST_DATA_DIR) + "/" + fixture};
        main->openAction->trigger();
        ASSERT_EQ(project->ProjectFileName, std::string(ZM_TEST_DATA_DIR) + "/" + fixture);
    }

    // Whether a message or question of this text was shown.
    bool Asked(const std::string& text) const {
        for (const auto& shown : messages.shown)
            if (shown.text == text) return true;
        return false;
    }

    // Ticks the choices of the open input-check window and presses " 計算開始".
    void Calculate(QAction* command, std::vector<QRadioButton*> (*choices)(InputCheckWindow&)) {
        command->trigger();
        InputCheckWindow& check = *main->inputCheckWindow;
        ASSERT_TRUE(check.isVisible());
        for (QRadioButton* choice : choices(check)) {
            ASSERT_TRUE(choice->isEnabled()) << choice->text().toStdString();
            choice->click();
        }
        check.startButton->click();
        ASSERT_FALSE(check.isVisible());
        QApplication::processEvents();
    }
};
