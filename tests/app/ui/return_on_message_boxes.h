#pragma once
// The program's own message boxes, as on a desktop: each is answered by
// Return once the window system has given it the focus, and its text kept.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "display_keys.h"
#include "platform/gui/qt_messages.h"
#include "platform/messages.h"

struct ReturnOnMessageBoxes {
    Messages* const before = &CurrentMessages();
    QtMessages boxes;
    std::vector<std::string> texts;
    // What the designer does while a box is up, before answering it.
    std::function<void()> whileUp;
    QTimer poll;

    ReturnOnMessageBoxes() {
        SetMessages(&boxes);
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || QGuiApplication::focusWindow() != box->windowHandle()) return;
            texts.push_back(box->text().toStdString());
            if (whileUp) whileUp();
            display::Press(Qt::Key_Return);
        });
        poll.start();
    }
    ~ReturnOnMessageBoxes() { SetMessages(before); }
};
