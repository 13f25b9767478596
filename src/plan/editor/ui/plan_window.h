#pragma once
// The plan-input window "プラン入力": the sheet list and the tool tabs on the
// left, the plan canvas in its scroll box, the legend box on the right. Its
// rules are the plan editor's (PlanEditor); every handler calls one operation
// there and shows the editor again.
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "plan/editor/plan_editor.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QScrollArea;
class QToolButton;
class PageControl;
struct Project;

class PlanWindow : public QWidget {
public:
    explicit PlanWindow(Project& project, QWidget* parent = nullptr);

    PlanEditor& Editor() { return editor_; }
    // New and Open have replaced the project: the editor starts afresh and
    // the zoom buttons show 100 %.
    void ProjectReplaced();
    // Handlers the window runs itself; public for the main window and tests.
    void Activated();
    void Opened();

    // Controls (public for the main window and tests).
    QToolButton* zoom100Button;
    QToolButton* zoom200Button;
    QWidget* sidePanel;
    QListWidget* sheetList;
    QLabel* tabHint;
    PageControl* toolPages;
    QScrollArea* planScroll;
    QWidget* planCanvas;
    QWidget* legendBox;
    QGroupBox* directionSurveyGroup;
    QRadioButton* directionSurveyed;
    QRadioButton* directionUnsurveyed;
    QLabel* gableWallNote;
    QLabel* loadNote;
    // The button of a tool; a tool's item list by its number (kToolListBoxNumbers).
    QToolButton* ToolButton(PlanTool tool) const;
    QListWidget* ToolList(int number) const;

    // Plan canvas handlers, called by the canvas widget.
    void PaintPlan(QPainter& painter, const QRect& area);
    void PlanMouseDown(Qt::MouseButton button, int x, int y);
    void PlanMouseMove(int x, int y, Qt::MouseButtons held);
    void PlanMouseUp(Qt::MouseButton button, int x, int y);
    void PaintLegend(QPainter& painter);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildToolPages();
    void FitControlsTo(QSize shown);
    void ChooseSheet();
    void ToolPageChanged();
    void ZoomClick(int planScale);
    void WheelTurned(int delta);
    void ToolClick(PlanTool tool);
    // Shows the editor in every control.
    void ShowEditor();
    void Repaint(PlanRepaint repaint);
    // The gesture under way on the plan is none of the designer's any more.
    void LoseMouse();
    // Where the plan's visible part lies in the window.
    QRect ShownPlace() const;
    // The drawn sheet, redrawn when what it shows has changed.
    const QImage& SheetImage();

    Project& project_;
    PlanEditor editor_;
    std::array<QToolButton*, kToolCount> tools_{};
    std::array<QListWidget*, kListBoxCount> lists_{};
    bool shown_ = false;
    bool watchingMdiArea_ = false;
    bool pressChangedSheet_ = false;
    QRect shownAtPress_;  // ShownPlace() at the last left press on the plan

    struct SheetImageKey {
        std::uint64_t revision = 0;
        PlanSheet sheet = PlanSheet::None;
        int scale = 0, storeys = 0, horz = 0, vert = 0;
        bool operator==(const SheetImageKey&) const = default;
    };
    SheetImageKey imageKey_;
    QImage image_;
};
