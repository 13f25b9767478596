#pragma once
// The program's message boxes: QMessageBox with the captions, icons and
// buttons each message function gives them.
#include "platform/messages.h"

// The application title; ShowMessage and the error boxes carry it as caption.
inline constexpr const char* kApplicationTitle = "Zumorin";

class QtMessages : public Messages {
public:
    void ShowMessage(const std::string& text) override;
    int MessageDlg(const std::string& text, MsgDlgType type, unsigned buttons) override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
};
