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

    // The window came up: its response pages and the plan sizes.
    void Opened();
    // The window became the active one.
    void Activated();
    // A wheel turn scrolls the shown plan of each storey.
    void WheelTurned(int delta);
    // Shows what the last run wrote: grids, edits, button captions, plans.
    void ShowResults();
    // A run brings the window up: its results, then the show and activation
    // rules with the state the run left, also when the window was in front
    // already and hears of neither.
    void ShowRun();

    const ScoreWindowState& State() const { return state_; }

    QTabWidget *PageControl10, *PageControl11, *PageControl12, *PageControl13, *PageControl14, *PageControl15;
    // Pages of PageControl10 and PageControl15, by index.
    enum TopPage { TabSheet20, TabSheet10, TabSheet30, TabSheet40, TabSheet50 };
    enum LimitPage { TabSheet51, TabSheet52, TabSheet53, TabSheet54, TabSheet55, TabSheet56 };
    // [storey][plan]: the scroll boxes and paint boxes of the eccentricity pages.
    std::array<std::array<QScrollArea*, 3>, 2> ScrollBox{};
    std::array<std::array<PaintBox*, 3>, 2> PaintBoxes{};
    TextGridView *StringGrid1, *StringGrid2, *FeTableGrid, *AverageFloorMagnificationGrid, *Art88ScoreGrid;
    PerStorey<TextGridView*> GravityCentreGrids{};
    TextGridView *RequiredAreaRectGrid, *ShapeFactorSideGrid, *FloorLoadFactorGrid, *ShapeFactorGrid, *RequiredStrengthByFloorLoadGrid, *SnowLoadGrid,
        *SelfWeightGrid, *PeriodRtGrid, *RequiredStrengthByArt88Grid;
    // The score buttons of the one-storey responses: without damping devices
    // X and Y, then with them X and Y.
    std::array<QPushButton*, 4> Button{};
    // The score and verdict edits of each score button in turn, then the
    // masses m1 and m2 of the two-storey response.
    std::array<QLineEdit*, 10> Edit{};

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TextGridView* Grid(TextGrid& grid, QWidget* page, const QRect& place, std::vector<int> widths,
                       int defaultWidth = 64, int rowHeight = 24, int fontPixels = 0);
    QWidget* EccentricityPage(StoreyNo storey, EccPlan plan);
    void BuildLimitPages();
    void SizePaintBoxes(int storeyIndex);
    void ApplyState();

    Project& project_;
    ScoreWindowState state_;
    bool watchingMdiArea_ = false, activeChild_ = false;
};
