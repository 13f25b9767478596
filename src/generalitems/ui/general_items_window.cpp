/*
 * Builds the general-items window: tab pages of numbered edits, combo boxes, tick boxes, a policy
 * memo and two grids, each bound to the matching numbered control in project_.ItemControls. Every
 * user change goes through Handle, which counts the edit, runs the model setter under
 * GuardCommand, then pushes the whole model back into the controls with RefreshControls. While
 * that push runs, refreshing_ keeps the resulting signals from being read as edits. Store commits
 * the items when another MDI child becomes active or when a command asks through StoreForCommand.
 * A refused item brings the window forward at the faulty control through ShowFault.
 */
#include "generalitems/ui/general_items_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

#include "model/element_skeleton.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "generalitems/skeleton_chart.h"
#include "generalitems/ui/page_body_scroll.h"
#include "generalitems/ui/policy_memo_edit.h"
#include "generalitems/ui/skeleton_chart_box.h"
#include "platform/gui/choice_list.h"
#include "platform/gui/tick_box_style.h"
#include "platform/gui/window_arrange.h"
#include "platform/canvas.h"
#include "platform/gui/command_guard.h"
#include "platform/gui/page_keys.h"
#include "platform/gui/text_grid_view.h"
#include "platform/messages.h"
#include "platform/project_text_file.h"

namespace {

constexpr int kUserGridNameWidth = 140;  // room for "D1 ルクダン(K型Br)"
// Backgrounds for tick boxes that can be ticked and for those the planning state closes, as
// RefreshEnabling sets them.
const QColor kOpenTick = clSilver;
const QColor kClosedTick = clGray;

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(const char* text) { return QString::fromUtf8(text); }
// Text typed by the user, with the characters the project file keeps only as
// their near twins already replaced.
std::string S(const QString& text) { return cp932::NormalizeTwins(text.toStdString()); }

QLabel* Label(const char* text, QWidget* parent = nullptr) { return new QLabel(Q(text), parent); }

// Base is set as well as Window, because line edits and the memo paint their text area with Base.
void SetBackground(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Whether a text control takes the key as text, as Qt's do: a character
// (a tab too) typed without Ctrl.
bool TypesText(const QKeyEvent* key) {
    // The keypad flag is masked off so number-pad keys count as text. Only Ctrl alone or
    // Ctrl+Shift mark a shortcut; any other combination that yields printable text counts as
    // typing.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->text().isEmpty() || modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QChar first = key->text().front();
    // Surrogates let through characters outside the basic plane, whose first code unit is not
    // printable on its own.
    return first.isPrint() || first.isSurrogate() || first == u'\t';
}

// A page of two columns, each kept at the top and left.
QWidget* TwoColumnPage(QVBoxLayout* left, QVBoxLayout* right) {
    auto* body = new QWidget;
    auto* columns = new QHBoxLayout(body);
    for (QVBoxLayout* column : {left, right}) {
        // The stretch goes above each column's rows, and the final stretch goes after both
        // columns.
        column->addStretch();
        columns->addLayout(column);
        columns->addSpacing(16);
    }
    columns->addStretch();
    return Scrolled(body);
}

}  // namespace

GeneralItemsWindow::GeneralItemsWindow(Project& project, QWidget* parent) : QWidget(parent), project_(project) {
    setWindowTitle(Q("一般事項"));
    QFont font(Q("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    setFont(font);

    pages_ = new QTabWidget(this);
    pages_->addTab(BuildGeneralPage(), Q("一般事項"));
    pages_->addTab(BuildHeightPage(), Q("高さ情報"));
    pages_->addTab(BuildPolicyPage(), Q("補強方針"));
    pages_->addTab(BuildUserElementPage(), Q("ユーザー定義要素"));
    pages_->addTab(BuildSkeletonPage(), Q("要素骨格曲線"));
    // The sixth tab holds an empty widget so that the tab indices match the page constants,
    // UnusedPage among them.
    pages_->addTab(new QWidget, Q("一般事項（６）"));
    pages_->setTabVisible(UnusedPage, false);  // not used
    pages_->setCurrentIndex(SkeletonPage);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
    TurnPagesByKeys(this);
    // RefreshControls dereferences every combo 1–63 and tick box 1–108, so it may run only after
    // all pages have made them; only edits are checked for null.
    RefreshControls();
    // Coming back to the skeleton page re-reads the grid, which the user-element page may have
    // changed meanwhile.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == SkeletonPage) RefreshControls();
    });
}

// ------------------------------------------------------------------ pieces

QLineEdit* GeneralItemsWindow::MakeEdit(int n) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("Edit%1").arg(n));
    edit->setMaxLength(kTextBoxCharacters);
    edits_[n] = edit;
    // Edits 55 to 61 are the skeleton page's values. They are shown from the model but never
    // written back from here, so they get no filter and no handler.
    if (n >= 55) {  // display only
        edit->setReadOnly(true);
        return edit;
    }
    // The filter gives Enter its jump to the next edit and rechecks area edits when the focus
    // leaves them (see eventFilter).
    edit->installEventFilter(this);
    // textEdited fires for user typing only, not for setText in RefreshControls, so each keystroke
    // reaches the model once, normalised by S.
    connect(edit, &QLineEdit::textEdited, this,
            [this, n](const QString& text) { Handle([&] { SetEditText(project_, n, S(text)); }); });
    return edit;
}

