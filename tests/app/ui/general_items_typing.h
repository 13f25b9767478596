#pragma once
// Choosing and typing in the boxes of 一般事項 as a designer does: the box
// hears of it as of a pick or a key.
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

// Picks the item of that text from the box's list.
inline void Pick(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Types the text into the box.
inline void Type(QComboBox* box, const QString& text) {
    box->setEditText(text);
    emit box->lineEdit()->textEdited(text);
}

// Types the text into the edit.
inline void Type(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    emit edit->textEdited(text);
}
