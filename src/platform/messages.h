#pragma once
// The message boxes of the program go through one object, so tests can record
// what was shown and answer the questions.
#include <string>
#include <vector>

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

// Button sets and results of the message functions.
enum MsgButton : unsigned {
    mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3,
    mbAbort = 1u << 4, mbRetry = 1u << 5, mbIgnore = 1u << 6,
};
enum ModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7,
};
// Flags of MessageBox, with the values the program's calls use.
enum MessageBoxFlags : unsigned {
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
    MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};
enum MessageBoxResult : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class Messages {
public:
    virtual ~Messages() = default;
    virtual void ShowMessage(const std::string& text) = 0;
    virtual int MessageDlg(const std::string& text, MsgDlgType type, unsigned buttons) = 0;
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
};

// The object in use; the program installs the message-box one at start-up.
Messages& CurrentMessages();
// Installs `m` (not owned); nullptr restores a recorder that answers mrOk/IDOK.
void SetMessages(Messages* m);

inline void ShowMessage(const std::string& text) { CurrentMessages().ShowMessage(text); }
inline int MessageDlg(const std::string& text, MsgDlgType type, unsigned buttons) {
    return CurrentMessages().MessageDlg(text, type, buttons);
}

// For tests: records every message and gives the queued answers in turn
// (mrOk / IDOK when the queue is empty).
class RecordingMessages : public Messages {
public:
    struct Shown { std::string kind, text, caption; unsigned flags = 0; };
    std::vector<Shown> shown;
    std::vector<int> answers;

    void ShowMessage(const std::string& text) override;
    int MessageDlg(const std::string& text, MsgDlgType type, unsigned buttons) override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    std::vector<std::string> Texts() const;

private:
    int NextAnswer(int fallback);
};

// Installs a recorder for the lifetime of the scope.
class ScopedRecordingMessages : public RecordingMessages {
public:
    ScopedRecordingMessages();
    ~ScopedRecordingMessages() override;
private:
    Messages* previous_;
};