QComboBox* GeneralItemsWindow::MakeCombo(int n) {
    auto* box = new QComboBox;
    box->setObjectName(QStringLiteral("ComboBox%1").arg(n));
    box->setEditable(true);
    // NoInsert keeps the item list fixed: Enter does not add the typed text as a new item.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);  // a typed text stays as typed
    box->lineEdit()->setMaxLength(kTextBoxCharacters);
    for (const std::string& item : project_.ItemControls.ComboBox(n).Items()) box->addItem(Q(item));
    combos_[n] = box;
    // activated fires on a user's pick only, so RefreshControls setting the index is not taken as
    // a choice.
    connect(box, &QComboBox::activated, this,
            [this, n](int index) { Handle([&] { UserSelectComboItem(project_, n, index); }); });
    connect(box->lineEdit(), &QLineEdit::textEdited, this,
            [this, n](const QString& text) { Handle([&] { UserSetComboText(project_, n, S(text)); }); });
    return box;
}

QCheckBox* GeneralItemsWindow::MakeCheckBox(int n) {
    auto* box = new QCheckBox;
    box->setObjectName(QStringLiteral("CheckBox%1").arg(n));
    // The box fills its own background, so the silver or grey that RefreshEnabling sets shows
    // behind it.
    box->setAutoFillBackground(true);
    box->setStyle(SharedTickBoxStyle());
    checks_[n] = box;
    // clicked rather than toggled, so only the user's click reaches the model and setChecked in
    // RefreshControls does not.
    connect(box, &QCheckBox::clicked, this,
            [this, n](bool ticked) { Handle([&] { SetCheckBox(project_, n, ticked); }); });
    return box;
}

