#include "generalitems/ui/general_items_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "../../model/general_items_fixture.h"
#include "../../platform/ui/highlight_gestures.h"
#include "model/project_file.h"
#include "platform/gui/text_grid_view.h"
#include "platform/messages.h"

namespace {

struct Window {
    std::unique_ptr<Project> project = NewGeneralItemsProject();
    GeneralItemsWindow form{*project};
    Window() {
        form.resize(1280, 900);
        form.show();
    }
};

void Pick(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Keeps a picture to look at in the folder ZM_RENDER_DIR names; without it
// nothing is written.
void KeepPicture(const QImage& picture, const QString& name) {
    const QString dir = qEnvironmentVariable("ZM_RENDER_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    picture.save(QStringLiteral("%1/%2.png").arg(dir, name));
}

QStringList Labels(QWidget* page) {
    QStringList texts;
    for (const QLabel* label : page->findChildren<QLabel*>()) texts << label->text();
    return texts;
}

TEST(GeneralItemsWindowTest, PagesShowTheirControls) {
    Window w;
    QTabWidget* pages = w.form.Pages();
    ASSERT_EQ(pages->count(), 6);
    EXPECT_EQ(pages->currentIndex(), GeneralItemsWindow::SkeletonPage);
    EXPECT_FALSE(pages->isTabVisible(GeneralItemsWindow::UnusedPage));
    const char* titles[] = {"一般事項", "高さ情報", "補強方針", "ユーザー定義要素", "要素骨格曲線"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pages->tabText(i), QString::fromUtf8(titles[i]));
        pages->setCurrentIndex(i);
        QTest::qWait(1);
        KeepPicture(w.form.grab().toImage(), QStringLiteral("form_ippan_page%1").arg(i + 1));
    }
    for (int n = 1; n <= 108; ++n) ASSERT_NE(w.form.CheckBox(n), nullptr) << n;
    for (int n = 1; n <= 63; ++n) ASSERT_NE(w.form.ComboBox(n), nullptr) << n;
    for (int n : {1, 2, 3, 4, 5, 6, 11, 15, 21, 25, 55, 61}) ASSERT_NE(w.form.Edit(n), nullptr) << n;
    const QStringList general = Labels(pages->widget(0));
    for (const char* caption : {"計画名", "設計者住所", "氏名", "増　築", "減　築", "床面積", "階  数", "建物仕様",
                                "基礎仕様", "地　　盤", "地盤種（Rｔ計算用）", "積雪 深", "地震地域係数",
                                "注）平屋のとき２階床面積は０ｍ2入力"})
        EXPECT_TRUE(general.contains(QString::fromUtf8(caption))) << caption;
    const QStringList heights = Labels(pages->widget(1));
    for (const char* caption : {"最高の高さ", "（土台天～2F梁天）", "（寸）", "グリッド", "部位自重", "2階　 床"})
        EXPECT_TRUE(heights.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_EQ(w.form.ComboBox(19)->itemText(1), QString::fromUtf8("重い建物（屋根桟瓦等外装土塗壁内装ﾎﾞｰﾄﾞ）"));
    EXPECT_EQ(w.form.ComboBox(57)->currentText(), "0.70");
    EXPECT_EQ(w.form.UserElementGrid()->CellText(0, 10), QString::fromUtf8("D1 ルクダン(K型Br)"));
    EXPECT_EQ(w.form.PartWeightGrid()->CellText(1, 0), QString::fromUtf8("部位自重(kN/㎡)"));
    EXPECT_EQ(w.form.SkeletonList()->count(), 34);
}

TEST(GeneralItemsWindowTest, LeavingTheWindowTransfersTheItems) {
    Window w;
    ScopedRecordingMessages messages;
    Pick(w.form.ComboBox(19), 1);
    w.form.CheckBox(1)->click();
    w.form.CheckBox(37)->click();
    Pick(w.form.ComboBox(35), 6);
    w.form.CheckBox(69)->click();
    Pick(w.form.ComboBox(37), 2);
    w.form.Deactivated();
    w.form.Pages()->setCurrentIndex(GeneralItemsWindow::GeneralPage);
    KeepPicture(w.form.grab().toImage(), "form_ippan_ticked");
    const Project& p = *w.project;
    EXPECT_EQ(p.StoreyCount, 2);
    EXPECT_EQ(p.Items.buildingWeightClass, 2);
    EXPECT_EQ(p.Items.snowLoadAddition, 0.39L);
    EXPECT_EQ(p.Items.snowDepth, 150);
    EXPECT_EQ(p.Items.gridModule, 985);
    const char* preset[] = {"0.95", "1.00", "0.95", "0.60", "0.95", "1.00", "0.35"};
    for (int n = 57; n <= 63; ++n) EXPECT_EQ(w.form.ComboBox(n)->currentText(), preset[n - 57]) << n;
    EXPECT_TRUE(messages.Texts().empty());
}

TEST(GeneralItemsWindowTest, PlanningCountOpensTheColumns) {
    Window w;
    QLineEdit* count = w.form.Edit(1);
    count->selectAll();
    QTest::keyClicks(count, "2");
    EXPECT_FALSE(w.form.Edit(11)->isEnabled());
    EXPECT_TRUE(w.form.Edit(21)->isEnabled());
    EXPECT_TRUE(w.form.PolicyMemo()->isEnabled());
    EXPECT_FALSE(w.form.CheckBox(1)->isEnabled());
    EXPECT_TRUE(w.form.CheckBox(2)->isEnabled());
    EXPECT_EQ(w.form.CheckBox(2)->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(w.form.CheckBox(1)->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_TRUE(w.project->ReinforcementPlan);
}

// A tick that takes input is a white box with a dark frame on the row's
// silver; one that does not is greyed on grey, ticked or not.
TEST(GeneralItemsWindowTest, TicksLookEnabledOrGreyed) {
    Window w;
    w.form.Pages()->setCurrentIndex(GeneralItemsWindow::GeneralPage);
    QTest::qWait(1);
    w.form.CheckBox(3)->click();  // a ticked 現況 box
    const struct {
        int box;
        bool enabled;
        QColor inside, frame;
    } cases[] = {
        {1, true, QColor(255, 255, 255), QColor(64, 64, 64)},
        {3, true, QColor(255, 255, 255), QColor(64, 64, 64)},
        {2, false, QColor(240, 240, 240), QColor(128, 128, 128)},
    };
    for (const auto& c : cases) {
        QCheckBox* box = w.form.CheckBox(c.box);
        ASSERT_EQ(box->isEnabled(), c.enabled) << c.box;
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        const QImage image = box->grab().toImage();
        // Inside: a corner of the box clear of the tick; the frame: its left edge.
        const QPoint inside = indicator.topLeft() + QPoint(2, 2);
        const QPoint frame(indicator.left(), indicator.center().y());
        EXPECT_EQ(image.pixelColor(inside), c.inside) << c.box;
        EXPECT_EQ(image.pixelColor(frame), c.frame) << c.box;
    }
    KeepPicture(w.form.grab().toImage(), "form_ippan_ticks");
}

TEST(GeneralItemsWindowTest, EnterMovesAlongTheChain) {
    Window w;
    w.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form));
    w.form.Pages()->setCurrentIndex(GeneralItemsWindow::GeneralPage);
    const std::pair<int, int> chain[] = {{15, 11}, {4, 11}, {6, 2}};
    for (auto [from, to] : chain) {
        w.form.Edit(from)->setFocus();
        QTest::keyClick(w.form.Edit(from), Qt::Key_Return);
        EXPECT_TRUE(w.form.Edit(to)->hasFocus()) << from;
        EXPECT_EQ(w.form.Edit(to)->cursorPosition(), w.form.Edit(to)->text().size());
    }
}

TEST(GeneralItemsWindowTest, MemoKeepsEightLines) {
    Window w;
    QLineEdit* count = w.form.Edit(1);
    count->selectAll();
    QTest::keyClicks(count, "1");
    ScopedRecordingMessages messages;
    w.form.PolicyMemo()->setPlainText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    EXPECT_EQ(w.form.PolicyMemo()->toPlainText(), "1\n2\n3\n4\n5\n6\n7\n8");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(2, "補強方針の入力は8行まで！"));
}

// Enter that would push the designer's eighth line out is discarded; at the
// end of the text it only ends the line.
TEST(GeneralItemsWindowTest, EnterInAFullMemoKeepsTheDesignersLines) {
    Window w;
    QLineEdit* count = w.form.Edit(1);
    count->selectAll();
    QTest::keyClicks(count, "1");
    const QString full = "1\n2\n3\n4\n5\n6\n7\n8";
    w.form.PolicyMemo()->setPlainText(full);
    ScopedRecordingMessages messages;
    QTextCursor cursor = w.form.PolicyMemo()->textCursor();
    cursor.setPosition(2);  // the start of line 2
    w.form.PolicyMemo()->setTextCursor(cursor);
    QTest::keyClick(w.form.PolicyMemo(), Qt::Key_Return);
    EXPECT_EQ(w.form.PolicyMemo()->toPlainText(), full);
    EXPECT_EQ(w.project->ItemControls.PolicyMemo.back(), "8");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"補強方針の入力は8行まで！"});

