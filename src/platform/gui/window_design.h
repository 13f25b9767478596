#pragma once
// The look the window designs share: the proportional Gothic face at a pixel
// height, and the silver background of the dialogs.
#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>
#include <QWidget>

#include "platform/canvas.h"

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
        p.setColor(QPalette::Disabled, role, clGray);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A designed window: caption, place and client size, the design font (12
// pixels high) and the silver background.
inline void SetUpDesignedWindow(QWidget* w, const char* caption, const QRect& geometry) {
    w->setWindowTitle(QString::fromUtf8(caption));
    w->setGeometry(geometry);
    w->setFont(DesignFont(12));
    SetBackground(w, clSilver);
}

// Labels are painted on their parent, beneath the grids, lists and memos
// beside them: a label that a grid covers stays hidden, while a label on a
// drawing names it and stays in front. Only labels that such a control
// overlaps move, so the rest keep their order for the keyboard and for
// screen readers.
inline void PutLabelsBeneath(QWidget* form) {
    for (QLabel* label : form->findChildren<QLabel*>()) {
        for (QObject* sibling : label->parent()->children()) {
            auto* control = qobject_cast<QAbstractScrollArea*>(sibling);
            if (!control) continue;
            if (control->geometry().intersects(label->geometry())) {
                label->lower();
                break;
            }
        }
    }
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
