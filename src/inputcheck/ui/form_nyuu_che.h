#pragma once
// The input-check window: the gate between input and calculation. Opening it
// runs the input checks and lists the faults; it offers only the choices the
// state allows; " 計算開始" runs the calculation driver. Hiding it ends the
// input-check cycle.
#include <QDialog>
#include <string>

#include "inputcheck/calculation_driver.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TForm_Fes;
class TForm_Hyouji;
class TForm_Nchi;

class TForm_nyuu_che : public QDialog, private CalculationHost {
public:
    TForm_nyuu_che(Project& project, const StepRegistry& steps, QWidget* parent = nullptr);
    // The result windows a calculation shows; they are created after this one.
    void SetResultWindows(TForm_Fes* fes, TForm_Hyouji* hyouji, TForm_Nchi* nchi);

    QPlainTextEdit* Memo1;
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5,
        *RadioButton6, *RadioButton7;
    QLabel* Label1;
    QPushButton *Button1, *Button2;

    void FormShow();
    void FormHide();
    void Button1Click();
    void Button2Click();
    // The window is open and a menu command started a new check: the memo and
    // the choices start afresh and the checks run on the rebuilt rows.
    void RunChecksAgain();
    // The memo's lines, for the checks' callers and tests.
    std::vector<std::string> MemoLines() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RadioButtonClick(int number);
    DriverChoices Choices() const;
    void UncheckAll();
    void RunCheck(CheckKind check);

    // CalculationHost
    void AppendMemo(const std::string& line) override;
    void HideDetailForm() override;
    void ShowFaultVerdict() override;
    void SetSnowGridEnabled(bool enabled) override;
    void SetNValueTabVisible(int tab, bool visible) override;
    void ShowResultForm(ResultForm form) override;
    void CenterDetailForm() override;
    void SetResultCaption(ResultForm form, const std::string& caption) override;
    void HideInputCheckWindow() override;

    QWidget* ResultWindow(ResultForm form) const;

    Project& project_;
    const StepRegistry& steps_;
    TForm_Fes* fes_ = nullptr;
    TForm_Hyouji* hyouji_ = nullptr;
    TForm_Nchi* nchi_ = nullptr;
};
