/*
 * Sets the Japanese locale as the default and installs Qt's Japanese qtbase translation from Qt's
 * translations folder; the locale stays set even when loading fails.
 */
#include "platform/gui/translations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallJapanesePlatformTexts(QCoreApplication& app) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    auto* translator = new QTranslator(&app);
    const bool loaded = translator->load(japanese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const bool installed = loaded && QCoreApplication::installTranslator(translator);
    if (!loaded) delete translator;
    return installed;
}
