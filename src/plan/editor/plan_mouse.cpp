// The plan editor's mouse on the plan canvas: presses that start drags, store
// click elements or delete, the rubber band on moves, and releases that turn a
// drag into a segment or a rectangle.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "model/project_data.h"
#include "plan/editor/plan_editor.h"
#include "plan/editor/plan_grid.h"
#include "plan/elements/column_overwrite.h"
#include "plan/elements/element_delete.h"
#include "plan/elements/element_store.h"
#include "plan/elements/rect_overlap.h"
#include "plan/elements/segment_overlap.h"
#include "platform/messages.h"
#include "platform/project_text_file.h"

namespace {

using T = PlanTool;
using S = PlanSheet;
using Point = std::array<std::int32_t, 2>;

// How a segment tool's grade is chosen.
enum class GradeRule {
    List,         // item + 1 of the grade list box
    // Items past the first three give grade 1.
    Opening,      // the first three items of the opening's deterioration list give 1..3
    Orientation,  // braces: the end drawn from when surveyed, else DirectionNotSurveyed
    TipSide,      // gable walls: the end the drag started at
    Keep,         // not written: the slot keeps its grade
};

// One release block of a segment tool on its sheet.
struct SegmentBlock {
    // The sheet and tool pair that BlockOf matches. Each pair appears once in the table, so the
    // first match is the only one.
    PlanSheet sheet;
    PlanTool tool;
    SegmentKind kind;
    int kindList;   // list box giving the kind
    GradeRule grade;
    int gradeList;  // list box giving the grade (GradeRule::List, Opening)
    // Only the two wall rows set this, and ReleaseSegment applies it only at scale 100.
    bool pull;      // the release point is pulled to a column at 100 %
    // Set only for the first storey's wall, opening and exterior wall spec. For every other row a
    // short release ends the drag.
    bool keptWhenShort;  // a release too short leaves the drag armed
    // The test is strict: a drag of exactly 15 px is too short, and a zero-length release always
    // is.
    int minX, minY;      // the length must exceed this, in screen pixels
};

// Rows marked Keep carry gradeList 0, which is never read. All rows use 15 px minimums except the
// second storey's partition wall spec (5 in y) and brace (5 in x).
constexpr SegmentBlock kSegmentBlocks[] = {
    {S::ColumnsAndWalls1F, T::Wall, SegmentKind::Wall, 2, GradeRule::List, 3, true, true, 15, 15},
    {S::ColumnsAndWalls1F, T::Opening, SegmentKind::Opening, 4, GradeRule::Opening, 5, false, true, 15, 15},
    {S::WallSpecs1F, T::ExteriorWallSpec, SegmentKind::ExteriorWallSpec, 6, GradeRule::List, 7, false, true, 15, 15},
    {S::WallSpecs1F, T::PartitionWallSpec, SegmentKind::PartitionWallSpec, 8, GradeRule::List, 9, false, false, 15, 15},
    {S::Framing1F, T::Brace, SegmentKind::Brace, 10, GradeRule::Orientation, 0, false, false, 15, 15},
    {S::Framing1F, T::ClayWall, SegmentKind::ClayWall, 11, GradeRule::Keep, 0, false, false, 15, 15},
    {S::Dampers1F, T::Damper, SegmentKind::Damper, 14, GradeRule::Keep, 0, false, false, 15, 15},
    {S::Foundations, T::Foundation, SegmentKind::Foundation, 12, GradeRule::Keep, 0, false, false, 15, 15},
    {S::GableWalls1F, T::GableWall1F, SegmentKind::GableWall, 59, GradeRule::TipSide, 0, false, false, 15, 15},
    {S::ColumnsAndWalls2F, T::Wall, SegmentKind::Wall, 2, GradeRule::List, 3, true, false, 15, 15},
    {S::ColumnsAndWalls2F, T::Opening, SegmentKind::Opening, 4, GradeRule::Opening, 5, false, false, 15, 15},
    {S::WallSpecs2F, T::ExteriorWallSpec, SegmentKind::ExteriorWallSpec, 6, GradeRule::List, 7, false, false, 15, 15},
    {S::WallSpecs2F, T::PartitionWallSpec, SegmentKind::PartitionWallSpec, 8, GradeRule::List, 9, false, false, 15, 5},
    {S::Framing2F, T::Brace, SegmentKind::Brace, 10, GradeRule::Orientation, 0, false, false, 5, 15},
    {S::Framing2F, T::ClayWall, SegmentKind::ClayWall, 11, GradeRule::Keep, 0, false, false, 15, 15},
    {S::Dampers2F, T::Damper, SegmentKind::Damper, 14, GradeRule::Keep, 0, false, false, 15, 15},
    {S::GableWalls2F, T::GableWall2F, SegmentKind::GableWall, 59, GradeRule::TipSide, 0, false, false, 15, 15},
};

// One release block of a rectangle tool on its sheet.
struct RectBlock {
    // The sheet and tool pair BlockOf matches. FloorSpec and RoofSpec share the RL_FloorSpec layer
    // on each storey.
    PlanSheet sheet;
    PlanTool tool;
    RectLayer layer;
    // Checked in plan coordinates after conversion, against kRectMinX below. Only the first
    // storey's gravity rectangles use 756; every other row uses 828.
    int maxLeft;  // the left edge lies in 36..maxLeft (plan px)
    // Starts the refusal line "…の入力数は20個を越えました。", while noticeName starts the full-list notice.
    const char* refusalName;
    const char* noticeName;
    // Closes the refusal only; the notice always closes with kRectLast (see RectLimit).
    const char* refusalLast;
};

constexpr const char* kRectLast = "不要な矩形を削除してください！";
constexpr RectBlock kRectBlocks[] = {
    {S::RequiredAreas1F, T::RequiredArea1F, RL_RequiredArea, 828, "1階必耐面矩形", "１階必耐面矩形", "不要な必耐面矩形を削除してください！"},
    {S::GravityRects1F, T::Gravity, RL_Gravity, 756, "1階重心矩形", "１階重心矩形", kRectLast},
    {S::FloorSpecs1F, T::FloorSpec, RL_FloorSpec, 828, "1階床仕様矩形", "1階床仕様矩形", kRectLast},
    {S::FloorSpecs1F, T::RoofSpec, RL_FloorSpec, 828, "1階床仕様矩形", "1階床仕様矩形", kRectLast},
    {S::Loads1F, T::Load1F, RL_Load, 828, "1階積載矩形", "1階積載矩形", kRectLast},
    {S::RequiredAreas2F, T::RequiredArea2F, RL_RequiredArea, 828, "2階必耐面矩形", "2階必耐面矩形", kRectLast},
    {S::GravityRects2F, T::Gravity, RL_Gravity, 828, "2階重心矩形", "2階重心矩形", kRectLast},
    {S::FloorSpecs2F, T::FloorSpec, RL_FloorSpec, 828, "2階屋根仕様矩形", "2階屋根仕様矩形", kRectLast},
    {S::FloorSpecs2F, T::RoofSpec, RL_FloorSpec, 828, "2階屋根仕様矩形", "2階屋根仕様矩形", kRectLast},
    {S::Loads2F, T::Load2F, RL_Load, 828, "2階積載矩形", "2階積載矩形", kRectLast},
};

// A linear search returning null when the sheet has no such tool. Callers use the null result to
// decide whether a tool drags a segment, drags a rectangle, or neither.
template <typename Block, std::size_t N>
const Block* BlockOf(const Block (&blocks)[N], PlanSheet sheet, PlanTool tool) {
    for (const Block& b : blocks)
        if (b.sheet == sheet && b.tool == tool) return &b;
    return nullptr;
}

// The first storey's sheets serve a house of one or two storeys, the second
// storey's one of two.
bool SheetActs(int storeyCount, PlanSheet sheet) {
    // Relies on the sheet enumeration's order: every sheet up to the storey count's last sheet
    // acts, and None never does.
    return sheet != S::None && sheet <= LastSheetFor(storeyCount);
}

// The rectangle layers and the gable walls snap to the rectangle lattice.
bool RectSnapSheet(PlanSheet sheet) { return FirstStoreyCounterpart(sheet) >= S::RequiredAreas1F; }

// Columns and room names are clicked on their storey's column and wall sheet.
bool ClickSheet(PlanSheet sheet) { return sheet == ColumnsAndWallsSheetOf(StoreyOfSheet(sheet)); }

// Scale 200 uses the 200 grid, and any other scale uses the 100 grid. `rect` picks the rectangle
// lattice over the point lattice.
Point SnapPoint(int x, int y, int planScale, bool rect) {
    if (planScale == 200)
        return rect ? Point{SnapRectToGrid200_X(x), SnapRectToGrid200_Y(y)}
                    : Point{SnapToGrid200_X(x), SnapToGrid200_Y(y)};
    return rect ? Point{SnapRectToGrid100_X(x), SnapRectToGrid100_Y(y)}
                : Point{SnapToGrid100_X(x), SnapToGrid100_Y(y)};
}

Point PlanPoint(const Point& screen, int planScale) {
    return {ScreenToPlanX(screen[0], planScale), ScreenToPlanY(screen[1], planScale)};
}

// A point near a column of the list comes onto it: first along its grid line
// in x, then in y, each within 15 px either way; a later column wins.
void PullToColumn(const ColumnList& columns, Point& p) {
    // The x pass looks only at columns on the point's own y, and the y pass at columns on its x,
    // which may have just been moved. Take a column at (100, 200): (110, 200) becomes (100, 200),
    // but (110, 205) stays put, since no column lies on y 205 or x 110. The bounds are strict, so
    // a gap of 15 px is not pulled.
    for (const ColumnRecord& c : Used(columns))
        if (c.y == p[1] && c.x - 15 < p[0] && p[0] < c.x + 15) p[0] = c.x;
    for (const ColumnRecord& c : Used(columns))
        if (c.x == p[0] && c.y - 15 < p[1] && p[1] < c.y + 15) p[1] = c.y;
}

// The texts of a list's limit: the refusal of one element too many and the
// notice when the list becomes full.
struct LimitTexts {
    std::string refusal, notice, last;
    // With only three texts given, the default copies `last`, so the refusal and the notice end
    // alike.
    std::string noticeLast = last;
};

// Lines are joined with "\r". The text is kept in the editor's MessageText as well as shown.
void ShowRefusal(std::string& messageText, const LimitTexts& t) {
    messageText = t.refusal + "\r";
    messageText += t.last;
    ShowMessage(messageText);
}

// `shown` runs first when the element the notice is about is already stored,
// so the plan shows it behind the box.
void ShowNotice(std::string& messageText, const LimitTexts& t, const std::function<void()>& shown = {}) {
    // The notice has three lines: the limit reached, "これ以上入力するのであれば、", and noticeLast.
    if (shown) shown();
    messageText = t.notice + "\r";
    messageText += "これ以上入力するのであれば、\r";
    messageText += t.noticeLast;
    ShowMessage(messageText);
}

// A kind outside the switch gives an empty name, which leaves the limit texts without it.
std::string SegmentName(SegmentKind kind) {
    switch (kind) {
        case SegmentKind::Wall: return "壁";
        case SegmentKind::Opening: return "開口";
        case SegmentKind::ExteriorWallSpec: return "外周壁";
        case SegmentKind::PartitionWallSpec: return "間仕切壁";
        case SegmentKind::Brace: return "筋カイ";
        case SegmentKind::ClayWall: return "土壁";
        case SegmentKind::Damper: return "制震壁";
        case SegmentKind::Foundation: return "基礎";
        case SegmentKind::GableWall: return "妻壁";
    }
    return {};
}

// The capacity comes from the overlap plan, so the texts give the count of the list the segment
// goes to. For example, a wall list of 100 would refuse with "壁の入力制限100個を越えています。".
LimitTexts SegmentLimit(SegmentKind kind, int capacity) {
    const std::string name = SegmentName(kind), limit = name + "の入力制限" + std::to_string(capacity);
    const std::string last = "不要な" + name + "を削除してください！";
    return {limit + "個を越えています。", limit + "個に達しました。", last, last};
}

// The counts in these texts are written out and do not follow the lists' kCapacity.
const LimitTexts kColumnLimit{"柱の入力制限200個を越えました。", "柱の入力制限200個に達しました。",
                              "不要な柱を削除してください！"};
const LimitTexts kFootingStoneLimit{"束石の入力制限200個を越えました。", "束石の入力制限200個に達しました。",
                                    "不要な束石・玉石を削除してください！"};
const LimitTexts kRoomNameLimit{"室名の入力数が50個を越えました。", "室名の入力数が50個に達しました。",
                                "不要な室名を削除してください！"};

// Both texts state 20. The refusal ends with the block's own last line, and the notice always ends
// with kRectLast.
LimitTexts RectLimit(const RectBlock& b) {
    return {std::string(b.refusalName) + "の入力数は20個を越えました。",
            std::string(b.noticeName) + "の入力数は20個までです。", b.refusalLast, kRectLast};
}

}  // namespace