    messages.shown.clear();
    w.form.PolicyMemo()->moveCursor(QTextCursor::End);
    QTest::keyClick(w.form.PolicyMemo(), Qt::Key_Return);
    EXPECT_EQ(w.form.PolicyMemo()->toPlainText(), full + "\n");
    EXPECT_TRUE(messages.shown.empty());
}

// A key typed on a ninth line is taken away with that line; the caret stays
// at the end of the eighth, so the next keys continue it and line 1 stays as
// written.
TEST(GeneralItemsWindowTest, ACutNinthLineLeavesTheCaretAtTheEndOfTheEighth) {
    Window w;
    QLineEdit* count = w.form.Edit(1);
    count->selectAll();
    QTest::keyClicks(count, "1");
    QPlainTextEdit* memo = w.form.PolicyMemo();
    memo->setFocus();
    for (int line = 1; line <= 8; ++line) {
        QTest::keyClicks(memo, QStringLiteral("line%1").arg(line));
        QTest::keyClick(memo, Qt::Key_Return);
    }
    const QString eight = "line1\nline2\nline3\nline4\nline5\nline6\nline7\nline8";
    ASSERT_EQ(memo->toPlainText(), eight + "\n");
    ScopedRecordingMessages messages;
    QTest::keyClick(memo, Qt::Key_X);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"補強方針の入力は8行まで！"});
    EXPECT_EQ(memo->toPlainText(), eight);
    EXPECT_EQ(memo->textCursor().position(), eight.size());

    QTest::keyClicks(memo, "yz");
    EXPECT_EQ(memo->toPlainText(), eight + "yz");
    EXPECT_EQ(w.project->ItemControls.PolicyMemo.front(), "line1");
    EXPECT_EQ(w.project->ItemControls.PolicyMemo.back(), "line8yz");
    EXPECT_EQ(messages.Texts().size(), 1u);
}

