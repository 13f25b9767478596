/*
 * Builds a fixed, always-on-top about window by placing labels at absolute pixel positions. The
 * left column holds the program name, release details and support line. A one-pixel black rule
 * follows, then a right column stating what the program supports and which buildings it covers.
 */
#include "app/ui/version_window.h"

#include <QFrame>
#include <QLabel>

#include "platform/gui/window_design.h"

namespace {

// Labels taller than the default 20 pixels wrap their text. All of them are anchored top-left, so
// a wrapped text grows downward inside its box.
QLabel* AddLabel(QWidget* parent, const char* text, int x, int y, int width, int height = 20) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(x, y, width, height);
    label->setWordWrap(height > 20);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

VersionWindow::VersionWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    SetUpDesignedWindow(this, "バージョン情報", {327, 261, 857, 438});
    setFont(DesignFont(16));

    // Left column: what the program is.
    // The name stands under its label, wide enough to keep it on one line.
    AddLabel(this, "プログラム名", 16, 56, 120);
    AddLabel(this, "木造建物の限界耐力診断支援ソフト・ Zumorin                        ", 32, 82, 370,
             44);
    AddLabel(this, "（略称　Zumorin）", 32, 106, 370);
    // Values start at x 140 and end at 400, just left of the rule at 408, so valueWidth is 260.
    const int valueX = 140, valueWidth = 400 - valueX;
    AddLabel(this, "配給年月日", 16, 170, 120);
    AddLabel(this, "2026/03/30", valueX, 170, valueWidth);
    AddLabel(this, "バージョンNo.", 16, 210, 120);
    AddLabel(this, "Ver2.1.6", valueX, 210, valueWidth);
    AddLabel(this, "サポート", 16, 250, 120);
    AddLabel(this, "ありません", valueX, 250, valueWidth);

    // A one-pixel-wide frame with a black filled background serves as the vertical rule between
    // the columns; NoFrame leaves only that fill.
    auto* rule = new QFrame(this);
    rule->setGeometry(408, 48, 1, 346);
    rule->setFrameShape(QFrame::NoFrame);
    rule->setAutoFillBackground(true);
    QPalette p = rule->palette();
    p.setColor(QPalette::Window, Qt::black);
    rule->setPalette(p);

    // Right column: what it serves.
    const int x = 424, numberWidth = 32, textX = x + numberWidth, textWidth = 841 - textX;
    AddLabel(this,
             "当ソフトは、国土交通省監修・（財）日本建築防災協会発行「木造住宅の耐震診断と補強方法」"
             "に基づく、限界耐力診断法を支援するプログラムです。",
             x, 48, 841 - x, 88);
    AddLabel(this, "当ソフトが対象とする建物は、", x, 148, 841 - x);
    AddLabel(this, "１．", x, 180, numberWidth);
    AddLabel(this, "構造---木造建物", textX, 180, textWidth);
    AddLabel(this, "２．", x, 208, numberWidth);
    AddLabel(this, "用途---問わず（非住宅でも可）", textX, 208, textWidth);
    AddLabel(this, "３．", x, 236, numberWidth);
    AddLabel(this, "階数---構造的な１，２階", textX, 236, textWidth);
    AddLabel(this, "４．", x, 264, numberWidth);
    AddLabel(this,
             "規模---最高の高さ１6ｍ以下　　　　　　　　　　　　　　　（操作の概要の入力制限を参照）",
             textX, 264, textWidth, 44);
    AddLabel(this, "５．", x, 316, numberWidth);
    AddLabel(this,
             "特殊な形状の建物は対象外です（スキップフロア・斜め壁の建物・平面的・立面的混構造など）",
             textX, 316, textWidth, 66);
}