// The first pressed button in tool order, or None when every button is up.
PlanTool PlanEditor::DownTool() const {
    for (int i = 0; i < kToolCount; ++i)
        if (tools.down[i]) return ToolAt(i);
    return PlanTool::None;
}

// An unselected list (index -1) reads as its first item, so callers never see a negative item.
int PlanEditor::ChosenItem(int listBoxNumber) const {
    return std::max(0, tools.itemIndex[ListBoxIndex(listBoxNumber)]);
}

// The sheet, drag flag and pressed tool at this moment, which the element checks receive so they
// can see what the editor is doing.
EditorGuard PlanEditor::Guard() const { return {state.CurrentSheet, state.Dragging, DownTool()}; }

// The middle button only counts presses. A right press deletes only when no drag is running,
// except with the footing stone tool. Left presses on a sheet the storey count does not serve
// change nothing but the held flag, and every press asks for a full plan repaint.
PlanRepaint PlanEditor::MouseDown(Project& project, PlanMouseButton button, int x, int y) {
    if (button == PlanMouseButton::Middle) ++state.MiddleClickCount;
    if (button == PlanMouseButton::Left) {
        // Pressed again: the release of the last press went elsewhere.
        if (state.PressHeld) EndDrag();
        state.PressHeld = true;
    }
    const PlanSheet sheet = state.CurrentSheet;
    const PlanTool tool = DownTool();
    if (!SheetActs(project.StoreyCount, sheet)) return PlanRepaint::Plan;
    // Footing stones are handled before the sheet's own tools, so with that tool down a right
    // press deletes even during a drag.
    if (tool == T::FootingStone) {
        if (button == PlanMouseButton::Left) ClickFootingStone(project, x, y);
        if (button == PlanMouseButton::Right) DeleteAt(project, x, y);
    } else {
        const bool clickSheet = ClickSheet(sheet);
        if (button == PlanMouseButton::Left) {
            // A new drag starts only when none is running. Columns and room names are stored on
            // the press itself and only on their storey's column and wall sheet.
            if (!state.Dragging && BlockOf(kSegmentBlocks, sheet, tool))
                StartDrag(project, x, y, RectSnapSheet(sheet));
            else if (!state.Dragging && BlockOf(kRectBlocks, sheet, tool))
                StartDrag(project, x, y, true);
            else if (clickSheet && tool == T::Column)
                ClickColumn(project, StoreyOfSheet(sheet), x, y);
            else if (clickSheet && tool == T::RoomName)
                ClickRoomName(project, StoreyOfSheet(sheet), x, y);
        } else if (button == PlanMouseButton::Right && !state.Dragging) {
            DeleteAt(project, x, y);
        }
    }
    return PlanRepaint::Plan;
}