// The memo of a reinforcement plan with the focus in it.
QPlainTextEdit* OpenMemo(Window& w) {
    QLineEdit* count = w.form.Edit(1);
    count->selectAll();
    QTest::keyClicks(count, "1");
    QPlainTextEdit* memo = w.form.PolicyMemo();
    memo->setFocus();
    return memo;
}

// Lines typed with keys, Enter between them.
void TypeLines(QPlainTextEdit* memo, const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, lines[i]);
    }
}

QStringList Numbered(const char* word, int count) {
    QStringList lines;
    for (int n = 1; n <= count; ++n) lines << QString::fromUtf8(word) + QString::number(n);
    return lines;
}

// Japanese as the input method hands it over: the composition shown at the
// caret, then its commit, which ends the composition.
void Compose(QPlainTextEdit* memo, const QString& preedit) {
    QInputMethodEvent event(preedit, {});
    QCoreApplication::sendEvent(memo, &event);
}

void Commit(QPlainTextEdit* memo, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(memo, &event);
}

// The lines the project holds of the memo's text; a final line break starts none.
std::vector<std::string> ProjectLines(const QString& text) {
    std::vector<std::string> lines;
    for (const QString& line : text.split('\n')) lines.push_back(line.toStdString());
    if (text.endsWith('\n')) lines.pop_back();
    return lines;
}

// Text put into the memo, pasted or committed by the input method as
// Japanese is typed, comes in as far as the memo holds it: the designer's
// lines all stay, the text is cut at the line break that would begin a ninth
// line, and each line refused says so. One undo takes it back, one redo
// brings it again, both without a message.
TEST(GeneralItemsWindowTest, TextPutInKeepsTheDesignersLinesAndUndoTakesItBack) {
    enum How { Pasted, Committed };
    struct Case {
        const char* name;
        QStringList typed;
        int selectionStart;  // -1: the caret at the end
        int selectionEnd;
        How how;
        QString put;
        QString after;
        std::size_t messages;
    };
    const QString eight = Numbered("line", 8).join('\n');
    const QString seven = Numbered("line", 7).join('\n');
    const int endOfLine3 = static_cast<int>(QString("line1\nline2\nline3").size());
    const int endOfLine8 = static_cast<int>(eight.size());
    const QString taishin = QString::fromUtf8("耐震");
    const Case cases[] = {
        {"twelve lines into an empty memo", {}, -1, -1, Pasted, Numbered("p", 12).join('\n'),
         Numbered("p", 8).join('\n'), 4},
        {"twelve whole lines", {}, -1, -1, Pasted, Numbered("p", 12).join('\n') + "\n", Numbered("p", 8).join('\n'),
         4},
        {"two lines before the first of eight", Numbered("line", 8), 0, 0, Pasted, "A\nB\n", "A" + eight, 2},
        {"a line after the eighth", Numbered("line", 8), -1, -1, Pasted, "\nA", eight, 1},
        {"three lines after the sixth", Numbered("line", 6), -1, -1, Pasted, "\nA\nB\nC",
         Numbered("line", 6).join('\n') + "\nA\nB", 1},
        {"Windows line breaks", Numbered("line", 7), -1, -1, Pasted, "\r\nA\r\nB", seven + "\nA", 1},
        {"a tab is text", Numbered("line", 8), -1, -1, Pasted, "x\ty", eight + "x\ty", 0},
        {"a line after the eighth, caret on the line after it", Numbered("line", 8) << "", -1, -1, Pasted, "x",
         eight + "\n", 1},
        {"Japanese into an empty memo", {}, -1, -1, Committed, taishin, taishin, 0},
        {"Japanese at the end of line 3 of eight", Numbered("line", 8), endOfLine3, endOfLine3, Committed, taishin,
         QString(eight).replace("line3", "line3" + taishin), 0},
        {"Japanese at the end of the eighth line, an empty line after it", Numbered("line", 8) << "", endOfLine8,
         endOfLine8, Committed, taishin, eight + taishin + "\n", 0},
        {"Japanese over the eighth line and the empty one after it", Numbered("line", 8) << "", endOfLine8 - 5,
         endOfLine8 + 1, Committed, taishin, seven + "\n" + taishin, 0},
        {"Japanese in three lines after the seventh", Numbered("line", 7), -1, -1, Committed,
         QString::fromUtf8("\n耐\n震\n補強"), seven + QString::fromUtf8("\n耐"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        QPlainTextEdit* memo = OpenMemo(w);
        TypeLines(memo, c.typed);
        const QString typed = memo->toPlainText();
        if (c.selectionStart >= 0) {
            QTextCursor cursor = memo->textCursor();
            cursor.setPosition(c.selectionStart);
            cursor.setPosition(c.selectionEnd, QTextCursor::KeepAnchor);
            memo->setTextCursor(cursor);
        }
        ScopedRecordingMessages messages;
        if (c.how == Pasted) {
            QGuiApplication::clipboard()->setText(c.put);
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        } else {
            Commit(memo, c.put);
        }
        EXPECT_EQ(memo->toPlainText(), c.after);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>(c.messages, "補強方針の入力は8行まで！"));
        EXPECT_EQ(w.project->ItemControls.PolicyMemo, ProjectLines(c.after));
        if (c.after == typed) continue;  // nothing came in, nothing to undo
        messages.shown.clear();
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(memo->toPlainText(), typed);
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(memo->toPlainText(), c.after);
        EXPECT_TRUE(messages.shown.empty());
    }
}

// A key on a ninth line goes with that line; undo brings back the text
// before the key, redo the text after the cut, neither with a message.
TEST(GeneralItemsWindowTest, UndoTakesBackAKeyAndItsCutAtOnce) {
    Window w;
    QPlainTextEdit* memo = OpenMemo(w);
    TypeLines(memo, Numbered("line", 8));
    QTest::keyClick(memo, Qt::Key_Return);
    const QString eight = Numbered("line", 8).join('\n');
    ASSERT_EQ(memo->toPlainText(), eight + "\n");
    ScopedRecordingMessages messages;
    QTest::keyClick(memo, Qt::Key_X);
    ASSERT_EQ(memo->toPlainText(), eight);
    messages.shown.clear();
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), eight + "\n");
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(memo->toPlainText(), eight);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(w.project->ItemControls.PolicyMemo.size(), 8u);
}

