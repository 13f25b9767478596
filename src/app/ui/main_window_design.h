#pragma once
// The look the window designs share: the proportional Gothic face at a pixel
// height, and the silver background of the dialogs.
#include <QColor>
#include <QFont>
#include <QPalette>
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