// The band starts at the snapped press point, before any pull to a column, and ends at the raw
// mouse point. MouseMove then moves its end.
void PlanEditor::StartDrag(const Project& project, int x, int y, bool rectSnap) {
    const Point snapped = SnapPoint(x, y, state.PlanScale, rectSnap);
    state.DragStart = snapped;
    // Walls and openings of the first storey start on a column close by.
    if (state.CurrentSheet == S::ColumnsAndWalls1F && state.PlanScale == 100) PullToColumn(project.ColumnLists[ST_1F], state.DragStart);
    // The band starts at the snapped press point, before any pull to a column, and ends at the raw
    // mouse point; MouseMove then moves its end.
    state.RubberBand = {snapped[0], snapped[1], x, y};
    state.Dragging = true;
}

// The joint type is list 1's item plus one. When CheckColumnOverwrite declines, nothing is stored
// here and AcceptNewElement is raised instead.
void PlanEditor::ClickColumn(Project& project, StoreyNo storey, int x, int y) {
    const Point p = PlanPoint(SnapPoint(x, y, state.PlanScale, false), state.PlanScale);
    state.CurrentSegment[0] = p[0], state.CurrentSegment[1] = p[1];
    const std::int32_t jointType = ChosenItem(1) + 1;
    if (!CheckColumnOverwrite(project, storey, Guard(), p[0], p[1], jointType)) {
        state.AcceptNewElement = true;
        return;
    }
    ColumnList& list = project.ColumnLists[storey];
    // The full-list refusal comes only after the overwrite check, so a click on an existing column
    // can still be handled when the list is full.
    if (list.Count >= ColumnList::kCapacity) return ShowRefusal(state.MessageText, kColumnLimit);
    // Starts from the record already in the next free slot, so fields not set below keep that
    // slot's values.
    ColumnRecord column = list[list.Count + 1];
    column.x = p[0], column.y = p[1], column.jointType = jointType;
    // The notice shows only when this store filled the list. planStored runs first, so the new
    // column is drawn behind the message.
    if (StoreElement(project, list, column) == StoreResult::Stored && list.Count == ColumnList::kCapacity)
        ShowNotice(state.MessageText, kColumnLimit, planStored);
}

