#pragma once
// Keys as the display sends them: through the window system's queue to the
// window that has the focus, shortcuts first, then the focused control.
#include <QGuiApplication>
#include <QString>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

// In a namespace of their own: main_window_fixture.h names a run's press of
// 計算開始 Press as well.
namespace display {

// A key pressed and let go.
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QString text = {}) {
    QWindow* window = QGuiApplication::focusWindow();
    ASSERT_TRUE(window);
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) text = QStringLiteral("\t");
    if (key == Qt::Key_Space) text = QStringLiteral(" ");
    using Sync = QWindowSystemInterface::SynchronousDelivery;
    QWindowSystemInterface::handleKeyEvent<Sync>(window, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent<Sync>(window, QEvent::KeyRelease, key, modifiers, text);
}

// A letter or digit typed without Shift.
inline void Type(char c) {
    Press(Qt::Key(QChar::fromLatin1(c).toUpper().unicode()), Qt::NoModifier, QString(QChar::fromLatin1(c)));
}

}  // namespace display
