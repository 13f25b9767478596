// Every kind of text field through the window, saved and opened again: a tab
// (typed into the policy memo, pasted elsewhere) comes back as it was entered;
// another control character pasted in stops the save, which names the item
// and leaves the file as it was.
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "../scripted_dialogs.h"
#include "app/run_steps.h"
#include "app/ui/main_window.h"
#include "generalitems/ui/general_items_window.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "plan/editor/ui/plan_window.h"
#include "plan/editor/ui/room_name_picker.h"
#include "platform/gui/text_grid_view.h"
#include "platform/messages.h"
#include "platform/text_excerpt.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts `text` on the clipboard and pastes it with Ctrl+V where the caret is.
void Paste(QWidget* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Types text where the caret is, one character a key (QTest's key clicks
// know only ASCII).
void TypeText(QWidget* field, const char* typed) {
    for (const QChar c : QString::fromUtf8(typed)) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), {});
}

// Types `typed` over the whole text of a line edit.
void Type(QLineEdit* edit, const char* typed) {
    edit->setFocus();
    edit->selectAll();
    TypeText(edit, typed);
}

// Pastes `pasted` after the text of a line edit.
void PasteAtTheEnd(QLineEdit* edit, const QString& pasted) {
    edit->setFocus();
    edit->end(false);
    Paste(edit, pasted);
}

// The main window with a temporary folder; the field table below drives it.
struct SavedTextTest : ::testing::Test {
    void SetUp() override {
        main = std::make_unique<MainWindow>(*project, steps);
        main->CreateForms();
        dir = fs::temp_directory_path() /
              ("zm_saved_text_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "plan.zm2").string();
    }
    void TearDown() override {
        main.reset();
        fs::remove_all(dir);
    }

    GeneralItemsWindow& Items() const { return *main->generalItemsWindow; }

    // A named reinforcement plan (the policy memo is open), saved once.
    void SaveANamedPlan() {
        main->generalItemsAction->trigger();
        Type(Items().Edit(2), "邸");
        Type(Items().Edit(1), "1");
        dialogs.answers = {path};
        main->saveAsAction->trigger();
        ASSERT_TRUE(messages.shown.empty()) << messages.Texts().front();
        ASSERT_TRUE(fs::exists(path));
    }

    // Opens the cell's editor, puts the caret after its text, pastes, and
    // ends the edit with Enter.
    void PasteIntoUserCell(int col, int row, const QString& pasted) {
        Items().Pages()->setCurrentIndex(GeneralItemsWindow::UserElementPage);
        TextGridView* grid = Items().UserElementGrid();
        const QModelIndex cell = grid->model()->index(row, col);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto* editor = grid->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_End);
        Paste(editor, pasted);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the view commits the edit after the key
    }

    // Names a room on the first storey through 室名入力: types `typed`, pastes
    // `pasted`, OK.
    void NameARoom(const char* typed, const QString& pasted) {
        main->planInputAction->trigger();
        PlanWindow& plan = *main->planWindow;
        QListWidget* sheets = plan.sheetList;
        QTest::mouseClick(sheets->viewport(), Qt::LeftButton, {},
                          sheets->visualItemRect(sheets->item(SheetListPosition(PlanSheet::ColumnsAndWalls1F))).center());
        QTest::mouseClick(plan.ToolButton(PlanTool::RoomName), Qt::LeftButton);
        RoomNamePicker& picker = *main->roomNamePicker;
        QTimer::singleShot(0, &picker, [&picker, typed, pasted] {
            if (!picker.isVisible()) return;
            picker.nameBox->setEditText(QString::fromUtf8(typed));
            PasteAtTheEnd(picker.nameBox->lineEdit(), pasted);
            QTest::mouseClick(picker.okButton, Qt::LeftButton);
        });
        QTest::mouseClick(plan.planCanvas, Qt::LeftButton, {}, {200, 300});
    }

    ScriptedDialogs dialogs;
    ScopedRecordingMessages messages;
    std::unique_ptr<Project> project = std::make_unique<Project>();
    ProgramSteps steps;
    std::unique_ptr<MainWindow> main;
    fs::path dir;
    std::string path;
};

// One kind of text field: how a character gets into it, the text it then
// holds around that character, where the window shows it after opening, and
// the item and file line the save names.
struct TextField {
    const char* name;
    std::function<void(SavedTextTest&, const QString& character)> enter;
    std::string before, after;  // the text entered is before + character + after
    std::function<std::string(SavedTextTest&)> shown;
    std::string item;
    int line;
};