// Lays out items from the given row on and leaves row past them. Column 0 holds the caption,
// spanning the item's rows; 1 the required mark; 2 the note; 3 the unit; 4 one combo per row; 5
// and 6 the present and reinforced ticks.
void GeneralItemsWindow::AddItemRows(QGridLayout* grid, int& row, const std::vector<TwoRowItem>& items) {
    grid->addWidget(Label("現況"), row, 5, Qt::AlignCenter);
    grid->addWidget(Label("補強後"), row, 6, Qt::AlignCenter);
    ++row;
    std::vector<QComboBox*> boxes;
    for (const TwoRowItem& item : items) {
        const int span = static_cast<int>(item.rows.size());
        grid->addWidget(Label(item.caption), row, 0, span, 1);
        if (item.required) grid->addWidget(Label("（必）"), row, 1, span, 1);
        // An empty note or unit text adds no label.
        if (*item.note) grid->addWidget(Label(item.note), row, 2, span, 1);
        if (*item.unit) grid->addWidget(Label(item.unit), row, 3, span, 1);
        for (const ItemRow& r : item.rows) {
            QComboBox* box = MakeCombo(r.combo);
            boxes.push_back(box);
            grid->addWidget(box, row, 4);
            // A presentTick of zero means the row has no tick boxes.
            if (r.presentTick) {
                grid->addWidget(MakeCheckBox(r.presentTick), row, 5, Qt::AlignCenter);
                grid->addWidget(MakeCheckBox(r.reinforcedTick), row, 6, Qt::AlignCenter);
            }
            ++row;
        }
    }
    // One width for the boxes of a column, that of the widest list.
    int width = 0;
    for (QComboBox* box : boxes) width = std::max(width, box->sizeHint().width());
    for (QComboBox* box : boxes) box->setMinimumWidth(width);
    grid->setColumnStretch(7, 1);  // the columns keep their widths
}

// ------------------------------------------------------------------- pages

QWidget* GeneralItemsWindow::BuildGeneralPage() {
    auto* left = new QGridLayout;
    int row = 0;
    struct TextInput {
        int edit;
        bool required;
        const char* unit;
    };
    const TextInput inputs[] = {{2, true, ""}, {3, false, ""}, {4, false, ""}, {5, false, "m2"}, {6, false, "m2"}};
    for (const TextInput& in : inputs) {
        left->addWidget(Label(TextEditCaption(in.edit)), row, 0);
        if (in.required) left->addWidget(Label("（必）"), row, 1);
        left->addWidget(MakeEdit(in.edit), row, 2, 1, 2);
        if (*in.unit) left->addWidget(Label(in.unit), row, 4);
        ++row;
    }
    left->addWidget(Label("床面積"), row, 0);
    left->addWidget(Label("現況"), row, 2, Qt::AlignCenter);
    left->addWidget(Label("補強後"), row, 3, Qt::AlignCenter);
    ++row;
    for (const AreaRow& area : AreaRows()) {
        left->addWidget(Label(area.caption), row, 1);
        left->addWidget(MakeEdit(area.presentEdit), row, 2);
        left->addWidget(MakeEdit(area.reinforcedEdit), row, 3);
        left->addWidget(Label("m2"), row, 4);
        ++row;
    }
    left->addWidget(Label("注）平屋のとき２階床面積は０ｍ2入力"), row++, 0, 1, 5);
    left->setColumnStretch(5, 1);
    auto* singles = new QGridLayout;
    int singleRow = 0;
    AddItemRows(singles, singleRow, GeneralPageSingleItems());
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addLayout(left);
    leftColumn->addSpacing(12);
    leftColumn->addLayout(singles);

    auto* right = new QGridLayout;
    int itemRow = 0;
    AddItemRows(right, itemRow, GeneralPageItems());
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addLayout(right);
    return TwoColumnPage(leftColumn, rightColumn);
}

