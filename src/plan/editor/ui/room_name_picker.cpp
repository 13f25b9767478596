/*
 * Builds the modal room-name dialog with fixed geometry: two labels, an editable combo box filled
 * with common room names, and OK and Cancel buttons. Pick focuses the box, runs the dialog and
 * returns the box's text only when the dialog is accepted. Choosing a list item calls onChoose
 * while the dialog is still open.
 */
#include "plan/editor/ui/room_name_picker.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/plan_records.h"
#include "platform/gui/window_design.h"

namespace {

// Added to the box in this order and never changed afterwards.
constexpr const char* kRoomNames[] = {"居間", "台所", "ダイニング", "ＬＤＫ", "ＤＫ", "玄関", "和６",
                                      "和８", "和４５", "洗面", "浴室", "便所", "洋６", "洋４５",
                                      "納戸", "階段", "ホール", "押入", "物入"};

}  // namespace

RoomNamePicker::RoomNamePicker(QWidget* parent) : QDialog(parent) {
    SetUpDesignedWindow(this, "室名入力", QRect(207, 168, 334, 212));
    // No close box: the picker ends by its buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);

    // Each label as large as its text at its font.
    titleLabel = new QLabel("室名入力BOX", this);
    titleLabel->move(48, 48);
    titleLabel->setFont(DesignFont(15));
    titleLabel->adjustSize();
    hintLabel = new QLabel("（下の▼を押すと室名のリストが現れます）", this);
    hintLabel->move(48, 72);
    hintLabel->setFont(DesignFont(13));
    hintLabel->adjustSize();
    nameBox = new QComboBox(this);
    nameBox->setEditable(true);
    // NoInsert: pressing Enter on typed text does not add that text to the list, so the list
    // always keeps just these names.
    nameBox->setInsertPolicy(QComboBox::NoInsert);
    // As many characters as a file may hold in a room name.
    nameBox->lineEdit()->setMaxLength(kRoomNameCharacters);
    nameBox->setGeometry(48, 88, 233, 27);
    nameBox->setFont(DesignFont(19));
    for (const char* name : kRoomNames) nameBox->addItem(QString::fromUtf8(name));
    // No item is chosen and the edit text is empty at construction, so the first Pick shows a
    // blank box.
    nameBox->setCurrentIndex(-1);
    nameBox->setEditText({});
    // activated is emitted only on a user's choice, not by setCurrentIndex, so filling the box
    // runs no onChoose. An empty onChoose is skipped.
    connect(nameBox, &QComboBox::activated, this, [this] {
        if (onChoose) onChoose();
    });
    okButton = new QPushButton("OK", this);
    okButton->setGeometry(48, 144, 113, 25);
    okButton->setFont(DesignFont(15));
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    cancelButton = new QPushButton("キャンセル", this);
    cancelButton->setGeometry(168, 144, 113, 25);
    cancelButton->setFont(DesignFont(13));
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Tab moves from OK to Cancel and then back to the name box.
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, nameBox);
}

std::optional<std::string> RoomNamePicker::Pick() {
    nameBox->setFocus();
    // Any result other than Accepted gives nothing. On OK the typed or chosen text goes out as
    // UTF-8 through toStdString.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return nameBox->currentText().toStdString();
}