// A click on an existing stone's position stores nothing and shows no message. Each stone is
// stored as a segment record holding only its first point.
void PlanEditor::ClickFootingStone(Project& project, int x, int y) {
    const Point p = PlanPoint(SnapPoint(x, y, state.PlanScale, false), state.PlanScale);
    state.CurrentSegment[0] = p[0], state.CurrentSegment[1] = p[1];
    FootingStoneListType& list = project.FootingStoneList;
    for (const SegmentRecord& stone : Used(list))
        if (stone.x1 == p[0] && stone.y1 == p[1]) return;
    if (list.Count >= FootingStoneListType::kCapacity) return ShowRefusal(state.MessageText, kFootingStoneLimit);
    if (StoreElement(project, list, SegmentRecord{p[0], p[1]}) == StoreResult::Stored &&
        list.Count == FootingStoneListType::kCapacity)
        ShowNotice(state.MessageText, kFootingStoneLimit, planStored);
}

void PlanEditor::ClickRoomName(Project& project, StoreyNo storey, int x, int y) {
    const Point p = PlanPoint(SnapPoint(x, y, state.PlanScale, false), state.PlanScale);
    RoomNameList& list = project.RoomNameLists[storey];
    if (list.Count >= RoomNameList::kCapacity) return ShowRefusal(state.MessageText, kRoomNameLimit);
    // The notice comes before the picker; the count rises only with a name.
    if (list.Count + 1 == RoomNameList::kCapacity) ShowNotice(state.MessageText, kRoomNameLimit);
    // With no picker set, or when the picker returns nothing, the click stores nothing.
    const std::optional<std::string> name = pickRoomName ? pickRoomName() : std::nullopt;
    if (!name) return;
    state.CurrentRoomName = cp932::NormalizeTwins(*name);
    // The position is stored as two decimal strings alongside the name.
    StoreElement(project, list, {std::to_string(p[0]), std::to_string(p[1]), state.CurrentRoomName});
}

