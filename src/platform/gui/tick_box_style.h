#pragma once
// Tick boxes drawn as the desktop draws them, whatever colour the control
// around them has: a white box with a dark frame while the box takes input,
// a greyed box with a grey frame and tick while it does not.
#include <QProxyStyle>

class TickBoxStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// The one style object the tick boxes share; it lives as long as the application.
TickBoxStyle* SharedTickBoxStyle();
