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

inline void SetBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

inline const QColor kSilver{192, 192, 192};
