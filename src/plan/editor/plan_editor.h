#pragma once
// The plan-input window's rules without the window: its state, the sheet list,
// the tool state, the tab shown, the radio buttons, the legend, zoom and
// wheel. Each handler of the window calls one operation here and then shows
// the editor again; the window keeps no rules of its own.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plan/editor/plan_editor_state.h"
#include "plan/editor/plan_tools.h"
#include "plan/editor/plan_view.h"
#include "plan/elements/element_lists.h"

struct Project;

// A mouse button on the plan canvas.
enum class PlanMouseButton { Left, Right, Middle, Other };

// What the window is to redraw after a mouse event on the plan.
enum class PlanRepaint { None, Band, Plan };

class PlanEditor {
public:
    PlanEditorState state;
    PlanToolState tools = ToolsReleased();
    PlanTab page = PlanTab::Dampers;  // the tab shown when the window is made
    bool radio1 = false, radio2 = false;  // "方向調査-済", "方向調査-未"
    std::optional<PlanTool> legend;       // the legend in the legend box
    std::vector<std::string> sheetItems;  // the sheet list
    int sheetIndex = -1;                  // its selected item

    // The window is made: 100 % pressed, the creation tools, no drag.
    void Created();
    // The window comes to the front: the sheet list for the storey count, with
    // the current sheet selected where listed. Only the list changes.
    void Activated(int storeyCount);
    // The user picked item `item` of the sheet list (-1: none): the sheet, its
    // tab, radio buttons and tools; two storeys also clear the legend. A drag
    // left open ends, its start belonging to the old sheet.
    void ChooseSheet(int storeyCount, int item);
    // The user clicked the tab of `shown`: every tool released; the drag ends.
    void ToolPageChanged(PlanTab shown);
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
    // A new or opened project: the editor starts afresh at 100 %, with no
    // sheet shown, no tool down and no legend, as the window was made.
    void ProjectReplaced();

    // The room-name picker: the name chosen, or nothing when it was
    // cancelled. Unset, every pick is cancelled.
    std::function<std::optional<std::string>()> pickRoomName;
    // Runs when an element has been stored and its limit notice is about to
    // show, so the window can draw it behind the box.
    std::function<void()> planStored;

    // Mouse on the plan canvas, in canvas pixels of the sheet shown. A left
    // press with a drag tool starts a drag that the release finishes into an
    // element; a left press with a click tool stores its element at once; a
    // right press deletes what the tool enters at the point; a middle press
    // switches the direction of the wheel at 200 %. With no sheet shown
    // nothing is stored or deleted. Limit notices and refusals go through
    // the message boxes.
    // Only a left press and its release both seen on the plan make a
    // gesture: a press whose release went elsewhere (the button up at the
    // next move, or pressed again) ends the drag it started, and a release
    // whose press was not seen, or whose gesture ended, stores nothing.
    PlanRepaint MouseDown(Project& project, PlanMouseButton button, int x, int y);
    PlanRepaint MouseMove(int x, int y, bool leftHeld);
    PlanRepaint MouseUp(Project& project, PlanMouseButton button, int x, int y);
    // Something took the mouse from the plan (a box, another window, the
    // plan hidden, moved or resized): a press held ends the drag it started,
    // storing nothing, and its release to come is none of the plan's. Two
    // clicks, each seen whole, still enter their segment.
    PlanRepaint MouseLost();

    // Whether the current sheet is painted in a house of storeyCount storeys.
    bool SheetShown(int storeyCount) const;

    // The tool button that is down (None: none).
    PlanTool DownTool() const;

private:
    // The item chosen in tool list box ListBox<number>, the first one when
    // none is chosen.
    int ChosenItem(int listBoxNumber) const;
    void EndDrag();
    EditorGuard Guard() const;
    void StartDrag(const Project& project, int x, int y, bool rectSnap);
    void ClickColumn(Project& project, StoreyNo storey, int x, int y);
    void ClickFootingStone(Project& project, int x, int y);
    void ClickRoomName(Project& project, StoreyNo storey, int x, int y);
    void DeleteAt(Project& project, int x, int y);
    void ReleaseSegment(Project& project, int x, int y);
    void ReleaseRect(Project& project, int x, int y);
};