// Snaps the same way the press would for this sheet, then picks one deletion in order: footing
// stones with that tool down, columns or room names on their click sheet, then the sheet's segment
// or rectangle kind. Any other tool deletes nothing.
void PlanEditor::DeleteAt(Project& project, int x, int y) {
    const PlanSheet sheet = state.CurrentSheet;
    const PlanTool tool = DownTool();
    const Point p = PlanPoint(SnapPoint(x, y, state.PlanScale, RectSnapSheet(sheet)), state.PlanScale);
    const StoreyNo storey = StoreyOfSheet(sheet);
    const EditorGuard guard = Guard();
    if (tool == T::FootingStone) DeleteFootingStonesAt(project, guard, p[0], p[1]);
    else if (tool == T::Column && ClickSheet(sheet)) DeleteColumnsAt(project, storey, guard, p[0], p[1]);
    else if (tool == T::RoomName && ClickSheet(sheet))
        DeleteRoomNamesAt(project, storey, guard, p[0], p[1]);
    else if (const SegmentBlock* s = BlockOf(kSegmentBlocks, sheet, tool))
        DeleteSegmentsAt(project, s->kind, storey, guard, p[0], p[1]);
    else if (const RectBlock* r = BlockOf(kRectBlocks, sheet, tool))
        DeleteRectsAt(project, r->layer, storey, guard, p[0], p[1]);
}