// Japanese committed on the line after the eighth is refused before it lands,
// as a typed key is, so no cut stands in the undo history: undo goes back
// through the designer's own steps without a message. On a laptop screen.
TEST(GeneralItemsWindowTest, AJapaneseCommitOnTheNinthLineIsRefusedAndUndoGoesOn) {
    Window w;
    w.form.resize(1366, 768);
    w.form.Pages()->setCurrentIndex(GeneralItemsWindow::PolicyPage);
    QPlainTextEdit* memo = OpenMemo(w);
    QTest::qWait(1);
    EXPECT_FALSE(memo->visibleRegion().isEmpty());
    TypeLines(memo, Numbered("line", 8));
    QTest::keyClick(memo, Qt::Key_Return);
    const QString eight = Numbered("line", 8).join('\n');
    ASSERT_EQ(memo->toPlainText(), eight + "\n");
    ScopedRecordingMessages messages;

    Compose(memo, QString::fromUtf8("たいしん"));
    EXPECT_EQ(memo->textCursor().block().layout()->preeditAreaText(), QString::fromUtf8("たいしん"));
    EXPECT_EQ(memo->toPlainText(), eight + "\n");
    EXPECT_TRUE(messages.shown.empty());

    Commit(memo, QString::fromUtf8("耐震"));
    EXPECT_EQ(memo->toPlainText(), eight + "\n");
    EXPECT_TRUE(memo->textCursor().block().layout()->preeditAreaText().isEmpty());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"補強方針の入力は8行まで！"});
    EXPECT_EQ(w.project->ItemControls.PolicyMemo, ProjectLines(eight));

    // Back through the Enter, the typing of line8 and the Enter before it.
    messages.shown.clear();
    const QString seven = Numbered("line", 7).join('\n');
    for (const QString& undone : {eight, seven + "\n", seven}) {
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(memo->toPlainText(), undone);
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(w.project->ItemControls.PolicyMemo, ProjectLines(seven));
}

TEST(GeneralItemsWindowTest, TypedTextsKeepOnlyWhatTheFileHolds) {
    Window w;
    w.form.Edit(2)->insert(QString::fromUtf8("A〜B"));  // as typed or pasted
    EXPECT_EQ(w.project->ItemControls.Edit(2), "A～B");
    EXPECT_EQ(w.form.Edit(2)->text(), QString::fromUtf8("A～B"));
}

TEST(GeneralItemsWindowTest, GridTextsAreNotCutOff) {
    Window w;
    for (TextGridView* grid : {w.form.UserElementGrid(), w.form.PartWeightGrid()})
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            for (int c = 0; c < grid->model()->columnCount(); ++c) {
                const int needed = grid->fontMetrics().horizontalAdvance(grid->CellText(c, r)) + 8;
                EXPECT_GE(grid->columnWidth(c), needed) << grid->CellText(c, r).toStdString();
            }
}

