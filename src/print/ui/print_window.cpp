/*
 * Builds the print dialog: two tabs, each holding a check list of sheets beside five buttons. Each
 * show that the program asks for (not one from the window system) packs the general items and
 * rebuilds both lists from the project. The print buttons print the ticked items of their tab
 * through the target. Before a run they may ask whether to print out-of-date results or to
 * overwrite earlier files, and after it they report a stop, the files written and the target's run
 * note. Every button click runs inside GuardCommand, and the target is either owned (made from the
 * current printer) or borrowed from the caller.
 */
#include "print/ui/print_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "model/general_items_pack.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "platform/gui/window_design.h"
#include "platform/messages.h"
#include "platform/gui/command_guard.h"
#include "platform/gui/page_keys.h"
#include "platform/gui/qt_dialogs.h"
#include "print/sheet_frame.h"
#include "print/ui/print_progress_window.h"
#include "print/ui/printer_target.h"

namespace {

// The parent takes ownership of the label, and adjustSize fits it to its text at the given
// top-left corner.
QLabel* NewLabel(QWidget* parent, const char* text, int x, int y) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QPushButton* NewButton(QWidget* parent, const char* caption, int y) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    // Every button shares x 256 and a size of 161×25, so only y differs and the buttons form one
    // column to the right of the 233-wide list.
    button->setGeometry(256, y, 161, 25);
    return button;
}

// Hands the widgets BuildTab made back to Build so they can be stored in named members. The
// buttons are in order: check all, all off, invert, print, close.
struct TabWidgets {
    QListWidget* list;
    QPushButton* buttons[5];
    QLabel *note, *text;
};

// A tab's check list, its five buttons and its note.
TabWidgets BuildTab(QWidget* tab, const char* note, int noteX, int textX) {
    TabWidgets w;
    w.list = new QListWidget(tab);
    w.list->setGeometry(16, 16, 233, 265);
    w.list->setUniformItemSizes(true);
    // The y values leave a gap between 121 (96 plus the button height of 25) and 224 for the note
    // placed at y 136.
    const std::pair<const char*, int> buttons[] = {{"全て Check On", 32}, {"全て Off", 64},
                                                   {"On/Off反転", 96},    {"印   刷", 224},
                                                   {"印刷  終了", 256}};
    for (int i = 0; i < 5; ++i) w.buttons[i] = NewButton(tab, buttons[i].first, buttons[i].second);
    w.note = NewLabel(tab, "注）", noteX, 136);
    w.text = NewLabel(tab, note, textX, 136);
    w.text->setWordWrap(true);
    // NewLabel already sized the label on one line, so it is sized again after wrapping to 130 px
    // to grow its height for the wrapped lines.
    w.text->setFixedWidth(130);
    w.text->adjustSize();
    return w;
}

// `tick` maps each item's current state to its new one: for example, InvertChecks passes
// `!ticked`. An empty list is left unchanged.
void SetAllChecks(QListWidget* list, const std::function<bool(bool)>& tick) {
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        const bool ticked = item->checkState() == Qt::Checked;
        item->setCheckState(tick(ticked) ? Qt::Checked : Qt::Unchecked);
    }
}

}  // namespace

// Prints with PrintSheet on a PrinterTarget made from CurrentPrinter(). target_ is declared after
// ownTarget_, so it is initialised afterwards and can point at it, and the rest of the class uses
// only target_.
PrintWindow::PrintWindow(Project& project, QWidget* parent)
    : QDialog(parent), project_(project), print_(PrintSheet),
      ownTarget_(std::make_unique<PrinterTarget>(CurrentPrinter())), target_(ownTarget_.get()) {
    Build();
}

// The borrowed target must outlive this window, because ownTarget_ stays null and nothing here
// keeps the target alive.
PrintWindow::PrintWindow(Project& project, SheetPrinter print, PrintTarget& target, QWidget* parent)
    : QDialog(parent), project_(project), print_(std::move(print)), target_(&target) {
    Build();
}

PrintWindow::~PrintWindow() = default;

