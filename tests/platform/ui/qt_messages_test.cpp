/*
 * Drives QtMessages' three dialog calls against real modal QMessageBox windows and checks what
 * each shows and returns. Answer queues a zero-delay timer and then calls the show function. The
 * timer fires inside the box's modal loop, reads the active modal box's title, text, icon and
 * buttons, and clicks the chosen button to end the loop. The table tests check how MsgDlgType with
 * mb* flags, or MB_* flags, become Qt icons and buttons, and which mr* or ID* value the pressed
 * button returns.
 */
#include "platform/gui/qt_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {
// What Answer read off the box. If no box was read, the icon stays at NoIcon and the strings stay
// empty.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Shows a box through `show`, notes what it looks like and presses `press`.
SeenBox Answer(QMessageBox::StandardButton press, const std::function<void()>& show) {
    SeenBox seen;
    // The timer must be queued before show() runs, because show() blocks in the modal loop until a
    // button is pressed. The lambda captures seen by reference, and seen outlives the call.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        // Clicking the button closes the box, which lets show() return with the captured values.
        box->button(press)->click();
    });
    show();
    return seen;
}
}  // namespace

TEST(QtMessages, ShowMessageCarriesTheApplicationTitleAndBreaksLinesAtCarriageReturns) {
    QtMessages messages;
    const SeenBox seen = Answer(QMessageBox::Ok, [&] {
        // The carriage return in the message must come out as a newline in the box text.
        messages.ShowMessage("入力が重複しています。\r上書きします！");
    });
    EXPECT_EQ(seen.title, "Zumorin");
    EXPECT_EQ(seen.text, "入力が重複しています。\n上書きします！");
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
}

TEST(QtMessages, MessageDlgShowsTheTypeAndGivesThePressedButton) {
    QtMessages messages;
    // Each case gives the dialog type and mb flags going in and the button to press, then the
    // expected title, icon, buttons and result. For example, Confirmation with mbYes | mbNo shows
    // the Question icon with Yes and No, and pressing No returns mrNo.
    const struct {
        MsgDlgType type;
        unsigned buttons;
        QMessageBox::StandardButton press;
        const char* title;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons shown;
        int result;
    } cases[] = {
        {MsgDlgType::Confirmation, mbYes | mbNo, QMessageBox::No, "確認", QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, mrNo},
        {MsgDlgType::Warning, mbOK | mbCancel, QMessageBox::Cancel, "警告", QMessageBox::Warning,
         QMessageBox::Ok | QMessageBox::Cancel, mrCancel},
        {MsgDlgType::Error, mbOK, QMessageBox::Ok, "エラー", QMessageBox::Critical,
         QMessageBox::Ok, mrOk},
        {MsgDlgType::Information, mbAbort | mbRetry | mbIgnore, QMessageBox::Retry, "情報",
         QMessageBox::Information, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
         mrRetry},
    };
    for (const auto& k : cases) {
        // Starts at mrNone, so the result check fails if MessageDlg's value is never stored.
        int result = mrNone;
        const SeenBox seen =
            Answer(k.press, [&] { result = messages.MessageDlg("text", k.type, k.buttons); });
        EXPECT_EQ(seen.title, QString::fromUtf8(k.title));
        EXPECT_EQ(seen.icon, k.icon) << k.title;
        EXPECT_EQ(seen.buttons, k.shown) << k.title;
        EXPECT_EQ(result, k.result) << k.title;
    }
}

TEST(QtMessages, MessageBoxTakesCaptionButtonsAndIconFromItsFlags) {
    QtMessages messages;
    // Here the flags word carries both the button set and the icon. For example, MB_YESNOCANCEL |
    // MB_ICONWARNING shows Yes, No and Cancel with the Warning icon, and pressing Cancel returns
    // IDCANCEL.
    const struct {
        unsigned flags;
        QMessageBox::StandardButton press;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons shown;
        int result;
    } cases[] = {
        {MB_YESNOCANCEL | MB_ICONWARNING, QMessageBox::Cancel, QMessageBox::Warning,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, IDYES},
        {MB_OKCANCEL | MB_ICONINFORMATION, QMessageBox::Ok, QMessageBox::Information,
         QMessageBox::Ok | QMessageBox::Cancel, IDOK},
        {MB_OK | MB_ICONERROR, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok, IDOK},
    };
    for (const auto& k : cases) {
        int result = 0;
        const SeenBox seen = Answer(
            k.press, [&] { result = messages.MessageBox("保存しますか", "保存", k.flags); });
        // For every flag set, the caption argument becomes the window title and the first argument
        // becomes the text.
        EXPECT_EQ(seen.title, "保存");
        EXPECT_EQ(seen.icon, k.icon) << k.flags;
        EXPECT_EQ(seen.buttons, k.shown) << k.flags;
        EXPECT_EQ(result, k.result) << k.flags;
    }
}
