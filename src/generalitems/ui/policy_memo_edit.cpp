/*
 * Fits text entering the policy memo through the `fitted` callback and converts between the memo's
 * text and the model's lines. A paste or an input-method commit is first given plain line breaks,
 * then weighed against the text it would sit between, and only the fitted part reaches the base
 * class, so the change lands as one edit. ShowMemoLines compares the shown lines with the model's
 * and, when the model only dropped trailing lines, cuts them off rather than resetting the text,
 * which keeps the caret.
 */
#include "generalitems/ui/policy_memo_edit.h"

#include <QInputMethodEvent>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

#include "platform/project_text_file.h"

namespace {

// Joins with single breaks and adds none after the last line, so the length of the result is the
// offset just past the last line kept, which ShowMemoLines uses as the cut position.
QString MemoTextOf(const std::vector<std::string>& lines) {
    QStringList parts;
    for (const std::string& line : lines) parts << QString::fromStdString(line);
    return parts.join(QLatin1Char('\n'));
}

// Every line break as the memo's text shows it.
QString WithPlainLineBreaks(QString text) {
    // "\r\n" is replaced first; otherwise each of its two characters would become a break of its
    // own and double the line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar lineBreak : {QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        text.replace(lineBreak, QLatin1Char('\n'));
    return text;
}

}  // namespace

void PolicyMemoEdit::insertFromMimeData(const QMimeData* source) {
    // Data without text goes to the base class unchanged.
    if (!source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
    const QTextCursor cursor = textCursor();
    const QString text = toPlainText();
    const std::optional<QString> fitted =
        Fitted(text.left(cursor.selectionStart()), source->text(), text.mid(cursor.selectionEnd()));
    if (!fitted) return;
    QMimeData mime;
    mime.setText(*fitted);
    QPlainTextEdit::insertFromMimeData(&mime);
}

void PolicyMemoEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) return QPlainTextEdit::inputMethodEvent(event);
    // The commit replaces the selection, then the span it names around the caret.
    const QTextCursor cursor = textCursor();
    QString text = toPlainText();
    // The commit replaces the selection, so the span the event names is measured in the text
    // without it. Example: caret at 10, nothing selected, replacementStart -2 and
    // replacementLength 2 give start 8, so the two characters before the caret are left out of the
    // context.
    text.remove(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
    const qsizetype start = cursor.selectionStart() + event->replacementStart();
    const std::optional<QString> fitted =
        Fitted(text.left(start), event->commitString(), text.mid(start + event->replacementLength()));
    // When the whole commit fits, the original event passes on untouched; an empty result never
    // equals the commit string.
    if (fitted == event->commitString()) return QPlainTextEdit::inputMethodEvent(event);
    // The preedit and its attributes are kept. With no fitted value the rebuilt event carries no
    // commit, so nothing lands.
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    if (fitted) kept.setCommitString(*fitted, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&kept);
    event->setAccepted(kept.isAccepted());
}

std::optional<QString> PolicyMemoEdit::Fitted(const QString& before, const QString& insert,
                                              const QString& after) const {
    return fitted(before, WithPlainLineBreaks(insert), after);
}

std::vector<std::string> MemoLinesOf(const QString& text) {
    std::vector<std::string> lines;
    if (text.isEmpty()) return lines;
    QStringList parts = text.split(QLatin1Char('\n'));
    // Example: "a\nb\n" splits into "a", "b" and "", and the empty last part is dropped, giving
    // two lines. "a\n\n" gives "a" and "".
    if (text.endsWith(QLatin1Char('\n'))) parts.removeLast();
    for (const QString& part : parts) lines.push_back(cp932::NormalizeTwins(part.toStdString()));
    return lines;
}

void CutAfter(QPlainTextEdit* memo, qsizetype position) {
    // A separate cursor does the cut, so the memo's own cursor only moves when it stood in the
    // removed span.
    QTextCursor cut(memo->document());
    cut.setPosition(static_cast<int>(position));
    cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
}

void ShowMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
    const std::vector<std::string> shown = MemoLinesOf(memo->toPlainText());
    if (shown == lines) return;
    // The text is reset when the model has as many lines or more, or when its lines are not the
    // first lines shown. Otherwise the model is the shown lines with some cut from the end.
    // Example: 10 lines shown and the model holds the first 8, so the cut falls at the length of
    // those 8 joined.
    if (lines.size() >= shown.size() || !std::equal(lines.begin(), lines.end(), shown.begin())) {
        memo->setPlainText(MemoTextOf(lines));
        return;
    }
    CutAfter(memo, MemoTextOf(lines).size());
}
