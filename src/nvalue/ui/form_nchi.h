#pragma once
// The N-value window, a maximised child window of the main frame. Its first
// page lists the frame lines of both directions, draws the framing elevation
// of the line picked and shows the result grid; the second and third pages
// hold the hardware plans of the first and second storey. The window only
// shows the stored results of the last N-value run: nothing it does writes
// project or result data. The calculation driver shows or hides its two
// hardware-plan tabs.
#include <QWidget>

struct Project;
class Canvas;
class QAbstractTableModel;
class QLabel;
class QListWidget;
class QScrollArea;
class QTabWidget;
class QTableView;

class TForm_Nchi : public QWidget {
public:
    explicit TForm_Nchi(const Project& project, QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget *TabSheet0, *TabSheet1, *TabSheet2;
    QWidget* PaintBox0;
    QLabel* Label2;
    QTableView* StringGrid1;
    QLabel *Label1, *Label3;
    QListWidget *ListBox1, *ListBox2;
    QScrollArea* ScrollBox1;
    QWidget* PaintBox1;
    QScrollArea* ScrollBox2;
    QWidget* PaintBox2;

    // Becoming the active child window: the line lists anew, the pull-out
    // warning, the first page's caption by the snow case.
    void FormActivate();
    // On a hardware-plan page the plan scrolls by the delta / 4 (a forward
    // notch of 120 scrolls up by 30 pixels); on the first page nothing.
    void FormMouseWheel(int wheelDelta);
    void ListBox1Click();
    void ListBox2Click();
    // The grid and the line lists as the last run left them.
    void TabSheet0Show();
    void TabSheet1Show();
    void TabSheet2Show();
    void PaintBox0Paint(Canvas& c);
    void PaintBox1Paint(Canvas& c);
    void PaintBox2Paint(Canvas& c);

protected:
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFirstPage();
    QScrollArea* BuildPlanPage(QWidget* page, QWidget*& paintBox, QPoint designedAt, QSize designedSize,
                               void (TForm_Nchi::*paint)(Canvas&));
    void ShowPlanPage(QScrollArea* box, QWidget* paintBox);
    void ShowFrameLineLists();
    void ShowGrid();
    void PageChanged(int index);

    const Project& project_;
    QAbstractTableModel* gridModel_;
    bool watchingMdiArea_ = false, activeChild_ = false;
};
