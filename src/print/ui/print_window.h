#pragma once
// The print menu, shown modally by the main menu, which first takes the
// general items of the general-items window (a failed transfer keeps this
// window closed): two tabs of check lists of the sheets the current results
// allow, and the buttons that tick them and print the ticked ones in list
// order, each as a print job of its own, with the run's progress shown in a
// window of its own where the run can be stopped. Until the run ends, that
// window (and a question the run asks) is all that takes the designer's input.
#include <QDialog>

#include <memory>
#include <vector>

#include "print/print_menu.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;
class QShowEvent;
class PrintTarget;
struct Project;

class PrintWindow : public QDialog {
public:
    // Prints every sheet on the current printer.
    explicit PrintWindow(Project& project, QWidget* parent = nullptr);
    // Prints through `print` on this target (not owned).
    PrintWindow(Project& project, SheetPrinter print, PrintTarget& target, QWidget* parent = nullptr);
    ~PrintWindow() override;

    // The prompt above the tabs, its underline and the hint beside it.
    QLabel *promptLabel, *tickHintLabel;
    QWidget* promptUnderline;
    // The tab of the diagnosis and reinforcement sheets and the tab of the
    // N-value sheets, each with its check list, its five buttons and its note.
    enum SheetTab { DiagnosisSheetsTab, NValueSheetsTab };
    QTabWidget* sheetTabs;
    QWidget *diagnosisTab, *nvalueTab;
    QListWidget *diagnosisSheets, *nvalueSheets;
    QPushButton *diagnosisCheckAllButton, *diagnosisUncheckAllButton, *diagnosisInvertButton, *diagnosisPrintButton,
        *diagnosisCloseButton;
    QPushButton *nvalueCheckAllButton, *nvalueUncheckAllButton, *nvalueInvertButton, *nvaluePrintButton,
        *nvalueCloseButton;
    QLabel *diagnosisNoteMark, *diagnosisNote, *nvalueNoteMark, *nvalueNote;

    void Created();
    void Opened();
    void ResetPrintMenu();
    // "全て Check On", "全て Off", "On/Off反転" of either list.
    static void CheckAll(QListWidget* list);
    static void UncheckAll(QListWidget* list);
    static void InvertChecks(QListWidget* list);
    void PrintFirstTab();
    void PrintSecondTab();
    void CloseFirstTab();
    void CloseSecondTab();

    // Opens centred over the window it belongs to, as a dialog does.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Build();
    void Fill(QListWidget* list, std::vector<PrintMenuItem>& items,
              const std::vector<PrintMenuItem>& from);
    void PrintTicked(QListWidget* list, const std::vector<PrintMenuItem>& items);

    Project& project_;
    SheetPrinter print_;
    std::unique_ptr<PrintTarget> ownTarget_;
    PrintTarget* target_;
    std::vector<PrintMenuItem> diagnosisItems_, nvalueItems_;
};
