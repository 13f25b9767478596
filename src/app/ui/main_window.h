#pragma once
// The main window: the frame in which the general-items, plan-input, score
// and N-value windows live, with the main menu and its commands. It creates
// every other window of the program once and keeps it until exit.
#include <QMainWindow>
#include <string>
#include <utility>
#include <vector>

#include "generalitems/ui/general_items_window.h"

#include "app/ui/result_windows.h"

struct Project;
class StepRegistry;
class QAction;
class QMdiArea;
class QMenu;
class TForm_Prn;
class TForm_Ver;
class TForm_Shitsu;
class TForm_Sousa;
class TForm_nyuu_che;
class TForm_Hyouji;
class TForm_Fes;
class TForm_Fusezu;
class TForm_Nchi;

class TMain_Form : public QMainWindow {
public:
    // FormCreate: maximised, shown, captioned, and the project reset, before
    // any other window exists.
    TMain_Form(Project& project, const StepRegistry& steps);
    ~TMain_Form() override;

    // The other windows, in the order the program creates them.
    void CreateForms();

    // The frame's own caption; while a maximised child window is in front the
    // title bar adds that window's caption to it.
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    QMdiArea* MdiArea;
    QMenu *File1, *N8, *About1;
    QAction *N7, *V20, *N10, *SaveAs1, *N12, *N13, *N22;
    QAction *N2, *N3, *N5, *N6, *N1, *About2;

    TForm_Prn* Form_Prn = nullptr;
    TForm_Ver* Form_Ver = nullptr;
    TForm_Shitsu* Form_Shitsu = nullptr;
    TForm_Sousa* Form_Sousa = nullptr;
    TForm_nyuu_che* Form_nyuu_che = nullptr;
    TForm_Hyouji* Form_Hyouji = nullptr;
    TForm_Fes* Form_Fes = nullptr;
    TForm_Fusezu* Form_Fusezu = nullptr;
    TForm_Nchi* Form_Nchi = nullptr;
    TForm_Ippan* Form_Ippan = nullptr;

    // Menu commands.
    void File1Click();
    void N7Click();
    void V20Click();
    void N10Click();
    void SaveAs1Click();
    void N12Click();
    void N13Click();
    void N22Click();
    void N2Click();
    void N3Click();
    void N5Click();
    void N6Click();
    void N1Click();
    void About2Click();

private:
    void BuildMenu();
    void ShowTitle();
    QWidget* AddChild(QWidget* form);
    void HideHelpAndCheckWindows();
    void ResetResultCaptions();
    // The general items for a command that uses them; false when they do not
    // read (the command stops, the general items are in front at the fault).
    bool GeneralItemsStored(TForm_Ippan::StoreWhen when = TForm_Ippan::StoreWhen::Pending);
    // Brings the input-check window to the front with the checks of this cycle.
    void ShowInputCheck();
    std::string PlanName() const;
    // PDF output without a file the user chose prints to the default file of
    // the project as it is now (its plan name and folder).
    void OfferPdfFile();

    Project& project_;
    const StepRegistry& steps_;
    ResultWindowsOnForms resultWindows_;
    std::string caption_;
    QString offeredPdfFile_;
    // The result windows with their captions at start-up.
    std::vector<std::pair<QWidget*, QString>> resultCaptions_;
};
