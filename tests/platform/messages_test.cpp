/*
 * Checks that a scoped message recorder takes over the current messages while it lives: it records
 * each message shown and answers them from its own queue. Nested recorders hand control back to
 * the enclosing one when they end. With no dialogs installed, every dialog comes back cancelled.
 */
#include "platform/dialogs.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

TEST(Messages, ScopedRecorderRecordsAndAnswersInTurn) {
    ScopedRecordingMessages recorder;
    // Answers go out in the order of asking, one per question. ShowMessage asks nothing, so mrNo
    // goes to the MessageDlg and IDCANCEL to the MessageBox.
    recorder.answers = {mrNo, IDCANCEL};
    ShowMessage("入力が重複しています！");
    EXPECT_EQ(MessageDlg("上書きしますか", MsgDlgType::Confirmation, mbYes | mbNo), mrNo);
    EXPECT_EQ(CurrentMessages().MessageBox("保存しますか", "Zumorin", MB_YESNOCANCEL), IDCANCEL);
    // The queue is used up: the default answers follow.
    EXPECT_EQ(MessageDlg("x", MsgDlgType::Warning, mbOK), mrOk);
    EXPECT_EQ(CurrentMessages().MessageBox("y", "Zumorin", MB_OK), IDOK);

    // One record per call, five in all, counting those answered by default.
    ASSERT_EQ(recorder.shown.size(), 5u);
    EXPECT_EQ(recorder.shown[0].kind, "ShowMessage");
    EXPECT_EQ(recorder.shown[1].kind, "MessageDlg");
    EXPECT_EQ(recorder.shown[1].flags, unsigned{mbYes | mbNo});
    EXPECT_EQ(recorder.shown[2].kind, "MessageBox");
    EXPECT_EQ(recorder.shown[2].caption, "Zumorin");
    EXPECT_EQ(recorder.shown[2].flags, unsigned{MB_YESNOCANCEL});
    EXPECT_EQ(recorder.Texts().front(), "入力が重複しています！");
}

TEST(Messages, NestedRecordersRestoreTheOuterOne) {
    Messages* before = &CurrentMessages();
    {
        ScopedRecordingMessages outer;
        {
            ScopedRecordingMessages inner;
            ShowMessage("inner");
            EXPECT_EQ(inner.Texts(), std::vector<std::string>{"inner"});
        }
        // Ending the inner scope puts the outer recorder back, and the outer one never saw
        // "inner".
        EXPECT_EQ(&CurrentMessages(), &outer);
        ShowMessage("outer");
        EXPECT_EQ(outer.Texts(), std::vector<std::string>{"outer"});
    }
    EXPECT_EQ(&CurrentMessages(), before);
}

TEST(Dialogs, DefaultCancelsEveryDialog) {
    // With nullptr, no dialogs are installed, so the defaults answer.
    SetDialogs(nullptr);
    EXPECT_FALSE(CurrentDialogs().OpenFileName("Zumorin (*.zm2)").has_value());
    EXPECT_FALSE(CurrentDialogs().SaveFileName("Zumorin (*.zm2)", "plan.zm2").has_value());
    EXPECT_FALSE(CurrentDialogs().PrinterSetup());
}