// Only moves the band's far end. Nothing is stored or snapped until the release.
PlanRepaint PlanEditor::MouseMove(int x, int y, bool leftHeld) {
    // The button is up, its release gone elsewhere: the press starts nothing.
    if (state.PressHeld && !leftHeld) return MouseLost();
    const PlanSheet sheet = state.CurrentSheet;
    const PlanTool tool = DownTool();
    if (!state.Dragging || (!BlockOf(kSegmentBlocks, sheet, tool) && !BlockOf(kRectBlocks, sheet, tool)))
        return PlanRepaint::None;
    state.RubberBand[2] = x, state.RubberBand[3] = y;
    return PlanRepaint::Band;
}

// Has an effect only while a left press is held: it drops the press and its drag and asks for a
// full repaint.
PlanRepaint PlanEditor::MouseLost() {
    if (!state.PressHeld) return PlanRepaint::None;
    state.PressHeld = false;
    EndDrag();
    return PlanRepaint::Plan;
}

// A left release with no held press is ignored. Other buttons skip that test, and only a left
// release ends a drag into an element.
PlanRepaint PlanEditor::MouseUp(Project& project, PlanMouseButton button, int x, int y) {
    if (button == PlanMouseButton::Left) {
        if (!state.PressHeld) return PlanRepaint::None;
        state.PressHeld = false;
    }
    PlanRepaint repaint = PlanRepaint::None;
    const PlanSheet sheet = state.CurrentSheet;
    const PlanTool tool = DownTool();
    if (button == PlanMouseButton::Left && state.Dragging && SheetActs(project.StoreyCount, sheet)) {
        if (BlockOf(kSegmentBlocks, sheet, tool)) ReleaseSegment(project, x, y), repaint = PlanRepaint::Plan;
        else if (BlockOf(kRectBlocks, sheet, tool)) ReleaseRect(project, x, y), repaint = PlanRepaint::Plan;
    }
    // Any release in a two-storey house clears CurrentSegment, including one that stored nothing.
    if (project.StoreyCount == kTwoStoreyHouse) state.CurrentSegment = {};
    return repaint;
}