std::string Text(const QString& text) { return text.toStdString(); }

const TextField kFields[] = {
    {"PlanName", [](SavedTextTest& t, const QString& c) { PasteAtTheEnd(t.Items().Edit(2), c); }, "邸", "",
     [](SavedTextTest& t) { return Text(t.Items().Edit(2)->text()); }, "計画名", 2},
    {"DesignerAddress",
     [](SavedTextTest& t, const QString& c) {
         Type(t.Items().Edit(3), "東京都");
         Paste(t.Items().Edit(3), c);
     },
     "東京都", "", [](SavedTextTest& t) { return Text(t.Items().Edit(3)->text()); }, "設計者住所", 3},
    {"DesignerName",
     [](SavedTextTest& t, const QString& c) {
         Type(t.Items().Edit(4), "山田");
         Paste(t.Items().Edit(4), c);
     },
     "山田", "", [](SavedTextTest& t) { return Text(t.Items().Edit(4)->text()); }, "氏名", 4},
    // The 2F area after reinforcement, open in a plan; slot 18.
    {"AreaEdit", [](SavedTextTest& t, const QString& c) { PasteAtTheEnd(t.Items().Edit(22), c); }, "000.00", "",
     [](SavedTextTest& t) { return Text(t.Items().Edit(22)->text()); }, "床面積 2F（補強後）", 19},
    // 用途, first row: slot 26.
    {"ListBoxText", [](SavedTextTest& t, const QString& c) { PasteAtTheEnd(t.Items().ComboBox(3)->lineEdit(), c); },
     "専用住宅（地上階ガレージなし）", "", [](SavedTextTest& t) { return Text(t.Items().ComboBox(3)->currentText()); },
     "用途（上段）", 27},
    // U-1 in the unlabelled column: slot 219 + 15 x 5 + 1.
    {"UserElementCell", [](SavedTextTest& t, const QString& c) { t.PasteIntoUserCell(6, 1, c); }, "000.00", "",
     [](SavedTextTest& t) { return Text(t.Items().UserElementGrid()->CellText(6, 1)); }, "U-1（右端の列）", 296},
    // The memo takes the Tab key; other characters are pasted. Slot 4.
    {"PolicyMemo",
     [](SavedTextTest& t, const QString& c) {
         QPlainTextEdit* memo = t.Items().PolicyMemo();
         t.Items().Pages()->setCurrentIndex(GeneralItemsWindow::PolicyPage);
         memo->setFocus();
         TypeText(memo, "補強");
         if (c == QStringLiteral("\t"))
             QTest::keyClick(memo, Qt::Key_Tab);
         else
             Paste(memo, c);
         TypeText(memo, "計画");
     },
     "補強", "計画", [](SavedTextTest& t) { return Text(t.Items().PolicyMemo()->toPlainText()); }, "補強方針の1行目", 5},
    // The first room of the first storey: its name on line 29157 + 2.
    {"RoomName", [](SavedTextTest& t, const QString& c) { t.NameARoom("居間", c); }, "居間", "",
     [](SavedTextTest& t) { return t.project->RoomNameLists[ST_1F][1].name; }, "1階の室名（1番目）", 29159},
};
void PrintTo(const TextField& field, std::ostream* os) { *os << field.name; }

// The character and how a message quotes it.
struct Character {
    const char* name;
    char byte;
    const char* quoted;
};
const Character kCharacters[] = {{"Tab", '\t', "\\t"}, {"U0001", '\x01', "\\x01"}, {"Del", '\x7f', "\\x7F"}};
void PrintTo(const Character& character, std::ostream* os) { *os << character.name; }

class SavedTextTable : public SavedTextTest,
                       public ::testing::WithParamInterface<std::tuple<TextField, Character>> {};