TEST(GeneralItemsWindowTest, UserGridEditsReachTheModel) {
    Window w;
    TextGridView& grid = *w.form.UserElementGrid();
    ASSERT_TRUE(grid.model()->setData(grid.model()->index(3, 2), "2.5", Qt::EditRole));
    EXPECT_EQ(w.project->ItemControls.UserElementGrid.Cells(2, 3), "2.5");
}

TEST(GeneralItemsWindowTest, AnOverLargeBaseStrengthIsRefusedAndTheCellKeepsItsText) {
    Window w;
    ScopedRecordingMessages messages;
    TextGridView& grid = *w.form.UserElementGrid();
    grid.model()->setData(grid.model()->index(11, 2), "250000", Qt::EditRole);  // D2 at 1/120
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"'250000' は大きすぎて基準剛性にできません"});
    EXPECT_EQ(w.project->ItemControls.UserElementGrid.Cells(2, 11), "10.14");
    EXPECT_EQ(grid.model()->data(grid.model()->index(11, 2), Qt::DisplayRole).toString(), "10.14");
}

// Whether the grid shows an editor of a cell.
bool EditorOpen(const TextGridView& grid) {
    for (const QLineEdit* editor : grid.viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible()) return true;
    return false;
}

// The curve of the built-in device D1 (1/200 .. 1/15) looks as the fixed
// cells do and opens no editor: a key typed there, F2 or a double click says
// why and leaves the cell and the current cell as they were. The unlabelled
// column of D1 and the rows of the designer's own devices take typing.
TEST(GeneralItemsWindowTest, TheBuiltInDeviceCurveLooksFixedAndRefusesTyping) {
    Window w;
    ScopedRecordingMessages messages;
    w.form.Pages()->setCurrentIndex(GeneralItemsWindow::UserElementPage);
    TextGridView& grid = *w.form.UserElementGrid();
    QAbstractItemModel& model = *grid.model();
    const QVariant fixedLook = model.index(10, 0).data(Qt::BackgroundRole);
    ASSERT_TRUE(fixedLook.isValid());
    const std::vector<std::string> refusal = {kBuiltInDeviceRefusal};
    for (int col = 1; col <= 6; ++col)
        for (int row : {10, 11}) {
            const QModelIndex cell = model.index(row, col);
            const bool builtIn = row == 10 && col <= 5;
            EXPECT_EQ(cell.data(Qt::BackgroundRole) == fixedLook, builtIn) << col << "," << row;
            EXPECT_EQ(bool(model.flags(cell) & Qt::ItemIsEditable), !builtIn) << col << "," << row;
        }

    struct Attempt {
        int col;
        std::function<void(const QModelIndex&)> attempt;
    };
    const Attempt attempts[] = {
        {4, [&](const QModelIndex&) { QTest::keyClick(&grid, Qt::Key_2); }},
        {2, [&](const QModelIndex&) { QTest::keyClick(&grid, Qt::Key_F2); }},
        {1, [&](const QModelIndex& cell) {
             const QPoint at = grid.visualRect(cell).center();
             QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
         }},
        {5, [&](const QModelIndex&) { QTest::keyClick(&grid, Qt::Key_1); }},
    };
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(a.col);
        const QModelIndex cell = model.index(10, a.col);
        const std::string before = w.project->ItemControls.UserElementGrid.Cells(a.col, 10);
        grid.setCurrentIndex(cell);
        messages.shown.clear();
        a.attempt(cell);
        EXPECT_EQ(messages.Texts(), refusal);
        EXPECT_FALSE(EditorOpen(grid));
        EXPECT_EQ(grid.currentIndex(), cell);
        EXPECT_EQ(w.project->ItemControls.UserElementGrid.Cells(a.col, 10), before);
        EXPECT_EQ(grid.CellText(a.col, 10).toStdString(), before);
    }
    for (const QModelIndex& cell : {model.index(10, 6), model.index(11, 4)}) {
        grid.setCurrentIndex(cell);
        messages.shown.clear();
        QTest::keyClick(&grid, Qt::Key_2);
        EXPECT_TRUE(messages.Texts().empty());
        ASSERT_TRUE(EditorOpen(grid));
        for (QLineEdit* editor : grid.viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible()) QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
    }
}

void ShowPage(Window& w, GeneralItemsWindow::Page page) {
    w.form.Pages()->setCurrentIndex(page);
    QApplication::processEvents();
}

// Chooses the element by a click on it in the 要素骨格曲線 list.
void ChooseElement(Window& w, int item) {
    ShowPage(w, GeneralItemsWindow::SkeletonPage);
    QListWidget* list = w.form.SkeletonList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(item)).center());
    ASSERT_EQ(list->currentRow(), item);
}

