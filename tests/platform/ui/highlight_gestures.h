#pragma once
// The designer's gestures that take the highlight off a plain single-choice
// list, for the tests of each window whose list's highlight decides what it
// shows or draws: there the highlight stays where it was.
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

struct HighlightGesture {
    const char* name;
    std::function<void(QListWidget& list)> make;
};

inline const HighlightGesture kCtrlClickOnTheHighlight{
    "Ctrl with a click on the highlighted item", [](QListWidget& list) {
        ASSERT_EQ(list.selectedItems().size(), 1);
        const QPoint at = list.visualItemRect(list.selectedItems().front()).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    }};

// As the window system types it: the text of Ctrl+Space is a NUL, no space
// (which a list takes as the start of an item's text to look for).
inline const HighlightGesture kCtrlSpaceOnTheHighlight{
    "Ctrl+Space on the highlighted item", [](QListWidget& list) {
        ASSERT_EQ(list.selectedItems().size(), 1);
        ASSERT_TRUE(list.currentItem()->isSelected());
        QTest::sendKeyEvent(QTest::Click, &list, Qt::Key_Space, QString(QChar(u'\0')), Qt::ControlModifier);
    }};

inline const HighlightGesture kClickBelowTheLastItem{
    "a click on the empty part below the last item", [](QListWidget& list) {
        const QRect last = list.visualItemRect(list.item(list.count() - 1));
        const QPoint below(last.center().x(), last.bottom() + 4);
        ASSERT_TRUE(list.viewport()->rect().contains(below)) << "the list has no empty part";
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below);
    }};

inline const HighlightGesture* const kHighlightGestures[] = {&kCtrlClickOnTheHighlight, &kCtrlSpaceOnTheHighlight,
                                                             &kClickBelowTheLastItem};
