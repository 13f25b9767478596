/*
 * Sends the program's message calls to one installed Messages object, and to a static recorder
 * until one is installed. The recorder logs each call and answers from its queue, and the scoped
 * recorder installs itself and puts the previous object back when it goes.
 */
#include "platform/messages.h"

namespace {
// Until the program installs its message boxes, messages are only recorded.
RecordingMessages& FallbackMessages() {
    // A function-local static, so the fallback exists on first use whatever the order of static
    // initialisation.
    static RecordingMessages fallback;
    return fallback;
}
Messages* current = nullptr;
}  // namespace

Messages& CurrentMessages() { return current ? *current : FallbackMessages(); }
void SetMessages(Messages* m) { current = m; }

void RecordingMessages::ShowMessage(const std::string& text) {
    shown.push_back({"ShowMessage", text, "", 0});
}

int RecordingMessages::MessageDlg(const std::string& text, MsgDlgType, unsigned buttons) {
    shown.push_back({"MessageDlg", text, "", buttons});
    return NextAnswer(mrOk);
}

int RecordingMessages::MessageBox(const std::string& text, const std::string& caption,
                                  unsigned flags) {
    shown.push_back({"MessageBox", text, caption, flags});
    return NextAnswer(IDOK);
}

std::vector<std::string> RecordingMessages::Texts() const {
    std::vector<std::string> texts;
    for (const auto& s : shown) texts.push_back(s.text);
    return texts;
}

// Answers leave the queue from the front, in the order they were queued.
int RecordingMessages::NextAnswer(int fallback) {
    if (answers.empty()) return fallback;
    int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

ScopedRecordingMessages::ScopedRecordingMessages() : previous_(&CurrentMessages()) {
    SetMessages(this);
}

ScopedRecordingMessages::~ScopedRecordingMessages() {
    // Putting the fallback back as nullptr leaves current empty again.
    SetMessages(previous_ == &FallbackMessages() ? nullptr : previous_);
}