// The chart of R1 passes through (108, 431), (132, 423), (192, 416),
// (312, 418), (552, 440): y = 468 - trunc(18 x strength).
TEST(GeneralItemsWindowTest, ChartOfR1) {
    Window w;
    ChooseElement(w, 4);
    EXPECT_EQ(w.form.Edit(55)->text(), "2.11");
    EXPECT_EQ(w.form.Edit(59)->text(), "1.56");
    EXPECT_EQ(w.form.Edit(60)->text(), "2.53");
    EXPECT_EQ(w.form.Edit(61)->text(), "304");
    const QImage chart = w.form.SkeletonChart()->grab().toImage();
    KeepPicture(chart, "form_ippan_chart_R1");
    const QColor blue(0, 0, 255);
    const QPoint curve[] = {{72, 468}, {108, 431}, {132, 423}, {192, 416}, {312, 418}, {552, 440}};
    // Beside each vertical angle line only the 3-pixel curve is blue.
    for (int i = 1; i < 6; ++i) {
        const QPoint v = curve[i];
        EXPECT_EQ(chart.pixelColor(v.x() - 1, v.y()), blue) << v.x();
        EXPECT_NE(chart.pixelColor(v.x() - 1, v.y() - 5), blue) << v.x();
        EXPECT_NE(chart.pixelColor(v.x() - 1, v.y() + 5), blue) << v.x();
    }
    // And halfway along each segment.
    for (int i = 0; i < 5; ++i) {
        const QPoint mid = (curve[i] + curve[i + 1]) / 2;
        EXPECT_EQ(chart.pixelColor(mid), blue) << mid.x();
        EXPECT_NE(chart.pixelColor(mid.x(), mid.y() - 5), blue) << mid.x();
    }
}

// What the 要素骨格曲線 page shows in its seven edits: 1/200 .. 1/15,
// 基準耐力 and 基準剛性.
std::vector<std::string> SkeletonEdits(const Window& w) {
    std::vector<std::string> texts;
    for (int n = 55; n <= 61; ++n) texts.push_back(w.form.Edit(n)->text().toStdString());
    return texts;
}

// An element of the user-element grid with `at120` at 1/120 (and the new
// project's 000.00 elsewhere) and its base stiffness.
std::vector<std::string> UserElementWith(const char* at120, const char* stiffness) {
    return {"000.00", at120, "000.00", "000.00", "000.00", at120, stiffness};
}

// Clicks cell (col, row) of the user-element grid on its page and types
// `text` there, which opens the cell's editor; that editor, left open.
QLineEdit* TypeIntoCell(Window& w, int col, int row, const QString& text) {
    ShowPage(w, GeneralItemsWindow::UserElementPage);
    TextGridView& grid = *w.form.UserElementGrid();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row, col)).center());
    QTest::keyClicks(&grid, text.left(1));
    QLineEdit* editor = grid.OpenEditor();
    if (editor) QTest::keyClicks(editor, text.mid(1));
    return editor;
}

// Whether the chart draws the curve from (72, 468) through the points at
// 1/200, 1/120, 1/60, 1/30 and 1/15 (x 108, 132, 192, 312, 552) at heights
// `y`, y = 468 - trunc(18 x strength): the middle of every segment is blue,
// 8 pixels above it is not (the 3-pixel pen spans some 6 rows where a
// segment rises twice as fast as it runs).
void ExpectCurve(const Window& w, const std::array<int, 5>& y) {
    const QImage chart = w.form.SkeletonChart()->grab().toImage();
    const QColor blue(0, 0, 255);
    const int x[] = {108, 132, 192, 312, 552};
    QPoint from(72, 468);
    for (int i = 0; i < 5; ++i) {
        const QPoint to(x[i], y[i]);
        const QPoint mid = (from + to) / 2;
        EXPECT_EQ(chart.pixelColor(mid), blue) << mid.x() << "," << mid.y();
        EXPECT_NE(chart.pixelColor(mid.x(), mid.y() - 8), blue) << mid.x() << "," << mid.y();
        from = to;
    }
}

constexpr int kU1Item = 19, kAt120 = 2, kU1Row = 1;

