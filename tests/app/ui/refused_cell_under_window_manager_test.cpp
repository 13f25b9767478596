// Under a window manager, as on a desktop: a text the open cell of the
// user-element grid of 一般事項 refuses is said in a real message box, which
// takes the focus. Answered by Return, the box gives the focus back to the
// open cell, whichever road gave the refusal (Ctrl+PageDown, Ctrl+PageUp, the
// keys of a menu, which take the focus to the menu bar, Enter in the cell):
// the keys typed next go into the cell, Enter tries its text again and Esc
// takes it back.
// Every key goes as the display sends it, to the window the window system
// says has the focus.
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <string>
#include <vector>

#include "display_keys.h"
#include "generalitems/ui/general_items_window.h"
#include "platform/gui/qt_messages.h"
#include "platform/gui/text_grid_view.h"
#include "under_window_manager.h"

namespace {

using display::Press;
using display::Type;

constexpr int kAt120 = 2, kU1 = 1;  // the cell U-1 at 1/120 of the grid

std::string Refusal(const std::string& text) { return "'" + text + "' は大きすぎて基準剛性にできません"; }

// The program's own message boxes; each is answered by Return once the
// window system has given it the focus, and its text kept.
struct ReturnOnMessageBoxes {
    Messages* const before = &CurrentMessages();
    QtMessages boxes;
    std::vector<std::string> texts;
    QTimer poll;

    ReturnOnMessageBoxes() {
        SetMessages(&boxes);
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || QGuiApplication::focusWindow() != box->windowHandle()) return;
            texts.push_back(box->text().toStdString());
            Press(Qt::Key_Return);
        });
        poll.start();
    }
    ~ReturnOnMessageBoxes() { SetMessages(before); }
};

struct Road {
    const char* name;
    // Gives the refusal with the cell open; the box has been answered when
    // the text is said.
    void (*give)();
};

const Road kRoads[] = {
    {"CtrlPageDown", [] { Press(Qt::Key_PageDown, Qt::ControlModifier); }},
    {"CtrlPageUp", [] { Press(Qt::Key_PageUp, Qt::ControlModifier); }},
    // Alt held down for F, as a keyboard sends it: the menu bar takes the
    // focus from the cell, the refusal said as it leaves.
    {"FileMenuByAltF",
     [] {
         using Sync = QWindowSystemInterface::SynchronousDelivery;
         const auto send = [](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
             QWindowSystemInterface::handleKeyEvent<Sync>(QGuiApplication::focusWindow(), type, key, modifiers);
         };
         send(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
         send(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier);
         send(QEvent::KeyRelease, Qt::Key_F, Qt::AltModifier);
         send(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
     }},
    {"InputCheckFromTheMenuBar", [] { Press(Qt::Key_I, Qt::AltModifier); }},
    {"Enter", [] { Press(Qt::Key_Return); }},
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

struct RefusedCell : UnderWindowManager, ::testing::WithParamInterface<Road> {
    TextGridView& Grid() const { return *main->generalItemsWindow->UserElementGrid(); }
    std::string CellHeld() const { return project->ItemControls.UserElementGrid.Cells(kAt120, kU1); }
};

TEST_P(RefusedCell, GivesTheFocusBackToTheOpenCell) {
    Open("score_two_storey.zm2");
    const std::string before = CellHeld();
    ASSERT_NE(before, "99999999");

    Press(Qt::Key_G, Qt::AltModifier);
    GeneralItemsWindow& items = *main->generalItemsWindow;
    ASSERT_TRUE(QTest::qWaitFor([&items] { return items.isVisible(); }));
    items.Pages()->setCurrentIndex(GeneralItemsWindow::UserElementPage);
    TextGridView& grid = Grid();
    grid.setCurrentIndex(grid.model()->index(kU1, kAt120));
    grid.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&grid] { return QApplication::focusWidget() == &grid; }));
    for (char c : std::string("99999999")) Type(c);  // the first key opens the cell
    const QPointer<QLineEdit> editor = grid.OpenEditor();
    ASSERT_TRUE(editor);
    ASSERT_EQ(editor->text().toStdString(), "99999999");

    ReturnOnMessageBoxes said;
    const auto refusedAgain = [&](const std::string& text, std::size_t times) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return said.texts.size() == times; })) << "no refusal";
        EXPECT_EQ(said.texts.back(), Refusal(text));
        // The page of the cell stays, no menu opens, the cell stays open with
        // the focus back in it.
        EXPECT_EQ(items.Pages()->currentIndex(), GeneralItemsWindow::UserElementPage);
        EXPECT_FALSE(QApplication::activePopupWidget());
        ASSERT_EQ(grid.OpenEditor(), editor.data());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == editor; }))
            << "the focus is on " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                                  : "nothing");
    };
    ASSERT_NO_FATAL_FAILURE(GetParam().give());
    ASSERT_NO_FATAL_FAILURE(refusedAgain("99999999", 1));

    // A key typed goes into the cell; Enter tries the text again.
    Type('1');
    EXPECT_EQ(editor->text().toStdString(), "999999991");
    Press(Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(refusedAgain("999999991", 2));

    // Esc takes it back: the cell closes on what the grid holds.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(grid.OpenEditor());
    EXPECT_EQ(grid.CellText(kAt120, kU1).toStdString(), before);
    EXPECT_EQ(CellHeld(), before);
    EXPECT_EQ(said.texts.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(UnderWindowManager, RefusedCell, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