QWidget* GeneralItemsWindow::BuildHeightPage() {
    auto* heights = new QGridLayout;
    int row = 0;
    heights->addWidget(Label("（一覧にない場合は、半角数値を書込む。単位m）"), row++, 0, 1, 7);
    AddItemRows(heights, row, HeightItems());
    heights->addWidget(Label("グリッド"), row, 0);
    heights->addWidget(MakeCombo(37), row, 4);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addLayout(heights);

    auto* weights = new QGridLayout;
    row = 0;
    weights->addWidget(Label("部位自重"), row, 0);
    weights->addWidget(Label("(kN/㎡)"), row++, 1);
    for (const char* note : {"１）平屋のとき2階部位は「０」入力", "２）下覧を参考とする（非準耐火木造）",
                             "一覧にない場合は、半角数値の書込"})
        weights->addWidget(Label(note), row++, 0, 1, 2);
    for (const PartWeightBox& box : PartWeightBoxes()) {
        weights->addWidget(Label(box.caption), row, 0);
        weights->addWidget(MakeCombo(box.combo), row++, 1);
    }
    weights->setColumnStretch(2, 1);
    partWeightGrid_ = new TextGridView(project_.ItemControls.PartWeightGrid);
    partWeightGrid_->setObjectName(QStringLiteral("StringGrid2"));
    // Two 100-pixel columns and nine 20-pixel rows, plus a 4-pixel border, give 204 × 184.
    partWeightGrid_->setFixedSize(2 * 100 + 4, 9 * 20 + 4);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addLayout(weights);
    rightColumn->addWidget(partWeightGrid_);
    return TwoColumnPage(leftColumn, rightColumn);
}

QWidget* GeneralItemsWindow::BuildPolicyPage() {
    auto* body = new QWidget;
    auto* page = new QVBoxLayout(body);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(Label(TextEditCaption(kPlanningCountEdit)));
    countRow->addWidget(Label("（必）"));
    QLineEdit* count = MakeEdit(1);
    count->setFixedWidth(80);
    countRow->addWidget(count);
    countRow->addWidget(Label("（現況の診断のときは「0」を入力）"));
    countRow->addStretch();
    page->addLayout(countRow);
    auto* memoRow = new QHBoxLayout;
    memoRow->addWidget(Label("補強方針"));
    memoRow->addWidget(Label("（現況の診断のときは未記入、8行にまとめます）"));
    memoRow->addStretch();
    page->addLayout(memoRow);
    auto* memo = new PolicyMemoEdit;
    // The lines that fit, each as long as fits.
    memo->fitted = [this](const QString& before, const QString& insert, const QString& after) {
        std::optional<QString> kept;
        GuardCommand([&] {
            const std::string head = before.toStdString(), tail = after.toStdString();
            // MemoBreaksThatFit gives how many line breaks of the inserted text still fit. section
            // keeps the inserted text up to that many breaks; for example, 2 keeps its first three
            // lines. MemoTextThatFits then shortens those lines. kept stays empty when no breaks
            // fit or the guarded call fails.
            const std::optional<std::size_t> breaks = MemoBreaksThatFit(head, insert.toStdString(), tail);
            if (!breaks) return;
            const QString lines = insert.section(QLatin1Char('\n'), 0, static_cast<int>(*breaks));
            kept = Q(MemoTextThatFits(head, lines.toStdString(), tail));
        });
        return kept;
    };
    policyMemo_ = memo;
    policyMemo_->setObjectName(QStringLiteral("Memo1"));
    policyMemo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Eight lines of 18 pixels plus 12 for the margins give 640 × 156.
    policyMemo_->setFixedSize(640, 8 * 18 + 12);
    policyMemo_->installEventFilter(this);
    // refreshing_ skips the textChanged that ShowMemoLines causes. An unchanged line list is no
    // edit either, so Handle and its revision count run only for real changes.
    connect(policyMemo_, &QPlainTextEdit::textChanged, this, [this] {
        if (refreshing_) return;
        const std::vector<std::string> lines = MemoLinesOf(policyMemo_->toPlainText());
        if (lines == project_.ItemControls.PolicyMemo) return;
        Handle([&] { SetMemoLines(project_, lines); });
    });
    page->addWidget(policyMemo_);
    page->addSpacing(12);
    page->addWidget(Label("その他の問題点の補強方針"));
    auto* items = new QGridLayout;
    int row = 0;
    AddItemRows(items, row, PolicyItems());
    page->addLayout(items);
    page->addStretch();
    return Scrolled(body);
}

