#include "app/ui/main_window.h"

#include <QGuiApplication>
#include <QScreen>

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "generalitems/ui/general_items_window.h"
#include "app/ui/overview_window.h"
#include "app/ui/version_window.h"
#include "platform/gui/window_arrange.h"
#include "platform/gui/window_design.h"
#include "platform/gui/window_scroll.h"
#include "app/ui/input_check_window.h"
#include "nvalue/ui/nvalue_window.h"
#include "plan/editor/ui/plan_window.h"
#include "plan/editor/ui/room_name_picker.h"
#include "platform/dialogs.h"
#include "platform/gui/command_guard.h"
#include "platform/gui/qt_dialogs.h"
#include "platform/messages.h"
#include "print/ui/print_window.h"
#include "score/ui/score_window.h"
#include "score/ui/wall_tally_window.h"

MainWindow::MainWindow(Project& project, const StepRunner& steps)
    : project_(project), steps_(steps) {
    setFont(DesignFont(12));
    mdiArea = new QMdiArea(this);
    mdiArea->setBackground(QColor(160, 160, 160));  // the button-shadow colour
    mdiArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(mdiArea);
    // A child's activation reads the model: the general items of the child
    // left go into it before any window hears of the activation (slots run
    // in the order of connection, and this is the first).
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        if (active && generalItemsWindow && active->widget() != generalItemsWindow) generalItemsWindow->Leave();
    });
    BuildMenu();
    // Ctrl+F6 and Ctrl+Shift+F6 go round the child windows.
    auto* nextChild = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), this);
    connect(nextChild, &QShortcut::activated, mdiArea, [this] { ActivateNeighbourChild(mdiArea, true); });
    auto* previousChild = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), this);
    connect(previousChild, &QShortcut::activated, mdiArea, [this] { ActivateNeighbourChild(mdiArea, false); });
    connect(this, &QWidget::windowTitleChanged, this, &MainWindow::ShowTitle);
    connect(mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::ShowTitle);

    // Without a window manager (a bare X server) maximising does nothing, so
    // take the screen's size first.
    if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->availableGeometry());
    showMaximized();
    SetCaption(kNewProjectCaption);
    ResetProjectData(project_);
    SetUpCurrentPrinter();
}

// The title follows the child windows only while this window is whole: what
// the children signal while the window is being taken apart must not reach it.
MainWindow::~MainWindow() {
    disconnect(this, &QWidget::windowTitleChanged, this, &MainWindow::ShowTitle);
    mdiArea->disconnect(this);
    for (QMdiSubWindow* frame : mdiArea->subWindowList()) frame->disconnect(this);
}

void MainWindow::SetCaption(const std::string& caption) {
    caption_ = caption;
    ShowTitle();
}

// Qt joins the caption it saw when a child was maximised with that child's;
// a caption set later would give way to the old one. So the title is made
// here whenever the caption, the child in front or its state changes.
void MainWindow::ShowTitle() {
    QString title = QString::fromStdString(caption_);
    QMdiSubWindow* front = mdiArea->currentSubWindow();
    if (front && front->isMaximized() && front->widget())
        title += " - [" + front->widget()->windowTitle() + "]";
    if (windowTitle() != title) setWindowTitle(title);
}

void MainWindow::BuildMenu() {
    QMenuBar* bar = menuBar();

    fileMenu = bar->addMenu("ファイル(&F)");
    connect(fileMenu, &QMenu::aboutToShow, this, [this] { GuardCommand([this] { FileMenuOpening(); }); });
    newAction = fileMenu->addAction("新 規(&N)");
    openMenu = fileMenu->addMenu("既存ファイル(&O)");
    openAction = openMenu->addAction("ZumorinV2.0(&2V)");
    fileMenu->addSeparator();
    saveAction = fileMenu->addAction("上書保存(&S)");
    saveAsAction = fileMenu->addAction("名前を付けて保存(&A)");
    fileMenu->addSeparator();
    printAction = fileMenu->addAction("印 刷(&P)");
    printerSetupAction = fileMenu->addAction("プリンタの設定(&U)");
    fileMenu->addSeparator();
    exitAction = fileMenu->addAction("終 了(&X)");

    generalItemsAction = bar->addAction("　一般事項(&G)");
    planInputAction = bar->addAction("　プラン入力(&P)");
    inputCheckAction = bar->addAction(" 入力チェック(&I)");
    dampingAction = bar->addAction("制震補強(&D)");
    helpMenu = bar->addMenu(" ヘルプ(&H)");
    overviewAction = helpMenu->addAction("操作の概要");
    versionAction = helpMenu->addAction("バージョン情報");

    const std::pair<QAction*, void (MainWindow::*)()> commands[] = {
        {newAction, &MainWindow::New},       {openAction, &MainWindow::Open},
        {saveAction, &MainWindow::Save},     {saveAsAction, &MainWindow::SaveAs},
        {printAction, &MainWindow::Print},     {printerSetupAction, &MainWindow::PrinterSetup},
        {exitAction, &MainWindow::Exit},     {generalItemsAction, &MainWindow::ShowGeneralItems},
        {planInputAction, &MainWindow::ShowPlanInput},       {inputCheckAction, &MainWindow::InputCheck},
        {dampingAction, &MainWindow::DampingReinforcement},       {overviewAction, &MainWindow::ShowOverview},
        {versionAction, &MainWindow::ShowVersion},
    };
    for (const auto& [action, handler] : commands)
        connect(action, &QAction::triggered, this,
                [this, handler = handler] { GuardCommand([this, handler] { (this->*handler)(); }); });
}

