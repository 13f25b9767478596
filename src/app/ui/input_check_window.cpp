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
#include <iterator>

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

// The radio button that last had the focus is its group's one Tab stop (the
// others lose theirs as it takes the focus); disabled since, it would leave
// the group out of reach of Tab. The stop goes to the group's ticked choice,
// else to its first enabled one.
void KeepWithinTabReach(QGroupBox* group) {
    const QList<QRadioButton*> choices = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const auto stop = [](const QRadioButton* r) { return r->isEnabled() && (r->focusPolicy() & Qt::TabFocus); };
    if (std::any_of(choices.begin(), choices.end(), stop)) return;
    auto next = std::find_if(choices.begin(), choices.end(), [](const QRadioButton* r) { return r->isEnabled() && r->isChecked(); });
    if (next == choices.end())
        next = std::find_if(choices.begin(), choices.end(), [](const QRadioButton* r) { return r->isEnabled(); });
    if (next != choices.end()) (*next)->setFocusPolicy(Qt::FocusPolicy((*next)->focusPolicy() | Qt::TabFocus));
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
    checkMemo = NewMemo(this, {16, 8, 513, 158});

    snowGroup = new QGroupBox(this);
    snowGroup->setGeometry(547, 8, 69, 65);
    snowNone = AddRadio(snowGroup, "雪なし", 14, 60);
    snowLoaded = AddRadio(snowGroup, "積雪時", 38, 60);

    dampingGroup = new QGroupBox(this);
    dampingGroup->setGeometry(616, 8, 81, 65);
    dampingNone = AddRadio(dampingGroup, "制震なし", 14, 72);
    dampingEffect = AddRadio(dampingGroup, "制震効果", 38, 72);

    calculationGroup = new QGroupBox(this);
    calculationGroup->setGeometry(697, 8, 110, 65);
    scoreChoice = AddRadio(calculationGroup, "評点計算", 6, 100);
    detailChoice = AddRadio(calculationGroup, "耐力剛性詳細", 24, 100);
    nValueChoice = AddRadio(calculationGroup, "診断用N値", 42, 100);

    startHint = new QLabel("注）計算項目を選択して開始ボタンを押します", this);
    // One line at the program's font: wrapped, the last character would stand alone.
    startHint->move(556, 79);
    startHint->adjustSize();

    startButton = new QPushButton(" 計算開始", this);
    startButton->setGeometry(688, 105, 119, 27);
    backButton = new QPushButton("戻る", this);
    backButton->setGeometry(688, 139, 119, 27);

    // The choices follow group by group: snow, calculation, damping. A group
    // box takes no focus, so the order goes by its buttons.
    QWidget* const tabOrder[] = {startButton, checkMemo,    backButton,   snowNone,    snowLoaded,
                                 scoreChoice, detailChoice, nValueChoice, dampingNone, dampingEffect};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    QRadioButton* radios[] = {snowNone, snowLoaded, scoreChoice, detailChoice,
                              nValueChoice, dampingNone, dampingEffect};
    for (int i = 0; i < 7; ++i)
        connect(radios[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked) ChoiceClicked(i + 1);
        });
    connect(startButton, &QPushButton::clicked, this, [this] { GuardCommand([this] { Calculate(); }); });
    connect(backButton, &QPushButton::clicked, this, [this] { GuardCommand([this] { Back(); }); });
}

std::vector<std::string> InputCheckWindow::MemoLines() const {
    std::vector<std::string> lines;
    for (QTextBlock b = checkMemo->document()->begin(); b.isValid(); b = b.next())
        lines.push_back(b.text().toStdString());
    if (lines.size() == 1 && lines[0].empty()) lines.clear();
    return lines;
}

void InputCheckWindow::ShowState() {
    // New lines are appended, so the memo scrolls along to its last line.
    const std::vector<std::string> shown = MemoLines();
    const auto& memo = controller_.Memo();
    const bool grows = shown.size() <= memo.size() && std::equal(shown.begin(), shown.end(), memo.begin());
    if (!grows) checkMemo->clear();
    for (std::size_t i = grows ? shown.size() : 0; i < memo.size(); ++i)
        checkMemo->appendPlainText(QString::fromStdString(memo[i]));

    const auto& enabled = controller_.ChoiceEnabled();
    QRadioButton* radios[] = {snowNone, snowLoaded, scoreChoice, detailChoice,
                              nValueChoice, dampingNone, dampingEffect};
    for (int i = 0; i < 7; ++i) radios[i]->setEnabled(enabled[i]);
    for (QGroupBox* box : {snowGroup, calculationGroup, dampingGroup}) {
        box->setEnabled(controller_.ChoiceGroupsEnabled());
        KeepWithinTabReach(box);
    }
    startButton->setEnabled(controller_.CalculateEnabled());
    backButton->setEnabled(controller_.BackEnabled());
}

void InputCheckWindow::Opened() {
    SetCheckFont(checkMemo);
    controller_.Open();
    ShowState();
}

void InputCheckWindow::UncheckAll() {
    for (QRadioButton* r : {snowNone, snowLoaded, scoreChoice, detailChoice, nValueChoice,
                            dampingNone, dampingEffect}) {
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
    SetCheckFont(checkMemo);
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
        SetCheckFont(checkMemo);
    }
    ShowState();
}

void InputCheckWindow::Back() { hide(); }