void PrintWindow::Build() {
    SetUpDesignedWindow(this, "   印  刷", {0, 0, 520, 430});
    setFixedSize(520, 430);

    promptLabel = NewLabel(this, " 印刷するシートを選んで下さい！", 48, 32);
    promptLabel->setFont(DesignFont(16));
    promptLabel->adjustSize();
    promptUnderline = new QWidget(this);
    promptUnderline->setGeometry(48, 54, 217, 2);
    SetBackground(promptUnderline, Qt::black);
    tickHintLabel = NewLabel(this, "(該当項目にレ点記入)", 272, 34);

    sheetTabs = new QTabWidget(this);
    sheetTabs->setGeometry(40, 72, 449, 337);
    diagnosisTab = new QWidget;
    nvalueTab = new QWidget;
    sheetTabs->addTab(diagnosisTab, "診断・補強");
    sheetTabs->addTab(nvalueTab, "診断用Ｎ値");
    TurnPagesByKeys(this);

    TabWidgets first = BuildTab(diagnosisTab, "入力チェックすれば耐力・評点等を印刷できます", 263, 283);
    diagnosisSheets = first.list;
    // Assigns the five pointers in one statement, in the button order BuildTab uses.
    std::tie(diagnosisCheckAllButton, diagnosisUncheckAllButton, diagnosisInvertButton, diagnosisPrintButton,
             diagnosisCloseButton) =
        std::tie(first.buttons[0], first.buttons[1], first.buttons[2], first.buttons[3], first.buttons[4]);
    diagnosisNoteMark = first.note;
    diagnosisNote = first.text;
    TabWidgets second = BuildTab(nvalueTab, "入力チェックすれば診断用Ｎ値を印刷できます", 264, 285);
    nvalueSheets = second.list;
    std::tie(nvalueCheckAllButton, nvalueUncheckAllButton, nvalueInvertButton, nvaluePrintButton, nvalueCloseButton) =
        std::tie(second.buttons[0], second.buttons[1], second.buttons[2], second.buttons[3], second.buttons[4]);
    nvalueNoteMark = second.note;
    nvalueNote = second.text;

    const std::pair<QPushButton*, std::function<void()>> handlers[] = {
        {diagnosisCheckAllButton, [this] { CheckAll(diagnosisSheets); }},
        {diagnosisUncheckAllButton, [this] { UncheckAll(diagnosisSheets); }},
        {diagnosisInvertButton, [this] { InvertChecks(diagnosisSheets); }},
        {diagnosisPrintButton, [this] { PrintFirstTab(); }},
        {diagnosisCloseButton, [this] { CloseFirstTab(); }},
        {nvalueCheckAllButton, [this] { CheckAll(nvalueSheets); }},
        {nvalueUncheckAllButton, [this] { UncheckAll(nvalueSheets); }},
        {nvalueInvertButton, [this] { InvertChecks(nvalueSheets); }},
        {nvaluePrintButton, [this] { PrintSecondTab(); }},
        {nvalueCloseButton, [this] { CloseSecondTab(); }},
    };
    // Each handler is copied into its lambda because the `handlers` array is local to Build and is
    // gone once Build returns.
    for (const auto& [button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, [handler = handler] { GuardCommand(handler); });
    // Created disables check-all and invert on the diagnosis tab only, until Opened sets them from
    // the lists. The N-value tab's buttons stay enabled.
    Created();
}

void PrintWindow::Created() {
    diagnosisCheckAllButton->setEnabled(false);
    diagnosisInvertButton->setEnabled(false);
}

void PrintWindow::setVisible(bool visible) {
    // Runs only when the dialog goes from hidden to shown and has a parent. For example, a 520×430
    // frame centred on (800,500) moves to (540,285).
    if (visible && !isVisible() && parentWidget()) {
        QRect place(QPoint(), frameGeometry().size());
        place.moveCenter(parentWidget()->window()->frameGeometry().center());
        move(place.topLeft());
    }
    QDialog::setVisible(visible);
}

void PrintWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example restoring a minimised window.
    // It does not rebuild the lists, so the ticks survive it.
    if (!event->spontaneous()) GuardCommand([this] { Opened(); });
}

// Clears only the diagnosis list and its items; Opened clears the N-value list itself.
void PrintWindow::ResetPrintMenu() {
    diagnosisSheets->clear();
    diagnosisItems_.clear();
    diagnosisCheckAllButton->setEnabled(false);
    diagnosisInvertButton->setEnabled(false);
}

// `items` is kept parallel to the list rows, so row i is items[i]. PrintTicked pairs ticks with
// items by this index, and every row starts unticked and 15 px high.
void PrintWindow::Fill(QListWidget* list, std::vector<PrintMenuItem>& items,
                     const std::vector<PrintMenuItem>& from) {
    list->clear();
    items = from;
    for (const PrintMenuItem& item : items) {
        auto* row = new QListWidgetItem(QString::fromStdString(item.text), list);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Unchecked);
        row->setSizeHint(QSize(0, 15));
    }
}

