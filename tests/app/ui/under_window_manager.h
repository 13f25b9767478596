#pragma once
// The main window at the screen's size, shown and made active on the xcb
// platform under openbox, as on a desktop (under_window_manager.sh starts
// both; the test UnderWindowManager runs the tests so). Elsewhere the test is
// skipped: the offscreen platform activates a window without a window
// manager and gives the focus where the window system would not.
#include <QGuiApplication>
#include <QTest>

#include "main_window_fixture.h"

struct UnderWindowManager : MainWindowFixture {
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs a window manager on the xcb platform: run by the test UnderWindowManager";
        MainWindowFixture::SetUp();
        main->setGeometry(0, 0, 1366, 768);
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    void TearDown() override { main.reset(); }
};
