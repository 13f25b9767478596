#include "app/ui/input_check_window.h"

#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTextBlock>

#include <algorithm>

#include "platform/gui/command_guard.h"
#include "platform/gui/window_design.h"

namespace {

// The checks write in the proportional Gothic face, 12 points.
void SetCheckFont(QPlainTextEdit* memo) {
    QFont font("MS Pゴシック");
    font.setPointSize(12);
    memo->setFont(font);
}

QRadioButton* AddRadio(QGroupBox* box, const char* caption, int top, int width) {
    auto* radio = new QRadioButton(QString::fromUtf8(caption), box);
    radio->setGeometry(6, top, width, 17);
    return radio;
}

}  // namespace

InputCheckWindow::InputCheckWindow(Project& project, const StepRunner& steps, ResultWindows& results,
                               QWidget* parent)
    // A dialog border: a close box, no minimise or maximise box.
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      controller_(project, steps, results, [this] { hide(); }) {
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
    // One line at the program's font: wrapped, the last character would stand alone.
    Label1->move(556, 79);
    Label1->adjustSize();

    Button1 = new QPushButton(" 計算開始", this);
    Button1->setGeometry(688, 105, 119, 27);
    Button2 = new QPushButton("戻る", this);
    Button2->setGeometry(688, 139, 119, 27);

    setTabOrder(Button1, Memo1);
    setTabOrder(Memo1, Button2);
    setTabOrder(Button2, GroupBox1);
    setTabOrder(GroupBox1, GroupBox2);
    setTabOrder(GroupBox2, GroupBox3);

    QRadioButton* radios[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                              RadioButton5, RadioButton6, RadioButton7};
    for (int i = 0; i < 7; ++i)
        connect(radios[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked) ChoiceClicked(i + 1);
        });
    connect(Button1, &QPushButton::clicked, this, [this] { GuardCommand([this] { Calculate(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { GuardCommand([this] { Back(); }); });
}

std::vector<std::string> InputCheckWindow::MemoLines() const {
    std::vector<std::string> lines;
    for (QTextBlock b = Memo1->document()->begin(); b.isValid(); b = b.next())
        lines.push_back(b.text().toStdString());
    if (lines.size() == 1 && lines[0].empty()) lines.clear();
    return lines;
}

void InputCheckWindow::ShowState() {
    // New lines are appended, so the memo scrolls along to its last line.
    const std::vector<std::string> shown = MemoLines();
    const auto& memo = controller_.Memo();
    const bool grows = shown.size() <= memo.size() && std::equal(shown.begin(), shown.end(), memo.begin());
    if (!grows) Memo1->clear();
    for (std::size_t i = grows ? shown.size() : 0; i < memo.size(); ++i)
        Memo1->appendPlainText(QString::fromStdString(memo[i]));

    const auto& enabled = controller_.ChoiceEnabled();
    QRadioButton* radios[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                              RadioButton5, RadioButton6, RadioButton7};
    for (int i = 0; i < 7; ++i) radios[i]->setEnabled(enabled[i]);
    for (QGroupBox* box : {GroupBox1, GroupBox2, GroupBox3}) box->setEnabled(controller_.ChoiceGroupsEnabled());
    Button1->setEnabled(controller_.CalculateEnabled());
    Button2->setEnabled(controller_.BackEnabled());
}

void InputCheckWindow::Opened() {
    SetCheckFont(Memo1);
    controller_.Open();
    ShowState();
}

void InputCheckWindow::UncheckAll() {
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5,
                            RadioButton6, RadioButton7}) {
        // An exclusive radio button refuses to be unchecked on its own.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

void InputCheckWindow::Hidden() {
    controller_.Close();
    ShowState();
    UncheckAll();
}

void InputCheckWindow::RunChecksAgain() {
    UncheckAll();
    SetCheckFont(Memo1);
    controller_.OpenAgain();
    ShowState();
}

void InputCheckWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) Opened();
}

void InputCheckWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) Hidden();
}

void InputCheckWindow::ChoiceClicked(int number) {
    controller_.Choose(Choice(number));
    ShowState();
}

void InputCheckWindow::Calculate() {
    bool calculated = true;
    try {
        calculated = controller_.Calculate();
    } catch (...) {
        ShowState();
        throw;
    }
    if (!calculated) {
        // The checks ran again: the choices start afresh.
        UncheckAll();
        SetCheckFont(Memo1);
    }
    ShowState();
}

void InputCheckWindow::Back() { hide(); }
