/*
 * Checks GuardCommand, which runs a command and reports an exception it throws as one error
 * message box with a false result. Also checks the application's event notification, which does
 * the same for an exception escaping an event handler. ScopedRecordingMessages captures the
 * messages instead of showing them.
 */
#include "platform/gui/command_guard.h"
#include "platform/messages.h"
#include "platform/numbers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <gtest/gtest.h>

TEST(GuardCommand, ConversionErrorShowsOneMessageAndEndsTheCommand) {
    ScopedRecordingMessages messages;
    bool reachedEnd = false;
    const bool completed = GuardCommand([&] {
        // The comma is not accepted as a decimal point, so the conversion throws and the rest of
        // the command is skipped.
        StrToFloat("1,5");
        reachedEnd = true;
    });
    EXPECT_FALSE(completed);
    EXPECT_FALSE(reachedEnd);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "MessageBox");
    EXPECT_EQ(messages.shown[0].text, "'1,5' は有効な浮動小数点数ではありません");
    EXPECT_EQ(messages.shown[0].caption, "Zumorin");
    EXPECT_EQ(messages.shown[0].flags, unsigned{MB_OK | MB_ICONERROR});

    // The next command runs as usual.
    EXPECT_TRUE(GuardCommand([] { StrToFloat("2.53"); }));
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST(GuardCommand, OtherErrorsAreShownTheSameWay) {
    ScopedRecordingMessages messages;
    EXPECT_FALSE(GuardCommand([] { throw std::runtime_error("プリンターの準備ができていません"); }));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"プリンターの準備ができていません"});
}

namespace {
class ThrowingObject : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) StrToInt("abc");
        return QObject::event(e);
    }
};
}  // namespace

TEST(ZumorinApplication, NotifyCatchesWhatAHandlerLetsEscape) {
    ScopedRecordingMessages messages;
    ThrowingObject target;
    QEvent event(QEvent::User);
    // The handler never returns, and the exception is caught in the notification, so sendEvent
    // reports false.
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &event));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"'abc' は有効な整数値ではありません"});
}