TEST_P(SavedTextTable, ATabComesBackAndAnotherControlCharacterStopsTheSaveAtItsItem) {
    const auto& [field, character] = GetParam();
    ASSERT_NO_FATAL_FAILURE(SaveANamedPlan());
    const std::string saved = Bytes(path);
    messages.shown.clear();

    field.enter(*this, QString(QChar(character.byte)));
    const std::string entered = field.before + character.byte + field.after;
    ASSERT_EQ(field.shown(*this), entered);
    main->saveAction->trigger();

    if (character.byte != '\t') {
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.Texts().back(), "ファイル " + path + " に保存できません。\n" + field.item + "（ファイルの" +
                                               std::to_string(field.line) + "行目）：制御文字を含む項目は保存できません（「" +
                                               field.before + character.quoted + field.after + "」）");
        EXPECT_TRUE(Bytes(path) == saved);  // no diff of 29,606 lines
        return;
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().front();
    main->newAction->trigger();
    dialogs.answers = {path};
    main->openAction->trigger();
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().front();
    EXPECT_EQ(project->ProjectFileName, path);
    EXPECT_EQ(field.shown(*this), entered);
}

INSTANTIATE_TEST_SUITE_P(Fields, SavedTextTable, ::testing::Combine(::testing::ValuesIn(kFields), ::testing::ValuesIn(kCharacters)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "With" + std::get<1>(info.param).name;
                         });

// A field holds at most what a file may hold there (32767 characters, 100 for
// a room name): a text pasted past that is cut at it, and the project saves
// and opens again with the text as the field holds it.
class FieldLimitTable : public SavedTextTest, public ::testing::WithParamInterface<TextField> {};

TEST_P(FieldLimitTable, AFieldHoldsWhatAFileMayHoldThereAndOpensAgain) {
    const TextField& field = GetParam();
    const int limit = std::string(field.name) == "RoomName" ? kRoomNameCharacters : kTextBoxCharacters;
    ASSERT_NO_FATAL_FAILURE(SaveANamedPlan());
    field.enter(*this, QString(limit + 1, QLatin1Char('0')));
    const std::string held = field.shown(*this);
    EXPECT_EQ(CharacterCount(held), std::size_t(limit));
    messages.shown.clear();
    main->saveAction->trigger();
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().front();

    main->newAction->trigger();
    dialogs.answers = {path};
    main->openAction->trigger();
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().front().substr(0, 300);
    EXPECT_EQ(project->ProjectFileName, path);
    EXPECT_TRUE(field.shown(*this) == held);
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldLimitTable, ::testing::ValuesIn(kFields),
                         [](const auto& info) { return std::string(info.param.name); });

// A cell of the user-element grid keeps 〜 as its twin ～, which the file
// holds, as every other field does.
TEST_F(SavedTextTest, AUserElementCellTakesTheWaveDashAsItsTwin) {
    ASSERT_NO_FATAL_FAILURE(SaveANamedPlan());
    PasteIntoUserCell(6, 2, QString::fromUtf8("〜"));
    EXPECT_EQ(project->ItemControls.UserElementGrid.Cells(6, 2), "000.00～");
    messages.shown.clear();
    main->saveAction->trigger();
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().front();
    dialogs.answers = {path};
    main->openAction->trigger();
    EXPECT_EQ(Text(Items().UserElementGrid()->CellText(6, 2)), "000.00～");
}

// A blank line between lines of the policy memo stays where the designer left
// it: the memo opens as typed and saves again to the same bytes.
TEST_F(SavedTextTest, AMemoWithABlankMiddleLineComesBackAndSavesTheSame) {
    ASSERT_NO_FATAL_FAILURE(SaveANamedPlan());
    QPlainTextEdit* memo = Items().PolicyMemo();
    Items().Pages()->setCurrentIndex(GeneralItemsWindow::PolicyPage);
    memo->setFocus();
    TypeText(memo, "一行目");
    QTest::keyClick(memo, Qt::Key_Return);
    TypeText(memo, "二行目");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Return);
    TypeText(memo, "四行目");
    const QString typed = QString::fromUtf8("一行目\n二行目\n\n四行目");
    ASSERT_EQ(memo->toPlainText(), typed);
    main->saveAction->trigger();
    ASSERT_TRUE(messages.shown.empty()) << messages.Texts().front();
    const std::string saved = Bytes(path);

    main->newAction->trigger();
    ASSERT_EQ(memo->toPlainText(), QString());
    dialogs.answers = {path};
    main->openAction->trigger();
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().front();
    EXPECT_EQ(memo->toPlainText(), typed);
    const std::string again = (dir / "again.zm2").string();
    dialogs.answers = {again};
    main->saveAsAction->trigger();
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().front();
    EXPECT_TRUE(Bytes(again) == saved);  // no diff of 29,606 lines
}

}  // namespace
