#include "plan/editor/ui/room_name_picker.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "platform/gui/window_design.h"

namespace {

constexpr const char* kRoomNames[] = {"居間", "台所", "ダイニング", "ＬＤＫ", "ＤＫ", "玄関", "和６",
                                      "和８", "和４５", "洗面", "浴室", "便所", "洋６", "洋４５",
                                      "納戸", "階段", "ホール", "押入", "物入"};

}  // namespace

RoomNamePicker::RoomNamePicker(QWidget* parent) : QDialog(parent) {
    SetUpDesignedWindow(this, "室名入力", QRect(207, 168, 334, 212));
    // No close box: the picker ends by its buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);

    // Each label as large as its text at its font.
    Label1 = new QLabel("室名入力BOX", this);
    Label1->move(48, 48);
    Label1->setFont(DesignFont(15));
    Label1->adjustSize();
    Label2 = new QLabel("（下の▼を押すと室名のリストが現れます）", this);
    Label2->move(48, 72);
    Label2->setFont(DesignFont(13));
    Label2->adjustSize();
    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setGeometry(48, 88, 233, 27);
    ComboBox1->setFont(DesignFont(19));
    for (const char* name : kRoomNames) ComboBox1->addItem(QString::fromUtf8(name));
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText({});
    connect(ComboBox1, &QComboBox::activated, this, [this] {
        if (onChoose) onChoose();
    });
    Button1 = new QPushButton("OK", this);
    Button1->setGeometry(48, 144, 113, 25);
    Button1->setFont(DesignFont(15));
    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    Button2 = new QPushButton("キャンセル", this);
    Button2->setGeometry(168, 144, 113, 25);
    Button2->setFont(DesignFont(13));
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, ComboBox1);
}

std::optional<std::string> RoomNamePicker::Pick() {
    ComboBox1->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return ComboBox1->currentText().toStdString();
}
