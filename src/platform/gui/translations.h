#pragma once
// The platform's own texts (the buttons of message boxes, the file dialogs,
// the system menu of the child windows) in Japanese, so that
// the whole program speaks one language whatever the desktop's language is.
#include <QCoreApplication>

// Installs Qt's Japanese translation and the Japanese locale for
// dates and names in the dialogs. False when Qt's translation is not
// installed (Debian package qt6-translations-l10n); the dialogs then keep
// Qt's English.
bool InstallJapanesePlatformTexts(QCoreApplication& app);
