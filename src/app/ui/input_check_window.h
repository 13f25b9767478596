#pragma once
// The input-check window: the gate between input and calculation. Opening it
// runs the input checks and lists the faults; it offers only the choices the
// state allows; " 計算開始" runs the calculation driver. Hiding it ends the
// input-check cycle.
#include <QDialog>
#include <string>
#include <vector>

#include "app/input_check_controller.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class InputCheckWindow : public QDialog {
public:
    // `results` carries out what the checks and a calculation do to the
    // result windows.
    InputCheckWindow(Project& project, const StepRunner& steps, ResultWindows& results,
                   QWidget* parent = nullptr);

    QPlainTextEdit* checkMemo;
    QGroupBox *snowGroup, *calculationGroup, *dampingGroup;
    QRadioButton *snowNone, *snowLoaded, *scoreChoice, *detailChoice, *nValueChoice,
        *dampingNone, *dampingEffect;
    QLabel* startHint;
    QPushButton *startButton, *backButton;

    void Opened();
    void Hidden();
    // " 計算開始"; general items changed since the checks ran are taken
    // through `take` and checked again instead (see InputCheckController).
    void Calculate();
    void TakeItemsWith(std::function<bool()> take) { controller_.TakeItemsWith(std::move(take)); }
    void TakeTypingWith(std::function<bool()> take) { controller_.TakeTypingWith(std::move(take)); }
    void Back();
    // The window is open and a menu command started a new check: the memo and
    // the choices start afresh and the checks run on the rebuilt rows.
    void RunChecksAgain();
    // The memo's lines, for the checks' callers and tests.
    std::vector<std::string> MemoLines() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ChoiceClicked(int number);
    void UncheckAll();
    // Shows the controller's memo and enabled states.
    void ShowState();

    InputCheckController controller_;
};
