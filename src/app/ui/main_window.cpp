#include "app/ui/main_window.h"

#include <QGuiApplication>
#include <QScreen>

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QShortcut>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_reset.h"
#include "generalitems/ui/general_items_window.h"
#include "app/ui/overview_window.h"
#include "app/ui/version_window.h"
#include "platform/gui/window_arrange.h"
#include "platform/gui/window_design.h"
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

TMain_Form::TMain_Form(Project& project, const StepRegistry& steps)
    : project_(project), steps_(steps) {
    setFont(DesignFont(12));
    MdiArea = new QMdiArea(this);
    MdiArea->setBackground(QColor(160, 160, 160));  // the button-shadow colour
    MdiArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(MdiArea);
    BuildMenu();
    // Ctrl+F6 and Ctrl+Shift+F6 go round the child windows.
    auto* nextChild = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), this);
    connect(nextChild, &QShortcut::activated, MdiArea, &QMdiArea::activateNextSubWindow);
    auto* previousChild = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), this);
    connect(previousChild, &QShortcut::activated, MdiArea, &QMdiArea::activatePreviousSubWindow);
    connect(this, &QWidget::windowTitleChanged, this, &TMain_Form::ShowTitle);
    connect(MdiArea, &QMdiArea::subWindowActivated, this, &TMain_Form::ShowTitle);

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
TMain_Form::~TMain_Form() {
    disconnect(this, &QWidget::windowTitleChanged, this, &TMain_Form::ShowTitle);
    MdiArea->disconnect(this);
    for (QMdiSubWindow* frame : MdiArea->subWindowList()) frame->disconnect(this);
}

void TMain_Form::SetCaption(const std::string& caption) {
    caption_ = caption;
    ShowTitle();
}

// Qt joins the caption it saw when a child was maximised with that child's;
// a caption set later would give way to the old one. So the title is made
// here whenever the caption, the child in front or its state changes.
void TMain_Form::ShowTitle() {
    QString title = QString::fromStdString(caption_);
    QMdiSubWindow* front = MdiArea->currentSubWindow();
    if (front && front->isMaximized() && front->widget())
        title += " - [" + front->widget()->windowTitle() + "]";
    if (windowTitle() != title) setWindowTitle(title);
}

void TMain_Form::BuildMenu() {
    QMenuBar* bar = menuBar();

    File1 = bar->addMenu("ファイル(&F)");
    connect(File1, &QMenu::aboutToShow, this, [this] { GuardCommand([this] { File1Click(); }); });
    N7 = File1->addAction("新 規(&N)");
    N8 = File1->addMenu("既存ファイル(&O)");
    V20 = N8->addAction("ZumorinV2.0(&2V)");
    File1->addSeparator();
    N10 = File1->addAction("上書保存(&S)");
    SaveAs1 = File1->addAction("名前を付けて保存(&A)");
    File1->addSeparator();
    N12 = File1->addAction("印 刷(&P)");
    N13 = File1->addAction("プリンタの設定(&U)");
    File1->addSeparator();
    N22 = File1->addAction("終 了(&X)");

    N2 = bar->addAction("　一般事項(&G)");
    N3 = bar->addAction("　プラン入力(&P)");
    N5 = bar->addAction(" 入力チェック(&I)");
    N6 = bar->addAction("制震補強(&D)");
    About1 = bar->addMenu(" ヘルプ(&H)");
    N1 = About1->addAction("操作の概要");
    About2 = About1->addAction("バージョン情報");

    const std::pair<QAction*, void (TMain_Form::*)()> commands[] = {
        {N7, &TMain_Form::N7Click},       {V20, &TMain_Form::V20Click},
        {N10, &TMain_Form::N10Click},     {SaveAs1, &TMain_Form::SaveAs1Click},
        {N12, &TMain_Form::N12Click},     {N13, &TMain_Form::N13Click},
        {N22, &TMain_Form::N22Click},     {N2, &TMain_Form::N2Click},
        {N3, &TMain_Form::N3Click},       {N5, &TMain_Form::N5Click},
        {N6, &TMain_Form::N6Click},       {N1, &TMain_Form::N1Click},
        {About2, &TMain_Form::About2Click},
    };
    for (const auto& [action, handler] : commands)
        connect(action, &QAction::triggered, this,
                [this, handler = handler] { GuardCommand([this, handler] { (this->*handler)(); }); });
}

QWidget* TMain_Form::AddChild(QWidget* form) {
    QMdiSubWindow* frame = MdiArea->addSubWindow(form);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(frame, &QMdiSubWindow::windowStateChanged, this, &TMain_Form::ShowTitle);
    return form;
}

void TMain_Form::CreateForms() {
    Form_Prn = new TForm_Prn(project_, this);
    Form_Ver = new TForm_Ver(this);
    Form_Shitsu = new TForm_Shitsu(this);
    Form_Sousa = new TForm_Sousa(this);
    Form_nyuu_che = new TForm_nyuu_che(project_, steps_, resultWindows_, this);
    Form_Hyouji = new TForm_Hyouji(project_, this);
    AddChild(Form_Fes = new TForm_Fes(project_))->show();
    AddChild(Form_Fusezu = new TForm_Fusezu(project_));
    Form_Fusezu->Editor().pickRoomName = [this] { return Form_Shitsu->Pick(); };
    Form_Shitsu->onChoose = [this] { Form_Fusezu->PaintBox11->update(); };
    MaximiseForm(Form_Fusezu);
    AddChild(Form_Nchi = new TForm_Nchi(project_, steps_));
    MaximiseForm(Form_Nchi);
    // TForm_Ippan.FormCreate: the general-item defaults, then the window.
    ResetGeneralItemsForm(project_);
    AddChild(Form_Ippan = new TForm_Ippan(project_));
    for (QWidget* form : std::initializer_list<QWidget*>{Form_Fes, Form_Hyouji, Form_Nchi})
        resultCaptions_.emplace_back(form, form->windowTitle());
    // A child window shown while others are maximised comes up maximised too,
    // in front of them.
    MaximiseForm(Form_Ippan);
    ShowForm(Form_Ippan);
    resultWindows_.SetForms(Form_Fes, Form_Hyouji, Form_Nchi);
    for (QWidget* form : std::initializer_list<QWidget*>{Form_Prn, Form_Ver, Form_Shitsu, Form_Sousa, Form_nyuu_che,
                                                         Form_Hyouji, Form_Fes, Form_Fusezu, Form_Nchi, Form_Ippan})
        PutLabelsBeneath(form);
    // Windows that read the general items on activation take them first.
    Form_Fusezu->onActivating = [this] { Form_Ippan->Leave(); };
    Form_Fes->onActivating = [this] { Form_Ippan->Leave(); };
}

