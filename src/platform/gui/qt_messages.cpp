/*
 * Shows the program's messages as modal QMessageBox windows over the active window. ShowMessage,
 * MessageDlg and MessageBox each turn their own type or flag values into an icon, a caption and a
 * set of buttons, then all go through Run. Run shows the text as plain text, its line breaks made
 * uniform, and gives back the pressed button, which each function maps back into its own result
 * codes.
 */
#include "platform/gui/qt_messages.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {
// Message texts break lines with a carriage return.
QString BoxText(const std::string& text) {
    QString s = QString::fromStdString(text);
    // The pair must be replaced first: "a\r\nb" becomes "a\nb", whereas replacing the lone '\r'
    // first would give "a\n\nb", an empty line.
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}

QMessageBox::StandardButton Run(QMessageBox::Icon icon, const QString& caption,
                                const std::string& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, caption, BoxText(text), buttons, QApplication::activeWindow());
    // Without this, Qt guesses the text format, so a message that looks like markup would be
    // rendered instead of shown as written.
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The buttons of MessageDlg with the result each one gives.
constexpr std::pair<MsgButton, std::pair<QMessageBox::StandardButton, ModalResult>> kDlgButtons[] = {
    {mbYes, {QMessageBox::Yes, mrYes}},         {mbNo, {QMessageBox::No, mrNo}},
    {mbOK, {QMessageBox::Ok, mrOk}},            {mbCancel, {QMessageBox::Cancel, mrCancel}},
    {mbAbort, {QMessageBox::Abort, mrAbort}},   {mbRetry, {QMessageBox::Retry, mrRetry}},
    {mbIgnore, {QMessageBox::Ignore, mrIgnore}},
};
}  // namespace

void QtMessages::ShowMessage(const std::string& text) {
    Run(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok);
}

int QtMessages::MessageDlg(const std::string& text, MsgDlgType type, unsigned buttons) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption = kApplicationTitle;
    switch (type) {
        case MsgDlgType::Warning: icon = QMessageBox::Warning; caption = "警告"; break;
        case MsgDlgType::Error: icon = QMessageBox::Critical; caption = "エラー"; break;
        case MsgDlgType::Information: icon = QMessageBox::Information; caption = "情報"; break;
        case MsgDlgType::Confirmation: icon = QMessageBox::Question; caption = "確認"; break;
        case MsgDlgType::Custom: break;
    }
    QMessageBox::StandardButtons qtButtons;
    // Each bit of `buttons` found in kDlgButtons adds its Qt button; bits outside the table add
    // nothing.
    for (const auto& [bit, map] : kDlgButtons)
        if (buttons & bit) qtButtons |= map.first;
    // A mask with no known bit still gets an OK button, so the box can always be closed.
    if (!qtButtons) qtButtons = QMessageBox::Ok;
    const QMessageBox::StandardButton pressed = Run(icon, caption, text, qtButtons);
    for (const auto& [bit, map] : kDlgButtons)
        if (pressed == map.first) return map.second;
    // A pressed button that is not in the table counts as Cancel.
    return mrCancel;
}

int QtMessages::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The high nibble picks the icon; any other value there leaves the box without one.
    switch (flags & 0xF0u) {
        case MB_ICONERROR: icon = QMessageBox::Critical; break;
        case MB_ICONQUESTION: icon = QMessageBox::Question; break;
        case MB_ICONWARNING: icon = QMessageBox::Warning; break;
        case MB_ICONINFORMATION: icon = QMessageBox::Information; break;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // The low nibble picks the buttons; any other value, OK among them, keeps OK alone.
    switch (flags & 0x0Fu) {
        case MB_OKCANCEL: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
        case MB_YESNOCANCEL: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        case MB_YESNO: buttons = QMessageBox::Yes | QMessageBox::No; break;
    }
    switch (Run(icon, QString::fromStdString(caption), text, buttons)) {
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        case QMessageBox::Cancel: return IDCANCEL;
        // OK, and any button not matched above, reports IDOK.
        default: return IDOK;
    }
}