QWidget* GeneralItemsWindow::BuildUserElementPage() {
    auto* body = new QWidget;
    auto* page = new QVBoxLayout(body);
    page->addWidget(Label("U:ユーザー定義耐力要素（特定変形角ごとの[耐力kN/0.91m]を入力）"));
    page->addWidget(Label("D:制震装置（ダンパー）"));
    userElementGrid_ = new TextGridView(project_.ItemControls.UserElementGrid);
    userElementGrid_->setObjectName(QStringLiteral("StringGrid1"));
    userElementGrid_->setColumnWidth(0, kUserGridNameWidth);
    // The name column, six 100-pixel columns and a 4-pixel border, by sixteen 20-pixel rows, give
    // 744 × 324.
    userElementGrid_->setFixedSize(kUserGridNameWidth + 6 * 100 + 4, 16 * 20 + 4);
    // Each committed cell text goes to the model through Handle, and Handle's result is what the
    // writer reports back to the grid.
    userElementGrid_->Model()->SetWriter([this](int col, int row, const std::string& text) {
        return Handle([&] { SetUserGridCell(project_.ItemControls, col, row, cp932::NormalizeTwins(text)); });
    });
    // Cells of the built-in devices cannot be edited; trying one shows the refusal message
    // instead.
    userElementGrid_->Model()->SetLockedCells(IsBuiltInDeviceCell,
                                              [](int, int) { ShowMessage(kBuiltInDeviceRefusal); });
    page->addWidget(userElementGrid_);
    page->addStretch();
    return Scrolled(body);
}

QWidget* GeneralItemsWindow::BuildSkeletonPage() {
    auto* body = new QWidget;
    auto* columns = new QHBoxLayout(body);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(Label("耐力要素リスト"));
    skeletonList_ = new ChoiceList;
    skeletonList_->setObjectName(QStringLiteral("ListBox1"));
    for (const std::string& item : SkeletonListItems()) skeletonList_->addItem(Q(item));
    skeletonList_->setFixedWidth(220);
    // The page follows the highlight however it moved: a click, an arrow
    // key, Home/End, a letter typed.
    connect(skeletonList_, &QListWidget::itemSelectionChanged, this, [this] { SkeletonElementChosen(); });
    listColumn->addWidget(skeletonList_);
    columns->addLayout(listColumn);

    auto* values = new QGridLayout;
    const char* angles[] = {"1/200", "1/120", "1/60", "1/30", "1/15"};
    for (int i = 0; i < 5; ++i) {
        values->addWidget(Label(angles[i]), 0, i);
        // Edits 55–59 show the strengths at the five angles, under their angle captions.
        QLineEdit* edit = MakeEdit(55 + i);
        edit->setMaximumWidth(70);
        values->addWidget(edit, 1, i);
    }
    values->addWidget(Label("(kN/m)"), 1, 5);
    values->addWidget(Label("基準耐力"), 2, 0);
    values->addWidget(Label("基準剛性"), 2, 1);
    for (int n : {60, 61}) {
        QLineEdit* edit = MakeEdit(n);
        edit->setMaximumWidth(70);
        // Edits 60 and 61 go under columns 0 and 1, beneath their captions.
        values->addWidget(edit, 3, n - 60);
    }
    values->setColumnStretch(6, 1);
    skeletonScroll_ = new QScrollArea;
    skeletonScroll_->setObjectName(QStringLiteral("ScrollBox1"));
    skeletonChart_ = new SkeletonChartBox(project_, skeletonScroll_);
    skeletonChart_->setObjectName(QStringLiteral("PaintBox1"));
    skeletonScroll_->setWidget(skeletonChart_);
    // The scroll area is sized to show the whole 650 × 500 chart plus a border.
    skeletonScroll_->setMinimumSize(kSkeletonChartWidth + 4, kSkeletonChartHeight + 4);
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addLayout(values);
    chartColumn->addWidget(skeletonScroll_);
    chartColumn->addStretch();
    columns->addLayout(chartColumn);
    columns->addStretch();
    return Scrolled(body);
}

// ----------------------------------------------------------------- binding

