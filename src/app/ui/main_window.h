#pragma once
// The main window: the frame in which the general-items, plan-input, score
// and N-value windows live, with the main menu and its commands. It creates
// every other window of the program once and keeps it until exit.
#include <QMainWindow>
#include <string>
#include <utility>
#include <vector>

#include "generalitems/ui/general_items_window.h"

#include "app/document_commands.h"
#include "app/ui/result_windows.h"

struct Project;
class StepRunner;
class QAction;
class QMdiArea;
class QMenu;
class PrintWindow;
class VersionWindow;
class RoomNamePicker;
class OverviewWindow;
class InputCheckWindow;
class WallTallyWindow;
class ScoreWindow;
class PlanWindow;
class NValueWindow;

class MainWindow : public QMainWindow {
public:
    // Created: maximised, shown, captioned, and the project reset, before
    // any other window exists.
    MainWindow(Project& project, const StepRunner& steps);
    ~MainWindow() override;

    // The other windows, in the order the program creates them.
    void CreateForms();

    // The frame's own caption; while a maximised child window is in front the
    // title bar adds that window's caption to it.
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    QMdiArea* mdiArea;
    QMenu *fileMenu, *openMenu, *helpMenu;
    QAction *newAction, *openAction, *saveAction, *saveAsAction, *printAction, *printerSetupAction, *exitAction;
    QAction *generalItemsAction, *planInputAction, *inputCheckAction, *dampingAction, *overviewAction, *versionAction;

    PrintWindow* printWindow = nullptr;
    VersionWindow* versionWindow = nullptr;
    RoomNamePicker* roomNamePicker = nullptr;
    OverviewWindow* overviewWindow = nullptr;
    InputCheckWindow* inputCheckWindow = nullptr;
    WallTallyWindow* wallTallyWindow = nullptr;
    ScoreWindow* scoreWindow = nullptr;
    PlanWindow* planWindow = nullptr;
    NValueWindow* nValueWindow = nullptr;
    GeneralItemsWindow* generalItemsWindow = nullptr;

    // Menu commands.
    void FileMenuOpening();
    void New();
    void Open();
    void Save();
    void SaveAs();
    void Print();
    void PrinterSetup();
    void Exit();
    void ShowGeneralItems();
    void ShowPlanInput();
    void InputCheck();
    void DampingReinforcement();
    void ShowOverview();
    void ShowVersion();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void ShowTitle();
    QWidget* AddChild(QWidget* form);
    void HideHelpAndCheckWindows();
    // The results of the project before are gone: every result window shows
    // none, under its first caption, and the detail window goes.
    void ShowNoResults();
    // The general items for a command that uses them; false when they do not
    // read (the command stops, the general items are in front at the fault).
    bool GeneralItemsStored(GeneralItemsWindow::StoreWhen when = GeneralItemsWindow::StoreWhen::Pending);
    // Brings the input-check window to the front with the checks of this cycle.
    void ShowInputCheck();
    std::string PlanName() const;
    // Before the project in hand goes: the one SaveQuestion, where there is
    // one. はい saves as 上書保存 does, キャンセル stops, any other answer
    // goes on without saving. False: the command stops with everything as
    // it was (cancelled, or the save wrote nothing).
    bool ProjectMayGo(ProjectGoes how);
    // Until the user chooses a PDF file, the printer holds the default file of
    // the project as it is now (its plan name and folder), on a queue too:
    // PDF output prints to it, and PDF output chosen in the set-up starts
    // with it.
    void OfferPdfFile();

    Project& project_;
    const StepRunner& steps_;
    ResultWindowsOnForms resultWindows_;
    std::string caption_;
    std::string offeredPdfFile_;
};
