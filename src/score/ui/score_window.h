#pragma once
// The score window, a child window of the main frame: the eccentricity plans
// of each storey, the required strength, the scores and the limit-strength
// pages. Every grid shows the TextGrid its calculation wrote and every plan
// is drawn from the stored results; the window computes nothing and clears
// nothing of them.
#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>

#include <array>
#include <functional>

#include "model/project_data.h"
#include "platform/gui/text_grid_view.h"
#include "score/eccentricity_plans.h"
#include "score/result_form_state.h"

class QLineEdit;
class QPushButton;
class Canvas;

// A paint box: draws through a Canvas on every repaint, on the button face.
class PaintBox : public QWidget {
public:
    PaintBox(std::function<void(Canvas&)> draw, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(Canvas&)> draw_;
};

class ScoreWindow : public QWidget {
public:
    explicit ScoreWindow(Project& project, QWidget* parent = nullptr);

    // The window came up: its response pages (with a run's results held,
    // those the run showed) and the plan sizes.
    void Opened();
    // The window became the active one.
    void Activated();
    // A wheel turn scrolls the shown plan of each storey; over a plan it
    // moves the plans alone, elsewhere it also scrolls the window when the
    // window is smaller than its controls.
    void WheelTurned(int delta);
    // Shows what the last run wrote: grids, edits, button captions, plans.
    void ShowResults();
    // A run brings the window up: its results, then the show and activation
    // rules with the state the run left, also when the window was in front
    // already and hears of neither.
    void ShowRun();
    // A run that does not bring the window up changed its results: the
    // grids, and the pages and captions of the results it now holds.
    void RunChangedResults();

    const ScoreWindowState& State() const { return state_; }

    // The window's pages, the eccentricity plans of each storey, the required
    // strength, the scores and the limit-strength pages.
    QTabWidget *topPages, *eccentricityPages1F, *eccentricityPages2F, *requiredStrengthPages, *scorePages, *limitPages;
    // Pages of each, by index (the eccentricity pages go by EccPlan).
    enum TopPage { Eccentricity2FPage, Eccentricity1FPage, RequiredStrengthPage, ScorePage, LimitScorePage };
    enum RequiredStrengthTab { FloorLoadMethodPage, Art88MethodPage };
    enum ScoreTab { StiffnessRatioPage, ScoresPage };
    enum LimitPage {
        FrameSkeletonPage,
        StoreyLoadDeformationPage,
        OneStoreyResponsePage,
        TwoStoreyResponsePage,
        DampedOneStoreyResponsePage,
        DampedTwoStoreyResponsePage
    };
    // [storey][plan]: the scroll boxes and paint boxes of the eccentricity pages.
    std::array<std::array<QScrollArea*, 3>, 2> planScrolls{};
    std::array<std::array<PaintBox*, 3>, 2> planBoxes{};
    TextGridView *floorLoadScoreGrid, *stiffnessRatioGrid, *feTableGrid, *averageFloorMagnificationGrid, *art88ScoreGrid;
    PerStorey<TextGridView*> gravityCentreGrids{};
    TextGridView *requiredAreaRectGrid, *shapeFactorSideGrid, *floorLoadFactorGrid, *shapeFactorGrid, *requiredStrengthByFloorLoadGrid, *snowLoadGrid,
        *selfWeightGrid, *periodRtGrid, *requiredStrengthByArt88Grid;
    // The score buttons of the one-storey responses: without damping devices
    // X and Y, then with them X and Y.
    std::array<QPushButton*, 4> scoreButtons{};
    // The score and verdict edits of each score button in turn, then the
    // masses m1 and m2 of the two-storey response.
    std::array<QLineEdit*, 10> responseEdits{};

protected:
    void showEvent(QShowEvent* event) override;

private:
    TextGridView* Grid(TextGrid& grid, QWidget* page, const QRect& place, std::vector<int> widths,
                       int defaultWidth = 64, int rowHeight = 24, int fontPixels = 0);
    QWidget* EccentricityPage(StoreyNo storey, EccPlan plan);
    void BuildLimitPages();
    void SizePaintBoxes(int storeyIndex);
    void FitPlansToShownPart();
    void ApplyState();

    Project& project_;
    ScoreWindowState state_;
    bool watchingMdiArea_ = false, activeChild_ = false;
    // The part of the window that shows, once it scrolls.
    QSize shownPart_;
};