QLineEdit* GeneralItemsWindow::Edit(int n) const { return n >= 1 && n <= 61 ? edits_[n] : nullptr; }
// Numbered controls are 1-based: edits run 1–61, combos 1–63 and ticks 1–108; any number outside
// its range gives null.
QComboBox* GeneralItemsWindow::ComboBox(int n) const { return n >= 1 && n <= 63 ? combos_[n] : nullptr; }
QCheckBox* GeneralItemsWindow::CheckBox(int n) const { return n >= 1 && n <= 108 ? checks_[n] : nullptr; }

bool GeneralItemsWindow::Handle(const std::function<void()>& handler) {
    // Otherwise the revision counts the edit even when the handler fails. The controls are redrawn
    // from the model either way, so a refused value is replaced by what the model holds.
    if (refreshing_) return true;  // showing the model is no edit
    ++project_.ItemsEditRevision;
    const bool done = GuardCommand(handler);
    RefreshControls();
    return done;
}

void GeneralItemsWindow::Deactivated() { Store(); }

// A text the open cell refuses is not said as the designer goes to another
// window: it waits in the cell as typed, and the items with it, for the
// designer to come back or for a command that needs them, which says it.
void GeneralItemsWindow::Leave() {
    // Runs when another MDI child becomes active, and acts only on the first such change after
    // this window was the active one.
    if (!activeChild_) return;
    activeChild_ = false;
    // During LeaveStored's arrange the store is skipped, though activeChild_ is still cleared.
    if (leavingStored_) return;
    const QLineEdit* open = userElementGrid_->OpenEditor();
    // A cell that was edited and is refused leaves storeFailed_ set. The next StoreForCommand then
    // stores and reports the fault instead of passing straight through.
    if (open && open->isModified() &&
        !UserGridCellRefusal(project_.ItemControls.UserElementGrid.Col(), S(open->text())).empty()) {
        storeFailed_ = true;
        return;
    }
    Deactivated();
}

TransferResult GeneralItemsWindow::TakeOpenCell() {
    TransferResult result;
    // On success the result stays default-constructed. On refusal it names the grid's current
    // cell, which ShowFault uses to find the open editor again.
    if (userElementGrid_->TakeOpenEdit()) return result;
    result.taken = false;
    result.gridCol = project_.ItemControls.UserElementGrid.Col();
    result.gridRow = project_.ItemControls.UserElementGrid.Row();
    return result;
}

bool GeneralItemsWindow::TypingTaken() {
    const TransferResult result = TakeOpenCell();
    if (!result) ShowFault(result);
    return result.taken;
}

TransferResult GeneralItemsWindow::Store() {
    // A cell still being typed in counts as typed; a text it refuses stops
    // the transfer as any item not taken does.
    TransferResult result = TakeOpenCell();
    // StoreGeneralItems runs only when the open cell was taken; if the guarded call itself fails,
    // the result is marked not taken.
    if (result && !GuardCommand([&] { result = StoreGeneralItems(project_); })) result.taken = false;
    storeFailed_ = !result.taken;
    RefreshControls();
    return result;
}

bool GeneralItemsWindow::StoreForCommand(StoreWhen when) {
    // Pending returns at once when this window is not the active child and the last store did not
    // fail; otherwise the items are stored, and a refusal is shown.
    if (when == StoreWhen::Pending && !activeChild_ && !storeFailed_) return true;
    const TransferResult result = Store();
    if (!result) ShowFault(result);
    return result.taken;
}

void GeneralItemsWindow::LeaveStored(const std::function<void()>& arrange) {
    // The flag holds only while arrange runs, so the window changes arrange causes do not trigger
    // Leave's store.
    leavingStored_ = true;
    arrange();
    leavingStored_ = false;
}