QWidget* MainWindow::AddChild(QWidget* form) {
    QMdiSubWindow* frame = AddChildWindow(mdiArea, form);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(frame, &QMdiSubWindow::windowStateChanged, this, &MainWindow::ShowTitle);
    return form;
}

void MainWindow::CreateForms() {
    printWindow = new PrintWindow(project_, this);
    versionWindow = new VersionWindow(this);
    roomNamePicker = new RoomNamePicker(this);
    overviewWindow = new OverviewWindow(this);
    inputCheckWindow = new InputCheckWindow(project_, steps_, resultWindows_, this);
    wallTallyWindow = new WallTallyWindow(project_, this);
    // The windows of their own scroll as the child windows do.
    for (QWidget* form : std::initializer_list<QWidget*>{printWindow, versionWindow, roomNamePicker, overviewWindow,
                                                         inputCheckWindow, wallTallyWindow})
        ScrollWhenSmaller(form);
    AddChild(scoreWindow = new ScoreWindow(project_))->show();
    AddChild(planWindow = new PlanWindow(project_));
    planWindow->Editor().pickRoomName = [this] { return roomNamePicker->Pick(); };
    roomNamePicker->onChoose = [this] { planWindow->planCanvas->update(); };
    MaximiseForm(planWindow);
    AddChild(nValueWindow = new NValueWindow(project_, steps_));
    MaximiseForm(nValueWindow);
    // GeneralItemsWindow.Created: the general-item defaults, then the window.
    ResetGeneralItemsForm(project_);
    TakeAsSaved(project_);  // the project of start-up, as New makes one, holds nothing to save
    AddChild(generalItemsWindow = new GeneralItemsWindow(project_));
    // A child window shown while others are maximised comes up maximised too,
    // in front of them.
    MaximiseForm(generalItemsWindow);
    ShowForm(generalItemsWindow);
    resultWindows_.SetForms(scoreWindow, wallTallyWindow, nValueWindow);
    for (QWidget* form : std::initializer_list<QWidget*>{printWindow, versionWindow, roomNamePicker, overviewWindow, inputCheckWindow,
                                                         wallTallyWindow, scoreWindow, planWindow, nValueWindow, generalItemsWindow})
        PutLabelsBeneath(form);
    // 計算開始 takes the items the general-items window shows as the menu does.
    inputCheckWindow->TakeItemsWith([this] { return GeneralItemsStored(GeneralItemsWindow::StoreWhen::Always); });
    inputCheckWindow->TakeTypingWith([this] { return generalItemsWindow->TypingTaken(); });
}

std::string MainWindow::PlanName() const { return project_.ItemControls.Edit(kPlanNameEdit); }

void MainWindow::HideHelpAndCheckWindows() {
    inputCheckWindow->hide();
    versionWindow->hide();
    overviewWindow->hide();
}

void MainWindow::FileMenuOpening() { HideHelpAndCheckWindows(); }

// A calculation names its result window after the case it ran; with the
// results of a new or opened project the names of the old run go too, and the
// detail window, which would stay over the plan taking its input.
void MainWindow::ShowNoResults() {
    resultWindows_.ResultsEmptied();
    resultWindows_.HideDetailForm();
}

bool MainWindow::GeneralItemsStored(GeneralItemsWindow::StoreWhen when) {
    if (generalItemsWindow->StoreForCommand(when)) return true;
    // The general items are in front now, as the general-items command
    // brings them.
    HideHelpAndCheckWindows();
    return false;
}

void MainWindow::New() {
    if (!ProjectMayGo(ProjectGoes::Replaced)) return;
    MaximiseForm(generalItemsWindow);
    SetCaption(kNewProjectCaption);
    NewProject(project_);
    planWindow->ProjectReplaced();
    generalItemsWindow->ProjectReplaced();
    ShowNoResults();
    HideHelpAndCheckWindows();
}

