// The score and detail windows: their pages follow the page rules, the score
// cell is coloured, painting and leaving the window change no result, the
// wheel scrolls both storeys' plans, and a whole calculation run from the
// main window brings the score window up with its grids filled (set
// ZM_SCREENSHOT_DIR to keep a picture of each page).
#include "score/ui/score_window.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "../../app/scripted_dialogs.h"
#include "app/run_steps.h"
#include "app/ui/main_window.h"
#include "calculated_fixture.h"
#include "app/ui/input_check_window.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "score/ui/wall_tally_window.h"

namespace {

// Writes a picture of the widget only when ZM_SCREENSHOT_DIR is set, as that directory plus "/",
// the name and ".png", so "fes_limit" becomes ".../fes_limit.png"; without the variable nothing is
// grabbed or written.
void Save(QWidget* w, const QString& name) {
    if (const char* dir = std::getenv("ZM_SCREENSHOT_DIR")) w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

// Each case is checked against a ScoreWindowState built by the same two steps the window takes,
// show then activate, so the page, button, edit and caption rules are compared as a whole rather
// than one by one.
TEST(ScoreWindowTest, PagesButtonsEditsAndCaptionsFollowThePageRules) {
    struct Case {
        int storeys;
        DampingMode damping;
        SnowCase snow;
    };
    using D = DampingMode;
    using S = SnowCase;
    // The four cases cover one and two storeys, all three damping modes and both snow cases.
    for (const Case& c : {Case{1, D::Without, S::NoSnow}, Case{1, D::With, S::Snow}, Case{2, D::With, S::NoSnow},
                          Case{2, D::Pending, S::Snow}}) {
        // The enums are cast to int so the trace can stream them; a failure names the case it came
        // from.
        SCOPED_TRACE(testing::Message() << c.storeys << " storeys, damping " << int(c.damping) << ", snow "
                                        << int(c.snow));
        auto p = std::make_unique<Project>();
        p->StoreyCount = c.storeys;
        p->Damping = c.damping;
        p->Snow = c.snow;
        // Set to a known value so the last check can show that showing and activating the window
        // leave it untouched.
        p->Items.snowLoadAddition = 0.5L;
        ScoreWindow form(*p);
        form.show();  // runs Opened
        form.Activated();
        // The expected state starts from its defaults and goes through show before activate, the
        // order the window itself receives them.
        ScoreWindowState expected;
        ApplyScoreWindowShow(expected, c.storeys, c.damping);
        ApplyScoreWindowActivate(expected, c.storeys, c.damping, c.snow);
        EXPECT_EQ(form.topPages->isTabVisible(ScoreWindow::Eccentricity2FPage), expected.SecondStoreyPages);
        EXPECT_TRUE(form.topPages->isTabVisible(ScoreWindow::Eccentricity1FPage));
        // The four response pages sit at consecutive indices from OneStoreyResponsePage, so r
        // steps through them.
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(form.limitPages->isTabVisible(ScoreWindow::OneStoreyResponsePage + r), expected.ResponsePages[r]) << r;
        for (int b = 0; b < 4; ++b) EXPECT_EQ(form.scoreButtons[b]->isEnabled(), expected.ButtonEnabled[b]) << b;
        for (int e = 0; e < 10; ++e) EXPECT_EQ(form.responseEdits[e]->isEnabled(), expected.EditEnabled[e]) << e;
        // Captions[0] is the floor-load method tab and Captions[3] the scores tab.
        EXPECT_EQ(form.requiredStrengthPages->tabText(ScoreWindow::FloorLoadMethodPage).toStdString(), expected.Captions[0]);
        EXPECT_EQ(form.scorePages->tabText(ScoreWindow::ScoresPage).toStdString(), expected.Captions[3]);
        EXPECT_EQ(p->Items.snowLoadAddition, 0.5L);  // the site's snow load stays as the general items give it
    }
}

// A run that writes a score enables its button and names it; the edits show its texts.
TEST(ScoreWindowTest, TheRunsButtonsAndEditsShowWhatItWrote) {
    auto p = std::make_unique<Project>();
    p->StoreyCount = 1;
    p->Damping = DampingMode::With;
    ScoreWindow form(*p);
    // Activated before any result is written, so the first score button starts disabled.
    form.Activated();
    ASSERT_FALSE(form.scoreButtons[0]->isEnabled());
    // The button entry pairs its caption with whether it is enabled.
    p->Limit.OneStoreyScore[DIR_X].Button = {"評点(X方向)", true};
    p->Limit.OneStoreyScore[DIR_X].Score = "1.05";
    // ShowResults reads the project's results again, so what was written after construction
    // reaches the form.
    form.ShowResults();
    EXPECT_TRUE(form.scoreButtons[0]->isEnabled());
    EXPECT_FALSE(form.scoreButtons[1]->isEnabled());
    EXPECT_EQ(form.scoreButtons[0]->text().toStdString(), "評点(X方向)");
    // The Y button, which the run did not write, keeps its own caption with full-width brackets,
    // unlike the half-width one the run gave X.
    EXPECT_EQ(form.scoreButtons[1]->text().toStdString(), "評点（Y方向）");
    EXPECT_EQ(form.responseEdits[0]->text(), "1.05");
    // An edit the run left alone shows "0.0".
    EXPECT_EQ(form.responseEdits[8]->text(), "0.0");
}

TEST(ScoreWindowTest, TheVerdictEditsShowTheirColours) {
    auto p = std::make_unique<Project>();
    p->StoreyCount = 1;
    ScoreWindow form(*p);
    p->Limit.OneStoreyScore[DIR_X].Colour = JudgementColour::Yellow;
    p->Limit.DampedOneStoreyScore[DIR_X].Colour = JudgementColour::Lime;
    p->Limit.DampedOneStoreyScore[DIR_Y].Colour = JudgementColour::Yellow;
    form.ShowResults();
    // Takes a one-based edit number, so base(2) reads responseEdits[1]; edits 2, 4, 6 and 8 pair
    // with undamped X, undamped Y, damped X and damped Y, and undamped Y stays white because
    // nothing set its colour.
    auto base = [&](int e) { return form.responseEdits[e - 1]->palette().color(QPalette::Base); };
    EXPECT_EQ(base(2), clYellow);
    EXPECT_EQ(base(4), clWhite);
    EXPECT_EQ(base(6), clLime);
    EXPECT_EQ(base(8), clYellow);
}

TEST(ScoreWindowTest, TheSuperstructureScoreCellIsLimeFromOneAndYellowBelow) {
    auto p = std::make_unique<Project>();
    p->StoreyCount = 2;
    // Both score grids get the same shape so the two can be compared at the same cell.
    p->Score.FloorLoadScoreGrid = TextGrid(5, 9, 1, 2);
    p->Score.Art88ScoreGrid = TextGrid(5, 9, 1, 2);
    // Cells takes the column first: this is column 4, row 8, the cell that takes a colour; 1.00
    // gives lime and 0.99 on the other grid gives yellow.
    p->Score.FloorLoadScoreGrid.Cells(4, 8) = "1.00";
    p->Score.Art88ScoreGrid.Cells(4, 8) = "0.99";
    // A value in another column of the same row, here 0.50, gets no colour, which shows only
    // column 4 of row 8 is coloured.
    p->Score.FloorLoadScoreGrid.Cells(2, 8) = "0.50";
    ScoreWindow form(*p);
    form.ShowResults();
    // The model index takes row then column, the reverse of Cells; an invalid variant means no
    // background was set.
    auto colour = [](TextGridView* g, int col, int row) { return g->model()->index(row, col).data(Qt::BackgroundRole); };
    EXPECT_EQ(colour(form.floorLoadScoreGrid, 4, 8).value<QColor>(), clLime);
    EXPECT_EQ(colour(form.art88ScoreGrid, 4, 8).value<QColor>(), clYellow);
    EXPECT_FALSE(colour(form.floorLoadScoreGrid, 2, 8).isValid());
    EXPECT_FALSE(colour(form.floorLoadScoreGrid, 4, 7).isValid());
}

// Painting the plans after the plan was edited, and leaving and coming back to
// the window, leave every result as the calculation left it.
TEST(ScoreWindowTest, RepaintAfterAPlanEditAndDeactivationLeaveTheResults) {
    auto p = Calculated("eccentricity_two_storey.zm2");
    ASSERT_GT(p->Score.PossessedStrength[SD_1F_X], 0);
    // Copies of both result sets taken before any window work are the reference every later check
    // compares against.
    const ScoreResults fes = p->Score;
    const LimitResults limit = p->Limit;
    ASSERT_GT(p->Score.GravityCentreGrids[ST_1F].ColCount(), 2);
    ASSERT_NE(p->Score.GravityCentreGrids[ST_1F].Cells(1, 0), "");

    // Two subwindows let the test move activation away from the score window and back.
    QMdiArea area;
    area.resize(1700, 900);
    ScoreWindow* form = new ScoreWindow(*p);
    QMdiSubWindow* frame = area.addSubWindow(form);
    auto* other = area.addSubWindow(new QWidget);
    area.show();
    // Waits until the area is exposed so the grabs and activation changes below act on a shown
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    form->show();
    frame->show();
    other->show();
    area.setActiveSubWindow(frame);
    form->ShowResults();

    // A wall of the first storey taken away, a column moved: no new calculation.
    SegmentList100& walls = p->WallLists[SD_1F_X];
    ASSERT_GT(walls.Count, 0);
    // Clears the entry at the current count and then lowers the count by one, taking away the last
    // wall of the first storey in X.
    walls[walls.Count--] = {};
    p->ColumnLists[ST_1F][1].x += 36;
    // Each of the three plan pages of both storeys is made current and grabbed, so every plan
    // paints with the edited walls and columns.
    for (QTabWidget* pages : {form->eccentricityPages1F, form->eccentricityPages2F})
        for (int page = 0; page < 3; ++page) {
            pages->setCurrentIndex(page);
            form->grab();
        }
    area.setActiveSubWindow(other);
    area.setActiveSubWindow(frame);
    // Lets the queued activation handling run before the results are compared.
    QApplication::processEvents();
    EXPECT_TRUE(p->Score == fes);
    // The grid a view focuses first takes that cell as its selected one; its texts stay.
    for (auto grids : {&LimitResults::SkeletonCurves, &LimitResults::LoadDeformationCurves, &LimitResults::OneStoreyResponse,
                       &LimitResults::TwoStoreyResponse, &LimitResults::TwoStoreyChecks})
        for (int key : {0, 1}) {
            TextGrid shown = (p->Limit.*grids)[key];
            shown.Select(-1, -1);
            TextGrid left = (limit.*grids)[key];
            left.Select(-1, -1);
            EXPECT_TRUE(shown == left);
        }
    // Guards that the compared skeleton curves were not empty to begin with.
    EXPECT_GT(limit.SkeletonCurves[ST_1F].ColCount(), 0);
    EXPECT_TRUE(p->Limit.OneStoreyScore == limit.OneStoreyScore);
    EXPECT_TRUE(p->Limit.DampedOneStoreyScore == limit.DampedOneStoreyScore);
    EXPECT_TRUE(p->Limit.TwoStoreyMassTexts == limit.TwoStoreyMassTexts);
    // The gravity-centre view still shows the text from before the plan edit.
    EXPECT_EQ(form->gravityCentreGrids[ST_1F]->CellText(1, 0),
              QString::fromStdString(fes.GravityCentreGrids[ST_1F].Cells(1, 0)));
}

TEST(ScoreWindowTest, TheWheelScrollsTheShownPlanOfBothStoreys) {
    auto p = std::make_unique<Project>();
    p->StoreyCount = 2;
    ScoreWindow form(*p);
    form.resize(1604, 821);
    form.show();
    // planScrolls is indexed by storey, then page, so the first storey shows page 1 and the second
    // storey page 2.
    form.eccentricityPages1F->setCurrentIndex(1);
    form.eccentricityPages2F->setCurrentIndex(2);
    QScrollBar* first = form.planScrolls[0][1]->verticalScrollBar();
    QScrollBar* second = form.planScrolls[1][2]->verticalScrollBar();
    first->setValue(500);
    second->setValue(400);
    // One notch of 120 scrolls both shown plans up by 30: 500 becomes 470 and 400 becomes 370.
    form.WheelTurned(120);
    EXPECT_EQ(first->value(), 470);
    EXPECT_EQ(second->value(), 370);
    // A delta of 3 leaves the value at 470.
    form.WheelTurned(3);
    EXPECT_EQ(first->value(), 470);
    // A notch turned over a plan scrolls both storeys, down for a negative delta.
    QWidget* viewport = form.planScrolls[0][1]->viewport();
    // The angle delta of (0, -120) is one notch; the event goes only to the first storey's
    // viewport, yet the second storey's plan scrolls too, back to 400.
    QWheelEvent notch(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &notch);
    EXPECT_EQ(first->value(), 500);
    EXPECT_EQ(second->value(), 400);
}

// The headings over the drift-angle columns of the curve pages span exactly
// the five columns each names.
TEST(ScoreWindowTest, TheCurveHeadingsSpanTheirColumns) {
    auto p = Calculated("score_two_storey.zm2");
    ScoreWindow form(*p);
    form.resize(1604, 821);
    form.show();
    form.ShowResults();
    struct Case {
        ScoreWindow::LimitPage page;
        const TextGrid* grid;
        const char* heading;
        int first;
    };
    const LimitResults& L = p->Limit;
    // Element curves span columns 7 to 11 and frame curves 12 to 16; the torsion correction spans
    // 3 to 7 and the load-deformation curve 8 to 12.
    for (const Case& c : {Case{ScoreWindow::FrameSkeletonPage, &L.SkeletonCurves[ST_1F], "要素の骨格曲線", 7},
                          Case{ScoreWindow::FrameSkeletonPage, &L.SkeletonCurves[ST_1F], "構面の骨格曲線", 12},
                          Case{ScoreWindow::FrameSkeletonPage, &L.SkeletonCurves[ST_2F], "要素の骨格曲線", 7},
                          Case{ScoreWindow::FrameSkeletonPage, &L.SkeletonCurves[ST_2F], "構面の骨格曲線", 12},
                          Case{ScoreWindow::StoreyLoadDeformationPage, &L.LoadDeformationCurves[ST_1F], "ねじれ補正", 3},
                          Case{ScoreWindow::StoreyLoadDeformationPage, &L.LoadDeformationCurves[ST_1F], "1階の荷重変形曲線", 8},
                          Case{ScoreWindow::StoreyLoadDeformationPage, &L.LoadDeformationCurves[ST_2F], "ねじれ補正", 3},
                          Case{ScoreWindow::StoreyLoadDeformationPage, &L.LoadDeformationCurves[ST_2F], "2階の荷重変形曲線", 8}}) {
        SCOPED_TRACE(c.heading);
        // The limit page is made current first so the chosen sub-page is laid out; processEvents
        // then lets the layout settle before positions are read.
        form.topPages->setCurrentIndex(ScoreWindow::LimitScorePage);
        form.limitPages->setCurrentIndex(c.page);
        QWidget* page = form.limitPages->widget(c.page);
        QApplication::processEvents();
        const TextGridView* grid = nullptr;
        // The view is found by the address of the grid it shows, so it must show the project's own
        // grid, not a copy.
        for (const TextGridView* view : page->findChildren<TextGridView*>())
            if (&view->Data() == c.grid) grid = view;
        ASSERT_TRUE(grid);
        ASSERT_GE(grid->model()->columnCount(), c.first + 5);
        // The heading just above the grid.
        const QPushButton* heading = nullptr;
        // The heading is the button with that text whose top lies less than 30 pixels above the
        // grid.
        for (const QPushButton* button : page->findChildren<QPushButton*>())
            if (button->text() == QString::fromUtf8(c.heading) && button->y() < grid->y() &&
                button->y() > grid->y() - 30)
                heading = button;
        ASSERT_TRUE(heading);
        // Both edges are mapped into the page's coordinates so they compare with the button's
        // position; for first 7 the right edge is where column 11 ends.
        const int left = grid->viewport()->mapTo(page, QPoint(grid->columnViewportPosition(c.first), 0)).x();
        const int last = c.first + 4;
        const int right =
            grid->viewport()->mapTo(page, QPoint(grid->columnViewportPosition(last) + grid->columnWidth(last), 0)).x();
        EXPECT_EQ(heading->x(), left);
        EXPECT_EQ(heading->x() + heading->width(), right);
    }
}

// Showing the detail window names its pages for the run and shows the tallies
// the run wrote, not tallies of the wall rows as they stand now.
TEST(WallTallyWindowTest, ShowNamesThePagesAndKeepsTheTallies) {
    auto p = std::make_unique<Project>();
    p->Snow = SnowCase::Snow;
    p->Damping = DampingMode::With;
    // The run's tally for the first storey: 25 columns and 3 rows with one text set.
    p->WallTally.Tallies[ST_1F] = TextGrid(25, 3, 0, 1);
    p->WallTally.Tallies[ST_1F].Cells(2, 1) = "Y3.00";
    // With no wall rows, a fresh fill would leave the titles and one empty row, 2 rows in all, so
    // the 3 rows checked below show the run's tally was kept.
    p->WallRowCount_1F_X = 0;
    WallTallyWindow form(*p);
    form.show();
    // Showing places the window at this fixed position.
    EXPECT_EQ(form.pos(), QPoint(100, 478));
    // Both tab captions carry the snow and damping choices.
    EXPECT_EQ(form.storeyPages->tabText(0).toStdString(), "1階耐力剛性（積雪時・制震あり）");
    EXPECT_EQ(form.storeyPages->tabText(1).toStdString(), "2階耐力剛性（積雪時・制震あり）");
    EXPECT_EQ(form.tallyGrid1F->CellText(2, 1), "Y3.00");
    EXPECT_EQ(p->WallTally.Tallies[ST_1F].RowCount(), 3);
}

// Open a fixture, check the input, choose the score and start: the score
// window comes up maximised with its grids filled.
TEST(ScoreWindowTest, ACalculationFromTheMainWindowShowsTheScoreWindowFilled) {
    ScriptedDialogs dialogs;
    ScopedRecordingMessages messages;
    auto project = std::make_unique<Project>();
    ProgramSteps steps;
    MainWindow main(*project, steps);
    // The child windows are created before anything is shown, so the input check, score and tally
    // windows exist for the steps below.
    main.CreateForms();
    main.resize(1700, 1000);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    // The open action takes this fixture path as the answer to its file dialog.
    dialogs.answers = {std::string(ZM_TEST_DATA_DIR) + "/eccentricity_two_storey.zm2"};
    main.openAction->trigger();
    main.inputCheckAction->trigger();
    InputCheckWindow& check = *main.inputCheckWindow;
    // Start must be enabled once the file is open, or the clicks below would do nothing.
    ASSERT_TRUE(check.startButton->isEnabled());
    check.snowNone->click();
    check.scoreChoice->click();
    check.dampingNone->click();
    check.startButton->click();
    QApplication::processEvents();

    ScoreWindow& fes = *main.scoreWindow;
    // The score window's parent is its MDI frame, and that frame is maximised.
    EXPECT_TRUE(fes.parentWidget()->isMaximized());
    EXPECT_EQ(main.mdiArea->currentSubWindow()->widget(), &fes);
    EXPECT_NE(fes.floorLoadScoreGrid->CellText(4, 8), "");
    EXPECT_EQ(fes.floorLoadScoreGrid->CellText(4, 8).toStdString(), project->Score.FloorLoadScoreGrid.Cells(4, 8));
    EXPECT_EQ(fes.gravityCentreGrids[ST_1F]->CellText(1, 15).toStdString(),
              project->Score.GravityCentreGrids[ST_1F].Cells(1, 15));
    EXPECT_GT(fes.stiffnessRatioGrid->model()->rowCount(), 0);
    // The scores caption follows the no-snow choice made in the check window.
    EXPECT_EQ(fes.scorePages->tabText(ScoreWindow::ScoresPage).toStdString(), "保有耐力評点（雪なし）");
    EXPECT_TRUE(fes.topPages->isTabVisible(ScoreWindow::Eccentricity2FPage));
    // Top pages 0 to 4 are captured in order under these names, only when the screenshot directory
    // is set.
    const char* names[] = {"fes_2F_eccentricity", "fes_1F_eccentricity", "fes_required", "fes_scores", "fes_limit"};
    for (int page = 0; page < 5; ++page) {
        fes.topPages->setCurrentIndex(page);
        Save(fes.topPages, names[page]);
    }
    fes.topPages->setCurrentIndex(ScoreWindow::ScorePage);
    fes.scorePages->setCurrentIndex(ScoreWindow::ScoresPage);
    Save(fes.topPages, "fes_scores_page2");

    // The detail branch shows the tallies the run wrote, X rows, a blank row, Y rows.
    main.inputCheckAction->trigger();
    check.snowNone->click();
    check.detailChoice->click();
    check.dampingNone->click();
    check.startButton->click();
    WallTallyWindow& detail = *main.wallTallyWindow;
    ASSERT_TRUE(detail.isVisible());
    // One title row plus one blank row between the directions: 3 X rows and 2 Y rows give 7 rows.
    EXPECT_EQ(detail.tallyGrid1F->model()->rowCount(), project->WallRowCount_1F_X + project->WallRowCount_1F_Y + 2);
    EXPECT_EQ(detail.tallyGrid2F->model()->rowCount(), project->WallRowCount_2F_X + project->WallRowCount_2F_Y + 2);
    // The first data row opens with the X direction.
    EXPECT_EQ(detail.tallyGrid1F->CellText(0, 1), "X");
    EXPECT_EQ(detail.storeyPages->tabText(0).toStdString(), "1階耐力剛性（雪なし・制震なし）");
    Save(&detail, "hyouji");
}

}  // namespace