// The window comes forward as the general-items command brings it, on the
// page that holds the box or cell at fault, with the focus there.
void GeneralItemsWindow::ShowFault(const TransferResult& fault) {
    MaximiseForm(this);
    QWidget* control = nullptr;
    // The fault's fields are tried in order: combo, then edit, then the open grid editor at the
    // faulting cell, then the grid cell itself, which is selected in the model and redrawn.
    if (fault.comboBox) {
        control = ComboBox(fault.comboBox);
    } else if (fault.edit) {
        control = Edit(fault.edit);
    } else if (QLineEdit* open = userElementGrid_->OpenEditor();
               open && fault.gridCol == project_.ItemControls.UserElementGrid.Col() &&
               fault.gridRow == project_.ItemControls.UserElementGrid.Row()) {
        control = open;  // the cell being typed in, with its text as typed
    } else if (fault.gridCol) {
        project_.ItemControls.UserElementGrid.Select(fault.gridCol, fault.gridRow);
        userElementGrid_->Refresh();
        control = userElementGrid_;
    }
    if (!control) return;
    // The page holding the control is made current before the focus is set, since a control on a
    // hidden tab cannot take the focus.
    for (int page = 0; page < pages_->count(); ++page)
        if (pages_->widget(page)->isAncestorOf(control)) pages_->setCurrentIndex(page);
    control->setFocus(Qt::OtherFocusReason);
}

// Another child window becoming active is the moment the general items go
// into the model; a message box or another program taking the focus is not.
void GeneralItemsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (pages_->currentIndex() == SkeletonPage) RefreshControls();  // the grid as it is now
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // The connection is made once, on the first show inside an MDI area; a show before the form
    // has a frame connects later.
    if (watchingMdiArea_ || !frame || !frame->mdiArea()) return;
    watchingMdiArea_ = true;
    connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this, frame](QMdiSubWindow* active) {
        if (active == frame)
            activeChild_ = true;
        else if (active)
            Leave();
    });
    // Read from the area's present state, since this window may have become active before the
    // connection existed.
    activeChild_ = frame->mdiArea()->activeSubWindow() == frame;
}

void GeneralItemsWindow::SkeletonElementChosen() {
    // Through Handle the highlighted row goes into the model, and RefreshControls then shows that
    // element's values in edits 55–61 and repaints the chart.
    Handle([this] { ChooseSkeletonElement(project_.ItemControls, HighlightedRow(skeletonList_)); });
}

void GeneralItemsWindow::ProjectReplaced() {
    RefreshControls();
    // Without this, Undo in the memo could bring back the previous project's text.
    policyMemo_->document()->clearUndoRedoStacks();
    // Setting a line edit's text clears its undo history; RefreshControls
    // sets only the texts that changed.
    refreshing_ = true;
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (edit->isUndoAvailable() || edit->isRedoAvailable()) edit->setText(edit->text());
    refreshing_ = false;
}

void GeneralItemsWindow::RefreshControls() {
    // The 要素骨格曲線 page follows the grid: a cell taken, a project opened
    // or made anew. A cell still being typed in is not taken yet.
    ShowChosenSkeletonElement(project_.ItemControls);
    const GeneralItemsModel& m = project_.ItemControls;
    refreshing_ = true;
    for (int n = 1; n <= 61; ++n)
        if (edits_[n] && edits_[n]->text() != Q(m.Edit(n))) edits_[n]->setText(Q(m.Edit(n)));
    for (int n = 1; n <= 63; ++n) {
        QComboBox* box = combos_[n];
        const ComboState& state = m.ComboBox(n);
        // A negative ItemIndex means a typed text not in the list: the index is left as it is and
        // only the edit text is set.
        if (state.ItemIndex() >= 0 && box->currentIndex() != state.ItemIndex()) box->setCurrentIndex(state.ItemIndex());
        if (box->currentText() != Q(state.Text())) box->setEditText(Q(state.Text()));
    }
    for (int n = 1; n <= 108; ++n)
        if (checks_[n]->isChecked() != m.CheckBox(n)) checks_[n]->setChecked(m.CheckBox(n));
    ShowMemoLines(policyMemo_, m.PolicyMemo);
    userElementGrid_->Refresh();
    userElementGrid_->setColumnWidth(0, kUserGridNameWidth);
    partWeightGrid_->Refresh();
    // Any selection signal this causes reaches Handle while refreshing_ is still set, so it
    // changes nothing.
    if (HighlightedRow(skeletonList_) != m.SkeletonListIndex) skeletonList_->setCurrentRow(m.SkeletonListIndex);
    RefreshEnabling();
    refreshing_ = false;
    skeletonChart_->update();
}

