#pragma once
// The look the window designs share: the proportional Gothic face at a pixel
// height, and the silver background of the dialogs.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>
#include <QWidget>

inline QFont DesignFont(int pixelHeight) {
    QFont font("ＭＳ Ｐゴシック");
    font.setPixelSize(pixelHeight);
    return font;
}

// Also greys disabled captions so that they stay readable on the colour.
inline void SetBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

inline const QColor kSilver{192, 192, 192};

// A designed window: caption, place and client size, the design font (12
// pixels high) and the silver background.
inline void SetUpDesignedWindow(QWidget* w, const char* caption, const QRect& geometry) {
    w->setWindowTitle(QString::fromUtf8(caption));
    w->setGeometry(geometry);
    w->setFont(DesignFont(12));
    SetBackground(w, kSilver);
}

// A read-only memo with a vertical scroll bar, text 16 pixels high.
inline QPlainTextEdit* NewMemo(QWidget* parent, const QRect& geometry) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setGeometry(geometry);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFont(DesignFont(16));
    return memo;
}