// Assumes MouseUp has already found this sheet's block, since the lookup is dereferenced
// unchecked.
void PlanEditor::ReleaseSegment(Project& project, int x, int y) {
    const SegmentBlock& b = *BlockOf(kSegmentBlocks, state.CurrentSheet, DownTool());
    const StoreyNo storey = StoreyOfSheet(b.sheet);
    const int scale = state.PlanScale;
    // The far end always snaps to the point lattice. Only wall rows at scale 100 pull it onto a
    // column.
    Point end = SnapPoint(x, y, scale, false);
    if (b.pull && scale == 100) PullToColumn(project.ColumnLists[storey], end);
    state.DragEnd = end;
    const Point start = state.DragStart;
    // The segment lies on the press point's grid line; a tie runs in X.
    const bool alongX = std::abs(end[0] - start[0]) >= std::abs(end[1] - start[1]);
    auto& seg = state.CurrentSegment;
    if (alongX) {
        // X segments are ordered left to right; y segments have their larger y first. A press at
        // (100, 100) released at (105, 300) becomes {100, 300, 100, 100}, and its length is seg[1]
        // − seg[3] = 200.
        seg = {start[0], start[1], end[0], start[1]};
        if (start[0] >= end[0]) std::swap(seg[0], seg[2]);
    } else {
        seg = {start[0], start[1], start[0], end[1]};
        if (start[1] <= end[1]) std::swap(seg[1], seg[3]);
    }
    // The drag kept armed on a short release still holds its press point, so the next release
    // measures from it again.
    if (!(alongX ? seg[2] - seg[0] > b.minX : seg[1] - seg[3] > b.minY)) {
        if (!b.keptWhenShort) EndDrag();
        return;
    }
    // True when the press was the left end of an x segment, or the larger-y end of a y segment. A
    // tie cannot reach here, since the length test refuses zero length.
    const bool pressIsFirstEnd = alongX ? start[0] < end[0] : start[1] > end[1];
    // Planned while the drag flag is still set, so the guard passed shows the drag in progress.
    // EndDrag follows at once, so any later return leaves no drag behind.
    const std::optional<SegmentOverlapPlan> plan = PlanSegmentOverlap(project, b.kind, storey, Guard(), seg, scale);
    EndDrag();
    // Decided before anything is cut: an element out of the plan area is not
    // stored, one that would not fit once the cuts are made is refused.
    if (!plan) return;
    const SegmentRecord& n = plan->element;
    if (!InElementArea(n.x1, n.y1) || !InElementArea(n.x2, n.y2)) return;
    const LimitTexts limit = SegmentLimit(b.kind, plan->capacity);
    // The list must have room for the element after the plan's cuts, so a full list refuses before
    // anything is changed.
    if (plan->countAfter >= plan->capacity) {
        ShowRefusal(state.MessageText, limit);
        return;
    }
    // When applying the cuts fails, nothing is stored.
    if (!ApplySegmentOverlap(project, *plan)) return;

    const int kindItem = ChosenItem(b.kindList);
    // Foundations map their list's items as follows: item 0 gives 1, items 1–4 give 2, item 5
    // gives 3, and any later item gives 1. Every other kind takes its item plus one.
    const std::int32_t kind = b.kind != SegmentKind::Foundation ? kindItem + 1
                              : kindItem == 0                   ? 1
                              : kindItem <= 4                   ? 2
                              : kindItem == 5                   ? 3
                                                                : 1;
    const std::int32_t direction = pressIsFirstEnd ? DrawnFromFirstEnd : DrawnFromSecondEnd;
    WithSegmentLists(project, b.kind, storey, [&](auto& xList, auto& yList) {
        // The plan's direction picks the x list or the y list that the new record joins.
        auto& list = plan->direction == DIR_X ? xList : yList;
        SegmentRecord r = n;
        r.kind = kind;
        switch (b.grade) {
            case GradeRule::List: r.grade = ChosenItem(b.gradeList) + 1; break;
            case GradeRule::Opening: {
                const int item = ChosenItem(b.gradeList);
                r.grade = item <= 2 ? item + 1 : 1;
                break;
            }
            case GradeRule::Orientation: {
                // Only single braces carry a surveyed direction.
                r.grade = radio1 && IsSingleBrace(kind) ? direction : DirectionNotSurveyed;
                break;
            }
            case GradeRule::TipSide: r.grade = direction; break;
            // Takes the grade already sitting in the next free slot of that list.
            case GradeRule::Keep: r.grade = list[list.Count + 1].grade; break;
        }
        // The notice shows only when this store filled the list, with planStored run first so the
        // new segment appears behind it.
        if (StoreElement(project, list, r) == StoreResult::Stored && list.Count == list.kCapacity)
            ShowNotice(state.MessageText, limit, planStored);
    });
}

