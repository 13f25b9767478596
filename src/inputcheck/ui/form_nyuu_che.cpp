/*
 * Runs the input-check dialog. A show from the program runs the completeness check into the memo,
 * and also the damper check when DampingMode is not 0. It then enables only the radio choices the
 * project allows and appends either the fault verdict or the clean verdict. Radio clicks write
 * snow and damping modes into the project and replace the memo text. The calculate button passes
 * the checked choices, the registry and this window, as CalculationHost, to the calculation
 * driver. SetResultWindows must come before the first show, since RunCheck already hides the
 * detail window through its pointer.
 */
#include "inputcheck/ui/form_nyuu_che.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>

#include "app/project_data.h"
#include "app/ui/main_window_arrange.h"
#include "app/ui/main_window_design.h"
#include "nvalue/ui/form_nchi.h"
#include "platform/gui/command_guard.h"
#include "score/ui/form_fes.h"
#include "score/ui/form_hyouji.h"

namespace {

// The memo's closing lines: the first when InputErrorFlag is 1, which also locks every choice and
// the calculate button; the second otherwise.
const char* const kFaultVerdict = "評点算定を中止します！";
const char* const kCleanVerdict = "入力漏れはありません。計算項目を選択！";

// Fixed height 17 at left inset 6; buttons sharing one group box as parent exclude each other.
QRadioButton* AddRadio(QGroupBox* box, const char* caption, int top, int width) {
    auto* radio = new QRadioButton(QString::fromUtf8(caption), box);
    radio->setGeometry(6, top, width, 17);
    return radio;
}

}  // namespace

