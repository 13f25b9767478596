/*
 * Checks that Japanese translations of Qt's own dialog, message box and MDI system-menu texts are
 * installed in the test program. Each text is looked up by its Qt context and source text through
 * QCoreApplication::translate.
 */
#include "platform/gui/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

std::string Translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

// The test program installs the platform texts as the program does.
TEST(PlatformTexts, DialogsMessageBoxesAndSystemMenuSpeakJapanese) {
    // The default locale must already be Japanese before this test runs.
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    struct Case {
        const char* context;
        const char* text;
        const char* japanese;
    };
    const Case cases[] = {
        {"QPlatformTheme", "OK", "OK"},
        {"QPlatformTheme", "Cancel", "キャンセル"},
        {"QPlatformTheme", "&Yes", "はい(&Y)"},
        {"QPlatformTheme", "&No", "いいえ(&N)"},
        {"QMdiSubWindow", "&Close", "閉じる(&C)"},
        {"QMdiSubWindow", "Mi&nimize", "最小化(&N)"},
        {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 は既に存在します。\n置き換えますか?"},
    };
    // The failure message names the source text that was looked up.
    for (const Case& c : cases) EXPECT_EQ(Translated(c.context, c.text), c.japanese) << c.text;
}

}  // namespace
