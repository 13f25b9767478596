#pragma once
// The N-value window, a maximised child window of the main frame. Its first
// page lists the frame lines of both directions, draws the framing elevation
// of the line picked and shows the result grid; the second and third pages
// hold the hardware plans of the first and second storey. After an N-value
// run, showing the first page or activating the window computes the N values
// again when the plan, the snow choice or the general items changed since,
// so no page shows the values of an older plan (while the general items give
// the run's storey count and snow case; else it shows the run's values on
// the run's pages); a plan that no longer passes
// the input check empties the results and says why in one message. Nothing
// else it does writes project or result data (the grid keeps only the cell a
// user selects). The calculation driver shows or hides its two hardware-plan
// tabs.
#include <QWidget>

#include <string>
#include <vector>

#include "platform/text_grid.h"

struct Project;
class Canvas;
class StepRunner;
class QLabel;
class QListWidget;
class QScrollArea;
class QTabWidget;
class TextGridView;

class NValueWindow : public QWidget {
public:
    NValueWindow(Project& project, const StepRunner& steps, QWidget* parent = nullptr);

    // The result page and the hardware plans of each storey, by index.
    enum Page { ResultPage, HardwarePlan1FPage, HardwarePlan2FPage };
    QTabWidget* pages;
    QWidget *resultTab, *hardwarePlan1FTab, *hardwarePlan2FTab;
    QWidget* elevationBox;
    QLabel* elevationCaption;
    TextGridView* resultGrid;
    QLabel *xLinesCaption, *yLinesCaption;
    QListWidget *xLineList, *yLineList;
    QScrollArea* hardwarePlan1FScroll;
    QWidget* hardwarePlan1FBox;
    QScrollArea* hardwarePlan2FScroll;
    QWidget* hardwarePlan2FBox;

    // Becoming the active child window: the results of the current plan
    // (computed again where they are out of date) shown anew, the pull-out
    // warning, the first page's caption by the snow case. A new run's
    // results, or out-of-date ones, while the window is the active child
    // count as an activation when the main window is activated again.
    void Activated();
    // The first page's caption names the snow case of the results held.
    void NameResultPage();
    // On a hardware-plan page the plan scrolls by the delta / 4 (a forward
    // notch of 120 scrolls up by 30 pixels); on the first page nothing. A
    // turn over a plan moves the plan alone; elsewhere it also scrolls the
    // window when the window is smaller than its controls.
    void WheelTurned(int wheelDelta);
    // The grid and the line lists of the current plan, computed again where
    // they are out of date.
    void ShowResultPage();
    void ShowHardwarePlan1F();
    void ShowHardwarePlan2F();
    void PaintElevation(Canvas& c);
    void PaintHardwarePlan1F(Canvas& c);
    void PaintHardwarePlan2F(Canvas& c);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildFirstPage(Project& project);
    QScrollArea* BuildPlanPage(QWidget* page, QWidget*& paintBox, QPoint designedAt, QSize designedSize,
                               void (NValueWindow::*paint)(Canvas&));
    void ShowPlanPage(QScrollArea* box, QWidget* paintBox);
    // The grid and the line lists as the last run left them; refilling a
    // list removes its selection.
    void ShowResults();
    bool ResultsChanged() const;
    // The N values again where they are out of date; a plan the input check
    // refuses is named in one message.
    void RefreshResults();
    void PageChanged(int index);
    // The highlight of `chosen` moved: the elevation draws what is now highlighted.
    void FrameLineChosen(QListWidget* chosen, QListWidget* other);

    Project& project_;
    const StepRunner& steps_;
    bool watchingMdiArea_ = false, activeChild_ = false;
    // What the grid and the lists show.
    TextGrid shownGrid_;
    std::vector<std::string> shownLines_[2];
};