TForm_nyuu_che::TForm_nyuu_che(Project& project, const StepRegistry& steps, QWidget* parent)
    // A dialog border: a close box, no minimise or maximise box.
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      project_(project),
      steps_(steps) {
    SetUpDesignedWindow(this, "入力チェック", {236, 437, 849, 192});
    setFixedSize(size());  // a dialog border: not resizable
    Memo1 = NewMemo(this, {16, 8, 513, 158});

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setGeometry(547, 8, 69, 65);
    RadioButton1 = AddRadio(GroupBox1, "雪なし", 14, 60);
    RadioButton2 = AddRadio(GroupBox1, "積雪時", 38, 60);

    GroupBox3 = new QGroupBox(this);
    GroupBox3->setGeometry(616, 8, 81, 65);
    RadioButton6 = AddRadio(GroupBox3, "制震なし", 14, 72);
    RadioButton7 = AddRadio(GroupBox3, "制震効果", 38, 72);

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setGeometry(697, 8, 110, 65);
    RadioButton3 = AddRadio(GroupBox2, "評点計算", 6, 100);
    RadioButton4 = AddRadio(GroupBox2, "耐力剛性詳細", 24, 100);
    RadioButton5 = AddRadio(GroupBox2, "診断用N値", 42, 100);

    Label1 = new QLabel("注）計算項目を選択して開始ボタンを押します", this);
    Label1->setGeometry(556, 79, 228, 26);  // two lines, down to the calculate button
    Label1->setWordWrap(true);

    Button1 = new QPushButton(" 計算開始", this);
    Button1->setGeometry(688, 105, 119, 27);
    Button2 = new QPushButton("戻る", this);
    Button2->setGeometry(688, 139, 119, 27);

    // Group box 3 (damping) sits between boxes 1 and 2 on screen but takes focus after box 2.
    setTabOrder(Button1, Memo1);
    setTabOrder(Memo1, Button2);
    setTabOrder(Button2, GroupBox1);
    setTabOrder(GroupBox1, GroupBox2);
    setTabOrder(GroupBox2, GroupBox3);

    // A button's number is its array position plus one, so RadioButton6 reports 6; only the button
    // becoming checked reports, not the one losing its check.
    QRadioButton* radios[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                              RadioButton5, RadioButton6, RadioButton7};
    for (int i = 0; i < 7; ++i)
        connect(radios[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked) RadioButtonClick(i + 1);
        });
    connect(Button1, &QPushButton::clicked, this, [this] { GuardCommand([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { GuardCommand([this] { Button2Click(); }); });
}

void TForm_nyuu_che::SetResultWindows(TForm_Fes* fes, TForm_Hyouji* hyouji, TForm_Nchi* nchi) {
    fes_ = fes;
    hyouji_ = hyouji;
    nchi_ = nchi;
}

// An empty document still holds one empty block, so an empty memo yields no lines rather than one
// empty string.
std::vector<std::string> TForm_nyuu_che::MemoLines() const {
    std::vector<std::string> lines;
    for (QTextBlock b = Memo1->document()->begin(); b.isValid(); b = b.next())
        lines.push_back(b.text().toStdString());
    if (lines.size() == 1 && lines[0].empty()) lines.clear();
    return lines;
}

void TForm_nyuu_che::AppendMemo(const std::string& line) {
    Memo1->appendPlainText(QString::fromStdString(line));
}

// The memo is not cleared here, so the damper check's lines follow the completeness check's.
void TForm_nyuu_che::RunCheck(CheckKind check) {
    HideDetailForm();
    QFont font("MS Pゴシック");
    font.setPointSize(12);
    Memo1->setFont(font);
    std::vector<std::string> lines;
    steps_.RunCheck(check, project_, lines);
    for (const auto& line : lines) AppendMemo(line);
}

void TForm_nyuu_che::FormShow() {
    RunCheck(CheckKind::InputCompleteness);
    QRadioButton* all[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                           RadioButton5, RadioButton6, RadioButton7};
    auto enable = [&](std::initializer_list<bool> states) {
        int i = 0;
        for (bool on : states) all[i++]->setEnabled(on);
    };
    for (QGroupBox* box : {GroupBox1, GroupBox2, GroupBox3}) box->setEnabled(true);
    // With mode 0: no snow, all three calculation items and "without damping". Otherwise: no snow,
    // score calculation only, and "damping effect" only.
    if (project_.DampingMode == 0) {
        enable({true, false, true, true, true, true, false});
    } else {
        // The device check may clear the flag first; the completeness
        // verdict stands.
        const bool fault = project_.InputErrorFlag == 1;
        RunCheck(CheckKind::DamperInput);
        if (fault) project_.InputErrorFlag = 1;
        enable({true, false, true, false, false, false, true});
    }
    // A snow load addition of 0.26 enables the snow choice; 0.25 leaves it off as set above.
    if (project_.SnowLoadAddition >= 0.26L) RadioButton2->setEnabled(true);

    // In the clean case both buttons are enabled at once, before any choice is checked.
    if (project_.InputErrorFlag == 1) {
        ShowFaultVerdict();
    } else {
        AppendMemo(kCleanVerdict);
        Button1->setEnabled(true);
        Button2->setEnabled(true);
    }
}

// Also called by the driver as a host method; it leaves only the back button usable.
void TForm_nyuu_che::ShowFaultVerdict() {
    AppendMemo(kFaultVerdict);
    for (QGroupBox* box : {GroupBox1, GroupBox2, GroupBox3}) box->setEnabled(false);
    Button1->setEnabled(false);
    Button2->setEnabled(true);
}

// Runs on hide and before a rerun so no choice carries into the next cycle; the toggled(false)
// each uncheck sends is ignored by the radio handler.
void TForm_nyuu_che::UncheckAll() {
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5,
                            RadioButton6, RadioButton7}) {
        // An exclusive radio button refuses to be unchecked on its own.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

// With InputCheckRequested at 0, both checks do nothing until a new check is requested.
void TForm_nyuu_che::FormHide() {
    Memo1->clear();
    project_.InputErrorFlag = 0;
    project_.InputCheckRequested = 0;
    UncheckAll();
}

// The window stays open, so no show event fires; this repeats the hide's memo and choice reset but
// leaves the project flags as they are.
void TForm_nyuu_che::RunChecksAgain() {
    Memo1->clear();
    UncheckAll();
    FormShow();
}

// Only program-driven shows and hides run the cycle; a window-system event, such as restoring
// after minimising, neither reruns the checks nor resets them.
void TForm_nyuu_che::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TForm_nyuu_che::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) FormHide();
}