// The page shows the element chosen in its list as the user-element grid
// holds it, as its chart draws it: a cell taken with Enter or by leaving it,
// a project opened. A cell still open is not taken yet. The base stiffness is
// 120 x 1/120 to the unit, ties to the even unit: 0.0375 -> 4.5 -> 4,
// 2.0375 -> 244.5 -> 244, 1.2875 -> 154.5 -> 154, 3.3 -> 396.
TEST(GeneralItemsWindowTest, TheSkeletonPageShowsTheChosenElementAsTheGridHoldsIt) {
    Window w;
    ScopedRecordingMessages messages;
    QTest::keyClick(TypeIntoCell(w, kAt120, kU1Row, "0.0375"), Qt::Key_Return);
    ChooseElement(w, kU1Item);
    EXPECT_EQ(SkeletonEdits(w), UserElementWith("0.0375", "4"));

    QTest::keyClick(TypeIntoCell(w, kAt120, kU1Row, "2.0375"), Qt::Key_Return);
    ShowPage(w, GeneralItemsWindow::SkeletonPage);
    EXPECT_EQ(SkeletonEdits(w), UserElementWith("2.0375", "244"));
    ExpectCurve(w, {468, 468 - 36, 468, 468, 468});  // 18 x 2.0375 = 36.675

    // Typed, not taken: the editor open, the page as the grid holds it.
    QLineEdit* editor = TypeIntoCell(w, kAt120, kU1Row, "1.2875");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(SkeletonEdits(w), UserElementWith("2.0375", "244"));
    // Taken by leaving the cell for another.
    TextGridView& grid = *w.form.UserElementGrid();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(3, 3)).center());
    EXPECT_EQ(w.project->ItemControls.UserElementGrid.Cells(kAt120, kU1Row), "1.2875");
    ShowPage(w, GeneralItemsWindow::SkeletonPage);
    EXPECT_EQ(SkeletonEdits(w), UserElementWith("1.2875", "154"));
    ExpectCurve(w, {468, 468 - 23, 468, 468, 468});  // 18 x 1.2875 = 23.175

    // A project opened: nothing is chosen in it, the page shows no element;
    // U-1 chosen again shows the file's.
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("u1.zm2")).toStdString();
    auto saved = NewGeneralItemsProject();
    saved->ItemControls.UserElementGrid.Cells(kAt120, kU1Row) = "3.3";
    ASSERT_EQ(SaveProjectFile(*saved, path), "");
    ASSERT_EQ(OpenProjectFile(*w.project, path, ResetGeneralItemsForm), "");
    w.form.ProjectReplaced();
    ShowPage(w, GeneralItemsWindow::SkeletonPage);
    EXPECT_EQ(w.form.SkeletonList()->currentRow(), -1);
    EXPECT_TRUE(w.form.SkeletonList()->selectedItems().isEmpty());
    EXPECT_EQ(SkeletonEdits(w), std::vector<std::string>({"000.0", "000.0", "000.0", "000.0", "000.0", "000.0", "0"}));
    ChooseElement(w, kU1Item);
    EXPECT_EQ(SkeletonEdits(w), UserElementWith("3.3", "396"));
    EXPECT_TRUE(messages.Texts().empty());
}

// The page shows the element its list highlights, however the highlight
// moved, and shown again it keeps the highlight where it was. Choosing shows
// only: no run table is built, no message comes. The new project's U-1 is flat
// (000.00); U-3, U-4 and D6 get a strength at 1/120. The base stiffness is
// 120 x 1/120 to the unit: U-3 1.25 -> 150, U-4 2.5 -> 300, D6 0.75 -> 90,
// T1 2.11 -> 253.2 -> 253, M1 4.48 -> 537.6 -> 538. The chart's heights are
// 468 - trunc(18 x strength): 1.25 -> 22.5, 2.5 -> 45, 0.75 -> 13.5; T1 1.78,
// 2.11, 2.50, 2.49, 2.45 -> 32.04, 37.98, 45, 44.82, 44.1; M1 4.06, 4.48,
// 4.82, 3.18, 2.22 -> 73.08, 80.64, 86.76, 57.24, 39.96.
TEST(GeneralItemsWindowTest, TheSkeletonPageShowsTheElementItsListHighlights) {
    Window w;
    ScopedRecordingMessages messages;
    TextGrid& userElements = w.project->ItemControls.UserElementGrid;
    constexpr int kU3Row = 3, kU4Row = 4, kD6Row = 15;
    userElements.Cells(kAt120, kU3Row) = "1.25";
    userElements.Cells(kAt120, kU4Row) = "2.5";
    userElements.Cells(kAt120, kD6Row) = "0.75";
    const SkeletonTable runTable = w.project->ElementSkeletonTable;
    ShowPage(w, GeneralItemsWindow::SkeletonPage);
    QListWidget* list = w.form.SkeletonList();
    const auto expectHighlighted = [list](int item) {
        EXPECT_EQ(list->currentRow(), item);
        EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(item)});
    };

    // The focus coming by Tab makes the first item current, not highlighted:
    // nothing is chosen.
    w.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form));
    w.form.Edit(55)->setFocus();
    const std::vector<std::string> noneChosen = SkeletonEdits(w);
    list->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(SkeletonEdits(w), noneChosen);

    ChooseElement(w, kU1Item);
    EXPECT_EQ(SkeletonEdits(w), UserElementWith("000.00", "0"));
    ExpectCurve(w, {468, 468, 468, 468, 468});
    const struct {
        const char* name;
        Qt::Key key;
        int presses;
        int item;
        std::vector<std::string> edits;  // 1/200 .. 1/15, 基準耐力, 基準剛性
        std::array<int, 5> curve;        // heights at 1/200 .. 1/15
    } steps[] = {
        {"Down", Qt::Key_Down, 3, kU1Item + 3, UserElementWith("2.5", "300"), {468, 468 - 45, 468, 468, 468}},
        {"Up", Qt::Key_Up, 1, kU1Item + 2, UserElementWith("1.25", "150"), {468, 468 - 22, 468, 468, 468}},
        {"Home", Qt::Key_Home, 1, 0, {"1.78", "2.11", "2.50", "2.49", "2.45", "2.11", "253"},
         {468 - 32, 468 - 37, 468 - 45, 468 - 44, 468 - 44}},
        {"End", Qt::Key_End, 1, 33, UserElementWith("0.75", "90"), {468, 468 - 13, 468, 468, 468}},
        {"Letter", Qt::Key_M, 1, 10, {"4.06", "4.48", "4.82", "3.18", "2.22", "4.48", "538"},
         {468 - 73, 468 - 80, 468 - 86, 468 - 57, 468 - 39}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        for (int i = 0; i < step.presses; ++i) QTest::keyClick(list, step.key);
        expectHighlighted(step.item);
        EXPECT_EQ(SkeletonEdits(w), step.edits);
        ExpectCurve(w, step.curve);
        // Another page, then this one again.
        ShowPage(w, GeneralItemsWindow::UserElementPage);
        ShowPage(w, GeneralItemsWindow::SkeletonPage);
        expectHighlighted(step.item);
        EXPECT_EQ(SkeletonEdits(w), step.edits);
        ExpectCurve(w, step.curve);
    }
    // The window hidden and shown again.
    w.form.hide();
    w.form.show();
    QApplication::processEvents();
    expectHighlighted(10);
    EXPECT_EQ(SkeletonEdits(w), steps[4].edits);
    EXPECT_TRUE(w.project->ElementSkeletonTable == runTable);
    EXPECT_TRUE(messages.Texts().empty());
}