std::string TMain_Form::PlanName() const { return project_.Ippan.Edit(2); }

void TMain_Form::HideHelpAndCheckWindows() {
    Form_nyuu_che->hide();
    Form_Ver->hide();
    Form_Sousa->hide();
}

void TMain_Form::File1Click() { HideHelpAndCheckWindows(); }

// A calculation names its result window after the case it ran; with the
// results of a new or opened project the names of the old run go too.
void TMain_Form::ResetResultCaptions() {
    for (const auto& [form, caption] : resultCaptions_) form->setWindowTitle(caption);
}

bool TMain_Form::GeneralItemsStored(TForm_Ippan::StoreWhen when) {
    if (Form_Ippan->StoreForCommand(when)) return true;
    // The general items are in front now, as the general-items command
    // brings them.
    HideHelpAndCheckWindows();
    return false;
}

void TMain_Form::N7Click() {
    MaximiseForm(Form_Ippan);
    SetCaption(kNewProjectCaption);
    NewProject(project_);
    Form_Fusezu->ProjectReplaced();
    ResetGeneralItemsForm(project_);
    Form_Ippan->RefreshControls();
    ResetResultCaptions();
    HideHelpAndCheckWindows();
}

void TMain_Form::V20Click() {
    if (const auto path = CurrentDialogs().OpenFileName(kProjectFileFilter)) {
        const std::string message = OpenProject(project_, *path, ResetGeneralItemsForm);
        if (message.empty()) {
            Form_Fusezu->ProjectReplaced();
            Form_Ippan->RefreshControls();
            ResetResultCaptions();
            SetCaption(OpenedCaption(project_.ProjectFileName));
        } else {
            ShowMessage(message);
        }
    }
    HideHelpAndCheckWindows();
    MaximiseForm(Form_Ippan);
    MinimiseForm(Form_Fes);
    MinimiseForm(Form_Fusezu);
}

void TMain_Form::N10Click() {
    if (!GeneralItemsStored()) return;
    if (const auto caption = SaveProjectCommand(project_, SaveKind::Overwrite, PlanName()))
        SetCaption(*caption);
}

void TMain_Form::SaveAs1Click() {
    if (!GeneralItemsStored()) return;
    if (const auto caption = SaveProjectCommand(project_, SaveKind::SaveAs, PlanName()))
        SetCaption(*caption);
}

// Each opening of the print menu brings the general items up to date first.
void TMain_Form::N12Click() {
    if (!GeneralItemsStored(TForm_Ippan::StoreWhen::Always)) return;
    OfferPdfFile();
    Form_Prn->exec();
}

void TMain_Form::N13Click() {
    OfferPdfFile();
    CurrentDialogs().PrinterSetup();
}

void TMain_Form::OfferPdfFile() {
    QPrinter& printer = CurrentPrinter();
    if (printer.outputFormat() != QPrinter::PdfFormat) return;
    const QString chosen = printer.outputFileName();
    if (!chosen.isEmpty() && chosen != offeredPdfFile_) return;  // the user's choice holds
    offeredPdfFile_ = QString::fromStdString(DefaultPdfFileName(project_.ProjectFileName, PlanName()));
    printer.setOutputFileName(offeredPdfFile_);
}

void TMain_Form::N22Click() { close(); }

void TMain_Form::N2Click() {
    MaximiseForm(Form_Ippan);
    MinimiseForm(Form_Fes);
    MinimiseForm(Form_Fusezu);
    HideHelpAndCheckWindows();
}

void TMain_Form::N3Click() {
    MaximiseForm(Form_Fusezu);
    MinimiseForm(Form_Ippan);
    MinimiseForm(Form_Fes);
    ShowForm(Form_Fusezu);
    HideHelpAndCheckWindows();
}

void TMain_Form::N5Click() {
    // The rows are built from the items just entered.
    if (!GeneralItemsStored()) return;
    Form_Ippan->LeaveStored([this] {
        MinimiseForm(Form_Fes);
        MaximiseForm(Form_Fes);
    });
    StartInputCheck(project_);
    Form_Ver->hide();
    Form_Sousa->hide();
    ShowInputCheck();
}

void TMain_Form::N6Click() {
    if (GeneralItemsStored() && StartDampingCheck(project_)) ShowInputCheck();
}

void TMain_Form::ShowInputCheck() {
    // Showing runs the checks; an open window runs them again.
    if (Form_nyuu_che->isVisible()) Form_nyuu_che->RunChecksAgain();
    ShowForm(Form_nyuu_che);
}

void TMain_Form::N1Click() {
    ShowForm(Form_Sousa);
    Form_Ver->hide();
}

void TMain_Form::About2Click() {
    ShowForm(Form_Ver);
    Form_Sousa->hide();
}