// Assumes MouseUp has already found this sheet's block. Both ends snap to the rectangle lattice.
void PlanEditor::ReleaseRect(Project& project, int x, int y) {
    const RectBlock& b = *BlockOf(kRectBlocks, state.CurrentSheet, DownTool());
    const StoreyNo storey = StoreyOfSheet(b.sheet);
    const int scale = state.PlanScale;
    const Point end = SnapPoint(x, y, scale, true);
    state.DragEnd = end;
    const Point start = state.DragStart;
    auto& seg = state.CurrentSegment;
    // Ordered with the smaller x first and the larger y first, whichever corner was pressed.
    seg = {start[0], start[1], end[0], end[1]};
    if (start[0] >= end[0]) std::swap(seg[0], seg[2]);
    if (start[1] <= end[1]) std::swap(seg[1], seg[3]);
    // Unlike a segment's strict minimum, a rectangle side of exactly 15 px is big enough.
    const bool bigEnough = seg[2] - seg[0] >= 15 && seg[1] - seg[3] >= 15;

    RectList& list = RectsOf(project, b.layer, storey);
    // The index is clamped so that a full list still reads a real slot; the refusal below then
    // stops the store.
    RectRecord r = list[std::clamp<int>(list.Count + 1, 1, RectList::kCapacity)];
    switch (b.tool) {
        // The second storey's required area is always kind 3. Floor specs take list 53 plus one,
        // roof specs list 55 plus eight, and both sub-specs add twelve. Load rectangles fall to
        // the default and take list 58.
        case T::RequiredArea1F: r.kind = ChosenItem(51) + 1; break;
        case T::RequiredArea2F: r.kind = 3; break;
        case T::Gravity: r.kind = ChosenItem(52) + 1; break;
        case T::FloorSpec: r.spec = ChosenItem(53) + 1, r.subSpec = ChosenItem(54) + 12; break;
        case T::RoofSpec: r.spec = ChosenItem(55) + 8, r.subSpec = ChosenItem(56) + 12; break;
        default: r.spec = ChosenItem(58) + 1; break;
    }
    // Only required-area and gravity rectangles compare kinds when testing overlap; every other
    // layer passes 0.
    const bool kindTested = b.layer == RL_RequiredArea || b.layer == RL_Gravity;
    // The overlap check is skipped for a rectangle too small to store.
    const bool free = bigEnough && CheckRectOverlap(project, b.layer, storey, Guard(), seg, scale, kindTested ? r.kind : 0);
    EndDrag();
    if (!free) return;
    r.x1 = ScreenToPlanX(seg[0], scale), r.y1 = ScreenToPlanY(seg[1], scale);
    r.x2 = ScreenToPlanX(seg[2], scale), r.y2 = ScreenToPlanY(seg[3], scale);
    // Judged on the left edge alone, in plan coordinates, after the overlap check.
    if (r.x1 < kRectMinX || r.x1 > b.maxLeft) return;
    const LimitTexts limit = RectLimit(b);
    // Unlike segments, the full-list refusal comes after the size, overlap and position tests, so
    // a rejected drag gives no message.
    if (list.Count >= RectList::kCapacity) return ShowRefusal(state.MessageText, limit);
    if (StoreElement(project, list, r) == StoreResult::Stored && list.Count == RectList::kCapacity)
        ShowNotice(state.MessageText, limit, planStored);
}
