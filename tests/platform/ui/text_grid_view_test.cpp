/*
 * Checks TextGridView as a Qt view over a TextGrid. The grid holds the data, and the view reads it
 * when built and again on Refresh. Edits pass through the model's writer function, which decides
 * whether a text goes into the grid; a refused text keeps its editor open. Cells, CellText and
 * TextGrid's sizes take (column, row), while Qt's model index takes (row, column).
 */
#include "platform/gui/text_grid_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/text_grid.h"

namespace {

TEST(TextGridView, ShowsTheGridAsTheDataHoldsIt) {
    // 3 columns and 2 rows, with one fixed column and one fixed row, as the background checks
    // below bear out.
    TextGrid grid(3, 2, 1, 1);
    grid.Cells(0, 0) = "見出し";
    grid.Cells(2, 1) = "1.25";
    TextGridView view(grid);
    EXPECT_EQ(view.model()->columnCount(), 3);
    EXPECT_EQ(view.model()->rowCount(), 2);
    EXPECT_EQ(view.CellText(0, 0).toStdString(), "見出し");
    EXPECT_EQ(view.CellText(2, 1).toStdString(), "1.25");
    // The fixed part on the button face, the rest plain; nothing editable
    // without a writer.
    EXPECT_EQ(view.model()->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), clBtnFace);
    // index(1, 0) is row 1 of column 0, the fixed column.
    EXPECT_EQ(view.model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), clBtnFace);
    EXPECT_FALSE(view.model()->index(1, 2).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(view.model()->flags(view.model()->index(1, 2)) & Qt::ItemIsEditable);

    // Grid changes reach the view only at Refresh: the row count, the cell text, the enabled state
    // and the selected cell.
    grid.SetRowCount(4);
    grid.Cells(1, 3) = "新";
    grid.SetEnabled(false);
    grid.Select(1, 3);
    view.Refresh();
    EXPECT_EQ(view.model()->rowCount(), 4);
    EXPECT_EQ(view.CellText(1, 3).toStdString(), "新");
    EXPECT_FALSE(view.isEnabled());
    // Select(1, 3) means column 1, row 3, so the current index is row 3, column 1.
    EXPECT_EQ(view.currentIndex().row(), 3);
    EXPECT_EQ(view.currentIndex().column(), 1);
}

TEST(TextGridView, EditsGoThroughTheWriterAndSelectionsIntoTheGrid) {
    // Only row 0 is fixed here; there is no fixed column.
    TextGrid grid(2, 2, 0, 1);
    TextGridView view(grid);
    std::vector<std::string> written;
    view.Model()->SetWriter([&](int col, int row, const std::string& text) {
        written.push_back(std::to_string(col) + "," + std::to_string(row) + " " + text);
        grid.Cells(col, row) = text;
        return true;
    });
    // The fixed row is refused before the writer runs, so written holds only the second edit.
    EXPECT_FALSE(view.model()->setData(view.model()->index(0, 1), "x", Qt::EditRole));  // fixed row
    EXPECT_TRUE(view.model()->setData(view.model()->index(1, 0), "2.5", Qt::EditRole));
    // Model index (1, 0) is row 1, column 0, so the writer is called with column 0 and row 1.
    EXPECT_EQ(written, std::vector<std::string>{"0,1 2.5"});
    EXPECT_EQ(grid.Cells(0, 1), "2.5");

    // Moving the current index writes the selection back into the grid's Col and Row.
    view.setCurrentIndex(view.model()->index(1, 1));
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 1);
}

// A text the writer refuses stays in the open cell, whatever the grid shows
// meanwhile: each try (a command, Enter) is refused again, and Esc takes it
// back. A text it takes goes in, the cell staying open.
TEST(TextGridView, ARefusedTextStaysInItsOpenCell) {
    TextGrid grid(2, 2, 1, 1);
    grid.Cells(1, 1) = "1.0";
    TextGridView view(grid);
    int refusals = 0;
    view.Model()->SetWriter([&](int col, int row, const std::string& text) {
        if (text == "bad") return ++refusals, false;
        grid.Cells(col, row) = text;
        return true;
    });
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    view.setCurrentIndex(view.model()->index(1, 1));
    // A key typed on the focused, active view opens the editor holding "b"; the keys then sent to
    // the editor make it "bad".
    QTest::keyClicks(&view, "b");
    QLineEdit* editor = view.OpenEditor();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, "ad");

    // First refusal: taking the open edit hands "bad" to the writer, which returns false.
    EXPECT_FALSE(view.TakeOpenEdit());
    view.Refresh();
    // Refresh neither closes nor overwrites the open editor, so the second take is refused again.
    EXPECT_FALSE(view.TakeOpenEdit());
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // Enter commits once the key is handled
    // Three refusals in all: the two takes and the Enter key.
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(view.OpenEditor(), editor);
    EXPECT_EQ(editor->text().toStdString(), "bad");
    EXPECT_EQ(grid.Cells(1, 1), "1.0");

    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(view.OpenEditor());
    EXPECT_EQ(view.CellText(1, 1).toStdString(), "1.0");
    // With no editor open there is nothing to hand over, so the take succeeds.
    EXPECT_TRUE(view.TakeOpenEdit());  // nothing open

    QTest::keyClicks(&view, "2");
    ASSERT_TRUE(view.OpenEditor());
    // The accepted text is written while the editor stays open, and the refusal count does not
    // change.
    EXPECT_TRUE(view.TakeOpenEdit());
    EXPECT_EQ(grid.Cells(1, 1), "2");
    EXPECT_TRUE(view.OpenEditor());
    EXPECT_EQ(refusals, 3);
}

TEST(TextGridView, ACellColourRuleColoursItsCells) {
    TextGrid grid(2, 1);
    grid.Cells(1, 0) = "1.00";
    TextGridView view(grid);
    // The rule is asked about each cell and returns a colour or nullopt; nullopt leaves the cell
    // with no background.
    view.Model()->SetCellColour([](const TextGrid& g, int col, int row) -> std::optional<QColor> {
        if (g.Cells(col, row) == "1.00") return clLime;
        return std::nullopt;
    });
    // Model index (0, 1) is Cells(1, 0), the cell holding "1.00".
    EXPECT_EQ(view.model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), clLime);
    EXPECT_FALSE(view.model()->index(0, 0).data(Qt::BackgroundRole).isValid());
}

}  // namespace