// Both lists are rebuilt from empty at every show. The general items are
// current: the print command takes them before it shows the menu.
void PrintWindow::Opened() {
    ResetPrintMenu();
    nvalueSheets->clear();
    nvalueItems_.clear();
    PackGeneralItems(project_);
    // The tab captions depend on the snow setting of the shown case, so they are set again at
    // every show.
    const auto captions = PrintMenuTabCaptions(ShownCase(project_).snow);
    sheetTabs->setTabText(DiagnosisSheetsTab, QString::fromStdString(captions.first));
    sheetTabs->setTabText(NValueSheetsTab, QString::fromStdString(captions.second));
    const PrintMenuLists lists = PrintMenuListsOf(project_);
    // Only the diagnosis tab's check-all and invert buttons follow checkButtonsEnabled.
    diagnosisCheckAllButton->setEnabled(lists.checkButtonsEnabled);
    diagnosisInvertButton->setEnabled(lists.checkButtonsEnabled);
    Fill(diagnosisSheets, diagnosisItems_, lists.tab1);
    Fill(nvalueSheets, nvalueItems_, lists.tab2);
}

void PrintWindow::CheckAll(QListWidget* list) {
    SetAllChecks(list, [](bool) { return true; });
}

void PrintWindow::UncheckAll(QListWidget* list) {
    SetAllChecks(list, [](bool) { return false; });
}

void PrintWindow::InvertChecks(QListWidget* list) {
    SetAllChecks(list, [](bool ticked) { return !ticked; });
}

void PrintWindow::PrintTicked(QListWidget* list, const std::vector<PrintMenuItem>& menuItems) {
    // jobs and printed live outside the hold's block because the closing message, sent after the
    // hold ends, compares them.
    int jobs = 0;
    std::vector<std::string> printed;
    {
        // Nothing the designer does until the run ends reaches this window,
        // and the run prints from its own copy of the list and its ticks.
        const PrintRunInputHold hold(this);
        const std::vector<PrintMenuItem> items = menuItems;
        std::vector<bool> ticked;
        // ticked[i] belongs to items[i], in the row order Fill built.
        for (int i = 0; i < list->count(); ++i) ticked.push_back(list->item(i)->checkState() == Qt::Checked);
        // Nothing ticked is no run: nothing printed and nothing said, not
        // even where the last run's files went.
        jobs = static_cast<int>(std::count(ticked.begin(), ticked.end(), true));
        if (jobs == 0) return;
        // A file the run cannot write ends it before anything is written.
        const std::vector<std::string> toWrite = target_->FilesToWrite(jobs);
        RequireWritableFiles(toWrite);
        // Results of older inputs print only when the designer wants them.
        if (PrintsOutOfDateResults(project_, items, ticked) &&
            MessageDlg(kOutOfDateResults, MsgDlgType::Confirmation, mbOK | mbCancel) != mrOk)
            return;
        // Files of an earlier run are written over only when the designer wants.
        if (const std::string replace = ReplaceFilesQuestion(toWrite);
            !replace.empty() && MessageDlg(replace, MsgDlgType::Confirmation, mbOK | mbCancel) != mrOk)
            return;
        // The context carries the target and project that the sheet printer draws with.
        PrintContext context{*target_, project_};
        // The progress window lasts until the block ends. The callback hands each sheet's number,
        // count and item text to progress.Next and returns its result to the run.
        PrintProgressWindow progress(this);
        try {
            printed = PrintTickedItems(items, ticked, context, print_,
                                       [&progress](int sheet, int sheets, const std::string& itemText) {
                                           return progress.Next(sheet, sheets, itemText);
                                       });
        } catch (const std::exception& e) {
            // What the run met before it failed goes with why it failed.
            const std::string note = target_->RunNote();
            // With no note, the original exception is rethrown with its own type. Otherwise a
            // runtime_error replaces it, holding the original message, a blank line and the note.
            if (note.empty()) throw;
            throw std::runtime_error(std::string(e.what()) + "\n\n" + note);
        }
    }
    // A run the designer stopped says so, and where the sheets it printed
    // went; every run says what the printer did otherwise than asked.
    std::string message = int(printed.size()) < jobs ? StoppedRunMessage(printed, jobs, target_->RunFiles())
                                                     : PrintedFilesMessage(target_->RunFiles());
    if (const std::string note = target_->RunNote(); !note.empty()) message += (message.empty() ? "" : "\n\n") + note;
    // If there is neither a message nor a note, nothing is shown.
    if (!message.empty()) ShowMessage(message);
}

void PrintWindow::PrintFirstTab() { PrintTicked(diagnosisSheets, diagnosisItems_); }
void PrintWindow::PrintSecondTab() { PrintTicked(nvalueSheets, nvalueItems_); }

// Only this tab's list and items are cleared. The other tab keeps its rows until the next Opened
// clears both.
void PrintWindow::CloseFirstTab() {
    diagnosisSheets->clear();
    diagnosisItems_.clear();
    close();
}

void PrintWindow::CloseSecondTab() {
    nvalueSheets->clear();
    nvalueItems_.clear();
    close();
}