// The highlight stays on the element the designer chose, whatever gesture
// would take it off a plain list, and the page goes on showing that element,
// also once the grid changes it. U-1 at 1/120: 2.6, base stiffness
// 120 x 2.6 = 312, chart height 468 - trunc(18 x 2.6 = 46.8) = 422; then 3.3,
// 120 x 3.3 = 396, 468 - trunc(59.4) = 409.
TEST(GeneralItemsWindowTest, TheSkeletonListKeepsTheChosenElementHighlighted) {
    for (const HighlightGesture* gesture : kHighlightGestures) {
        SCOPED_TRACE(gesture->name);
        Window w;
        ScopedRecordingMessages messages;
        QTest::keyClick(TypeIntoCell(w, kAt120, kU1Row, "2.6"), Qt::Key_Return);
        ChooseElement(w, kU1Item);
        QListWidget* list = w.form.SkeletonList();
        gesture->make(*list);
        EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(kU1Item)});
        EXPECT_EQ(SkeletonEdits(w), UserElementWith("2.6", "312"));
        ExpectCurve(w, {468, 422, 468, 468, 468});

        QTest::keyClick(TypeIntoCell(w, kAt120, kU1Row, "3.3"), Qt::Key_Return);
        ShowPage(w, GeneralItemsWindow::SkeletonPage);
        EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(kU1Item)});
        EXPECT_EQ(SkeletonEdits(w), UserElementWith("3.3", "396"));
        ExpectCurve(w, {468, 409, 468, 468, 468});
        EXPECT_TRUE(messages.Texts().empty());
    }
}


TEST(GeneralItemsWindowTest, ShowsAnOpenedProject) {
    Window w;
    Project& p = *w.project;
    SetEditText(p, 2, "計画C");
    SetCheckBox(p, 38, true);
    SetEditText(p, 1, "1");
    SetMemoLines(p, {"方針1", "方針2"});
    p.ItemControls.ComboBox(57).SetText("0.8");
    p.ItemControls.UserElementGrid.Cells(3, 4) = "1.25";
    w.form.RefreshControls();
    EXPECT_EQ(w.form.Edit(2)->text(), QString::fromUtf8("計画C"));
    EXPECT_TRUE(w.form.CheckBox(38)->isChecked());
    EXPECT_EQ(w.form.PolicyMemo()->toPlainText(), QString::fromUtf8("方針1\n方針2"));
    EXPECT_EQ(w.form.ComboBox(57)->currentText(), "0.8");
    EXPECT_EQ(w.form.UserElementGrid()->CellText(3, 4), "1.25");
    EXPECT_TRUE(w.form.Edit(21)->isEnabled());
    // Showing the model is no edit: nothing ran a handler.
    EXPECT_EQ(p.ItemControls.ComboBox(57).Text(), "0.8");
}

TEST(GeneralItemsWindowTest, TypedUpperWeightOfAOneStoreyHouse) {
    Window w;
    w.project->StoreyCount = 1;
    ScopedRecordingMessages messages;
    QComboBox* roof = w.form.ComboBox(57);
    roof->lineEdit()->selectAll();
    QTest::keyClicks(roof->lineEdit(), "1");
    EXPECT_EQ(roof->currentText(), "0");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"平屋のとき2階屋根は「０」入力"});
}


TEST(GeneralItemsWindowTest, AnotherChildBecomingActiveTransfersTheItems) {
    auto project = NewGeneralItemsProject();
    QMdiArea area;
    auto* form = new GeneralItemsWindow(*project);
    QMdiSubWindow* ippan = area.addSubWindow(form);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    area.resize(1000, 800);
    area.show();
    ippan->show();
    other->show();
    area.setActiveSubWindow(ippan);
    Pick(form->ComboBox(37), 3);
    EXPECT_EQ(project->Items.gridModule, 910);
    area.setActiveSubWindow(other);
    EXPECT_EQ(project->Items.gridModule, 1000);
}

}  // namespace
