#pragma once
// The policy memo of the 補強方針 page and its text as lines, as the
// general-items model holds them.
#include <QPlainTextEdit>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QInputMethodEvent;
class QMimeData;

// The policy memo. Text put into it (a paste, a drop, a commit of the input
// method as Japanese is typed) comes in as far as it fits, the designer's
// lines all kept, as one change that one undo takes back. Text that does not
// fit never lands, so no cut of the change handler stands in the undo history.
class PolicyMemoEdit : public QPlainTextEdit {
public:
    // What of the text put in between `before` and `after` comes in (none of
    // it: no value).
    std::function<std::optional<QString>(const QString& before, const QString& insert, const QString& after)> fitted;

protected:
    void insertFromMimeData(const QMimeData* source) override;
    // The composition (preedit) shows as usual; only its commit is fitted.
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // What of `insert` comes in between `before` and `after` (none of it: no value).
    std::optional<QString> Fitted(const QString& before, const QString& insert, const QString& after) const;
};

// Lines as the memo counts them: a final line break starts no line; the
// characters the project file keeps only as their near twins already replaced.
std::vector<std::string> MemoLinesOf(const QString& text);

// Removes the memo's text from `position` on, the caret left there when it
// was in the text removed.
void CutAfter(QPlainTextEdit* memo, qsizetype position);

// Shows the memo's lines. Where they are the shown ones with lines cut off
// their end (the eight-line rule), only those lines go: the caret stays where
// the designer left it, or at the end of the last line kept when it was in a
// line cut off, so the next key continues the text rather than line 1.
void ShowMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);