// The planning count opens either the 現況 column and areas or the 補強後
// column, areas and the policy memo.
void GeneralItemsWindow::RefreshEnabling() {
    const bool diagnosis = project_.ItemControls.Planning == PlanningState::Diagnosis;
    for (const AreaRow& area : AreaRows()) {
        for (auto [edit, open] : {std::pair{area.presentEdit, diagnosis}, std::pair{area.reinforcedEdit, !diagnosis}}) {
            edits_[edit]->setEnabled(open);
            SetBackground(edits_[edit], open ? clWindow : clBtnFace);
        }
    }
    policyMemo_->setEnabled(!diagnosis);
    SetBackground(policyMemo_, diagnosis ? clBtnFace : clWindow);
    for (int n = 1; n <= 108; ++n) {
        // Odd-numbered tick boxes are open in diagnosis and even-numbered ones otherwise; for
        // example, box 7 is open in diagnosis and box 8 when planning.
        const bool open = (n % 2 == 1) == diagnosis;
        checks_[n]->setEnabled(open);
        SetBackground(checks_[n], open ? kOpenTick : kClosedTick);
    }
}

bool GeneralItemsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool typed = TypesText(key);
        if ((enter || typed) && watched == policyMemo_) {
            const QString text = policyMemo_->toPlainText();
            // Once the memo holds more lines than kMemoLines, every Enter or typed key is
            // swallowed.
            if (MemoLinesOf(text).size() > GeneralItemsModel::kMemoLines) return true;
            const QTextCursor cursor = policyMemo_->textCursor();
            // The text as it would be after the key: the selection replaced by a newline or by the
            // typed characters. The model then decides from its lines whether to refuse.
            QString after = text;
            after.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(),
                          enter ? QStringLiteral("\n") : key->text());
            bool refused = true;
            // refused starts true, so a guarded call that fails also blocks the key.
            GuardCommand([&] { refused = MemoRefusesEnter(project_.ItemControls, MemoLinesOf(after)); });
            // A key on the empty line after the eighth takes that line away:
            // the caret goes to the end of the eighth, where the next key
            // continues the text.
            if (refused && typed && text.endsWith(u'\n')) CutAfter(policyMemo_, text.size() - 1);
            return refused;
        }
        if (enter) {
            // Enter in edits 1–25 jumps to the edit EnterTarget names, with the caret at its end.
            // A target of 0 lets the edit handle Enter itself. For the plan name, the general page
            // is made current first.
            for (int n = 1; n <= 25; ++n) {
                if (edits_[n] != watched) continue;
                const int target = EnterTarget(n);
                if (!target) return false;
                if (target == kPlanNameEdit) pages_->setCurrentIndex(GeneralPage);
                edits_[target]->setFocus();
                edits_[target]->setCursorPosition(static_cast<int>(edits_[target]->text().size()));
                edits_[target]->deselect();
                return true;
            }
        }
    }
    // Leaving an area edit within the window checks it again; a message box
    // taking the focus is no leaving.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        // Only edits 11–25 that IsAreaEdit accepts are rechecked through ExitEdit; the event still
        // passes on to the edit.
        for (int n = 11; n <= 25; ++n)
            if (IsAreaEdit(n) && edits_[n] == watched) Handle([&] { ExitEdit(project_, n); });
    }
    return QWidget::eventFilter(watched, event);
}

