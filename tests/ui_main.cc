// The window tests need the program's application object; they run on the
// offscreen platform (QT_QPA_PLATFORM=offscreen).
#include "platform/canvas.h"
#include "platform/gui/command_guard.h"
#include "platform/gui/translations.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Also when the build lists the tests, where no display is set.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ZumorinApplication app(argc, argv);
    QApplication::setApplicationName("Zumorin");
    InstallJapanesePlatformTexts(app);
    RegisterFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