// Each calculation-item or damping choice replaces the whole memo, dropping the check lines and
// verdict; snow choices only set SnowMode.
void TForm_nyuu_che::RadioButtonClick(int number) {
    auto replaceMemo = [this](const char* line) {
        Memo1->clear();
        AppendMemo(line);
    };
    switch (number) {
        case 1: project_.SnowMode = 0; break;
        case 2: project_.SnowMode = 1; break;
        case 3: replaceMemo("評点算定を表示します！"); break;
        case 4: replaceMemo("耐力剛性詳細を表示します！"); break;
        case 5: replaceMemo("診断用N値計算を表示します！"); break;
        case 6:
            replaceMemo("制震装置なしで計算します！");
            project_.DampingMode = 1;
            Button1->setEnabled(true);
            Button2->setEnabled(true);
            break;
        case 7:
            project_.DampingMode = 2;
            replaceMemo("制震補強効果を計算します！");
            Button1->setEnabled(true);
            Button2->setEnabled(true);
            break;
    }
}

// A field whose group has no checked button keeps the value DriverChoices starts with.
DriverChoices TForm_nyuu_che::Choices() const {
    DriverChoices c;
    if (RadioButton1->isChecked()) c.snow = SnowChoice::NoSnow;
    if (RadioButton2->isChecked()) c.snow = SnowChoice::Snow;
    if (RadioButton3->isChecked()) c.kind = ResultKind::Score;
    if (RadioButton4->isChecked()) c.kind = ResultKind::Detail;
    if (RadioButton5->isChecked()) c.kind = ResultKind::NValue;
    if (RadioButton6->isChecked()) c.damping = DampingChoice::Without;
    if (RadioButton7->isChecked()) c.damping = DampingChoice::With;
    return c;
}

// The driver calls back into this window through the CalculationHost methods below.
void TForm_nyuu_che::Button1Click() {
    RunCalculationDriver(project_, Choices(), steps_, *this);
}

void TForm_nyuu_che::Button2Click() { hide(); }

void TForm_nyuu_che::HideDetailForm() { hyouji_->hide(); }

void TForm_nyuu_che::SetSnowGridEnabled(bool enabled) { fes_->StringGrid56->setEnabled(enabled); }

void TForm_nyuu_che::SetNValueTabVisible(int tab, bool visible) {
    nchi_->PageControl1->setTabVisible(tab, visible);
}

// Maps each result form to the window given to SetResultWindows.
QWidget* TForm_nyuu_che::ResultWindow(ResultForm form) const {
    switch (form) {
        case ResultForm::Fes: return fes_;
        case ResultForm::Hyouji: return hyouji_;
        case ResultForm::Nchi: return nchi_;
    }
    return nullptr;
}

void TForm_nyuu_che::ShowResultForm(ResultForm form) { ShowForm(ResultWindow(form)); }

// Centres the whole frame, title bar included, on the free area of the detail window's screen, or
// of the primary screen when it has none.
void TForm_nyuu_che::CenterDetailForm() {
    QScreen* screen = hyouji_->screen() ? hyouji_->screen() : QGuiApplication::primaryScreen();
    QRect frame = hyouji_->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    hyouji_->move(frame.topLeft());
}

void TForm_nyuu_che::SetResultCaption(ResultForm form, const std::string& caption) {
    ResultWindow(form)->setWindowTitle(QString::fromStdString(caption));
}

// Uses hide(), so the hide event ends the cycle just as the back button does.
void TForm_nyuu_che::HideInputCheckWindow() { hide(); }
