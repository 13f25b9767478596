#include "platform/gui/translations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

// The texts of the printer set-up (Qt 6.4's print dialog, its options and
// its properties) that Qt's Japanese translation leaves in English.
struct PlatformText {
    const char* context;
    const char* english;
    const char* japanese;
};
constexpr PlatformText kPrinterSetupTexts[] = {
    {"QPrintSettingsOutput", "Pages", "ページ指定"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "印刷するページまたは範囲をコンマで区切って指定します。範囲は二つの番号をハイフンでつないで指定します。"
     "例：3,5-7,9 は 3、5、6、7、9 ページを印刷します。"},
    {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
    {"QPrintSettingsOutput", "Off", "しない"},
    {"QPrintSettingsOutput", "Long side binding", "長辺とじ"},
    {"QPrintSettingsOutput", "Short side binding", "短辺とじ"},
    {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "一部の設定が競合しています。修正してください。"},
    {"QPrintDialog", "Invalid Pages Definition", "ページ指定が正しくありません"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and "
     "make sure ranges do not intersect with each other.",
     "%1 は正しい形式ではありません。ページと範囲はコンマ（,）で区切り、範囲はハイフン（-）で示し、"
     "範囲どうしが重ならないようにしてください。"},
    {"QPrintDialog", "Duplex Settings Conflicts", "両面印刷の設定の競合"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     "両面印刷の設定が競合しています。修正しますか？"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "ページ設定の競合"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
     "ページ設定が競合しています。修正しますか？"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "詳細設定の競合"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
     "詳細設定の一部が競合しています。修正しますか？"},
};

class PrinterSetupTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        for (const PlatformText& text : kPrinterSetupTexts)
            if (std::strcmp(context, text.context) == 0 && std::strcmp(sourceText, text.english) == 0)
                return QString::fromUtf8(text.japanese);
        return {};
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

bool InstallJapanesePlatformTexts(QCoreApplication& app) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    auto* translator = new QTranslator(&app);
    const bool loaded = translator->load(japanese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const bool installed = loaded && QCoreApplication::installTranslator(translator);
    if (!loaded) delete translator;
    // Installed last, so asked first; Qt's translation answers every other text.
    QCoreApplication::installTranslator(new PrinterSetupTranslator(&app));
    return installed;
}
