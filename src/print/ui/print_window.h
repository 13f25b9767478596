#pragma once
// The print menu, shown modally by the main menu, which first takes the
// general items of the general-items window (a failed transfer keeps this
// window closed): two tabs of check lists of the sheets the current results
// allow, and the buttons that tick them and print the ticked ones in list
// order, each as a print job of its own.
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

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QWidget* Shape1;
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2;
    QListWidget *CheckListBox1, *CheckListBox2;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5;
    QPushButton *Button6, *Button7, *Button8, *Button9, *Button10;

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
    std::vector<PrintMenuItem> items1_, items2_;
};