void MainWindow::Open() {
    if (!ProjectMayGo(ProjectGoes::Replaced)) return;
    if (const auto path = CurrentDialogs().OpenFileName(kProjectFileFilter)) {
        const std::string message = OpenProject(project_, *path, ResetGeneralItemsForm);
        if (message.empty()) {
            planWindow->ProjectReplaced();
            generalItemsWindow->ProjectReplaced();
            ShowNoResults();
            SetCaption(OpenedCaption(project_.ProjectFileName));
            for (const std::string& leftOut : project_.LeftOutAtOpen) ShowMessage(leftOut);
        } else {
            ShowMessage(message);
        }
    }
    HideHelpAndCheckWindows();
    MaximiseForm(generalItemsWindow);
    MinimiseForm(scoreWindow);
    MinimiseForm(planWindow);
}

void MainWindow::Save() {
    if (!GeneralItemsStored()) return;
    if (const auto caption = SaveProjectCommand(project_, SaveKind::Overwrite, PlanName()))
        SetCaption(*caption);
}

void MainWindow::SaveAs() {
    if (!GeneralItemsStored()) return;
    if (const auto caption = SaveProjectCommand(project_, SaveKind::SaveAs, PlanName()))
        SetCaption(*caption);
}

// Each opening of the print menu brings the general items up to date first.
void MainWindow::Print() {
    if (!GeneralItemsStored(GeneralItemsWindow::StoreWhen::Always)) return;
    OfferPdfFile();
    printWindow->exec();
}

void MainWindow::PrinterSetup() {
    OfferPdfFile();
    CurrentDialogs().PrinterSetup();
}

void MainWindow::OfferPdfFile() {
    Printer& printer = CurrentPrinter();
    if (!printer.pdfFile.empty() && printer.pdfFile != offeredPdfFile_) return;  // the user's choice holds
    offeredPdfFile_ = DefaultPdfFileName(project_.ProjectFileName, PlanName());
    printer.pdfFile = offeredPdfFile_;
}

void MainWindow::Exit() { close(); }

bool MainWindow::ProjectMayGo(ProjectGoes how) {
    // What is still being typed in a cell counts as typed, however the
    // command was given (the menu, the close box, the window manager's key);
    // a text the cell refuses stops the command with the text kept.
    if (!generalItemsWindow->TypingTaken()) {
        HideHelpAndCheckWindows();
        return false;
    }
    const std::string question = SaveQuestion(project_, how);
    if (question.empty()) return true;
    const int answer = MessageDlg(question, MsgDlgType::Confirmation, mbYes | mbNo | mbCancel);
    if (answer == mrCancel) return false;
    if (answer != mrYes) return true;
    Save();
    // A save refused, cancelled or failed has shown why; the project stays.
    return SaveQuestion(project_, how).empty();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!ProjectMayGo(ProjectGoes::Closed)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::ShowGeneralItems() {
    MaximiseForm(generalItemsWindow);
    MinimiseForm(scoreWindow);
    MinimiseForm(planWindow);
    HideHelpAndCheckWindows();
}

void MainWindow::ShowPlanInput() {
    MaximiseForm(planWindow);
    MinimiseForm(generalItemsWindow);
    MinimiseForm(scoreWindow);
    ShowForm(planWindow);
    HideHelpAndCheckWindows();
}

void MainWindow::InputCheck() {
    // The rows are built from the items the window shows, also where they
    // were changed while it was not the window in front.
    if (!GeneralItemsStored(GeneralItemsWindow::StoreWhen::Always)) return;
    generalItemsWindow->LeaveStored([this] {
        MinimiseForm(scoreWindow);
        MaximiseForm(scoreWindow);
    });
    StartInputCheck(project_);
    versionWindow->hide();
    overviewWindow->hide();
    ShowInputCheck();
}

void MainWindow::DampingReinforcement() {
    if (GeneralItemsStored(GeneralItemsWindow::StoreWhen::Always) && StartDampingCheck(project_)) ShowInputCheck();
}

void MainWindow::ShowInputCheck() {
    // Showing runs the checks; an open window runs them again.
    if (inputCheckWindow->isVisible()) inputCheckWindow->RunChecksAgain();
    ShowForm(inputCheckWindow);
}

void MainWindow::ShowOverview() {
    ShowForm(overviewWindow);
    versionWindow->hide();
}

void MainWindow::ShowVersion() {
    ShowForm(versionWindow);
    overviewWindow->hide();
}
