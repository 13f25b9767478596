#pragma once
// The plan-input window's rules without the window: its state, the sheet list,
// the tool state, the tab shown, the radio buttons, the legend, zoom and
// wheel. Each handler of the window calls one operation here and then shows
// the editor again; the window keeps no rules of its own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plan/editor/plan_editor_state.h"
#include "plan/editor/plan_tools.h"
#include "plan/editor/plan_view.h"

// A mouse button on the plan canvas.
enum class PlanMouseButton { Left, Right, Middle, Other };

// What the window is to redraw after a mouse event on the plan.
enum class PlanRepaint { None, Band, Plan };

class PlanEditor {
public:
    PlanEditorState state;
    PlanToolState tools = ToolsReleased();
    PlanTab page = PlanTab::TabSheet10;  // the tab shown when the window is made
    bool radio1 = false, radio2 = false;  // "方向調査-済", "方向調査-未"
    std::optional<PlanTool> legend;       // the legend in the legend box
    std::vector<std::string> sheetItems;  // the sheet list
    int sheetIndex = -1;                  // its selected item

    // The window is made: 100 % pressed, the creation tools, no drag.
    void FormCreate();
    // The window comes to the front: the sheet list for the storey count, with
    // the current sheet selected where listed. Only the list changes.
    void FormActivate(int storeyCount);
    // The user picked item `item` of the sheet list (-1: none): the sheet, its
    // tab, radio buttons and tools; two storeys also clear the legend. A drag
    // left open ends, its start belonging to the old sheet.
    void ListBox13Click(int storeyCount, int item);
    // The user clicked the tab of `shown`: every tool released; the drag ends.
    void PageControl1Change(PlanTab shown);
    // A press of any mouse button on a tool button clears the legend box.
    void ToolPress();
    // A click arms the tool and shows its legend; the column tool ends a
    // drag, a gable-wall tool shows its sheet on its tab.
    void ToolClick(PlanTool tool);
    // A zoom button: the scale; the drag ends, its points being of the old
    // scale. Gives the geometry the canvas takes.
    std::optional<PlanViewGeometry> Zoom(int planScale);
    // The wheel over the window.
    WheelScroll Wheel(int delta) const;
    // A new or opened project: the editor starts afresh at 100 %.
    void ProjectReplaced();

    // Mouse on the plan canvas, in canvas pixels; a press of the middle
    // button switches the direction of the wheel at 200 %.
    PlanRepaint MouseDown(PlanMouseButton button, int x, int y);
    PlanRepaint MouseMove(int x, int y);
    PlanRepaint MouseUp(PlanMouseButton button, int x, int y);

    // Whether the current sheet is painted in a house of storeyCount storeys.
    bool SheetShown(int storeyCount) const;

private:
    void EndDrag();
};
