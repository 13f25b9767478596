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

    // Components by their names.
    QToolButton* SpeedButton11;
    QToolButton* SpeedButton12;
    QWidget* Panel1;
    QListWidget* ListBox13;
    QLabel* Label3;
    PageControl* PageControl1;
    QScrollArea* ScrollBox11;
    QWidget* PaintBox11;
    QWidget* PaintBox1;
    QGroupBox* RadioGroup1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLabel* Label1;
    QLabel* Label2;
    // The tool button SpeedButton<n> of a tool, the tool list box ListBox<n>.
    QToolButton* ToolButton(PlanTool tool) const;
    QListWidget* ListBox(int number) const;

    // Plan canvas handlers, called by the canvas widget.
    void PaintPlan(QPainter& painter, const QRect& area);
    void PlanMouseDown(Qt::MouseButton button, int x, int y);
    void PlanMouseMove(int x, int y);
    void PlanMouseUp(Qt::MouseButton button, int x, int y);
    void PaintLegend(QPainter& painter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void BuildToolPages();
    void ChooseSheet();
    void ToolPageChanged();
    void ZoomClick(int planScale);
    void WheelTurned(int delta);
    void ToolClick(PlanTool tool);
    // Shows the editor in every control.
    void ShowEditor();
    void Repaint(PlanRepaint repaint);
    // The drawn sheet, redrawn when what it shows has changed.
    const QImage& SheetImage();

    Project& project_;
    PlanEditor editor_;
    std::array<QToolButton*, kToolCount> tools_{};
    std::array<QListWidget*, kListBoxCount> lists_{};
    bool shown_ = false;
    bool watchingMdiArea_ = false;
    bool pressChangedSheet_ = false;

    struct SheetImageKey {
        std::uint64_t revision = 0;
        PlanSheet sheet = PlanSheet::None;
        int scale = 0, storeys = 0, horz = 0, vert = 0;
        bool operator==(const SheetImageKey&) const = default;
    };
    SheetImageKey imageKey_;
    QImage image_;
};
