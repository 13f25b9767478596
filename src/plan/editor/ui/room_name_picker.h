#pragma once
// The room-name picker "室名入力": a list of common room names in an
// editable box, so any other name can be typed. The text stays from one use
// to the next.
#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;

class RoomNamePicker : public QDialog {
public:
    explicit RoomNamePicker(QWidget* parent = nullptr);

    // Shows the picker modally: the text on OK (Enter), nothing on cancel
    // (Escape).
    std::optional<std::string> Pick();
    // Run when an item is chosen from the list, so the plan behind repaints.
    std::function<void()> onChoose;

    QLabel* titleLabel;
    QLabel* hintLabel;
    QComboBox* nameBox;
    QPushButton* okButton;
    QPushButton* cancelButton;
};
