#pragma once
// The platform's own texts (the buttons of message boxes, the file, print and
// printer dialogs, the system menu of the child windows) in Japanese, so that
// the whole program speaks one language whatever the desktop's language is.
#include <QCoreApplication>

// Installs Qt's Japanese translation, the program's own Japanese for the
// texts of the printer set-up that Qt's lacks, and the Japanese locale for
// dates and names in the dialogs. False when Qt's translation is not
// installed (Debian package qt6-translations-l10n); the dialogs then keep
// Qt's English.
bool InstallJapanesePlatformTexts(QCoreApplication& app);
