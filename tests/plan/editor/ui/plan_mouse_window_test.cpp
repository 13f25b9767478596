// Plan input by mouse on the window: presses, moves and releases on the plan
// canvas at both scales, list boxes and radio buttons read at the release,
// and the room-name picker.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "model/project_data.h"
#include "model/project_reset.h"
#include "plan/editor/ui/plan_window.h"
#include "plan/editor/ui/room_name_picker.h"
#include "plan/elements/plan_draw_common.h"
#include "platform/messages.h"
#include "../../../platform/ui/highlight_gestures.h"

namespace {

struct PlanMouseWindowTest : ::testing::Test {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    std::unique_ptr<PlanWindow> form;
    ScopedRecordingMessages messages;

    void SetUp() override {
        ResetProjectData(*project);
        project->StoreyCount = 2;
        form = std::make_unique<PlanWindow>(*project);
        form->show();
        form->Activated();
    }

    void ClickSheet(PlanSheet sheet) {
        QListWidget* list = form->sheetList;
        const QRect item = list->visualItemRect(list->item(SheetListPosition(sheet)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    }
    void ClickTool(PlanTool tool) { QTest::mouseClick(form->ToolButton(tool), Qt::LeftButton); }
    void ClickItem(int listBox, int item) {
        QListWidget* list = form->ToolList(listBox);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(item)).center());
    }
    void Drag(QPoint from, QPoint to) {
        QWidget* canvas = form->planCanvas;
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    }
};

TEST_F(PlanMouseWindowTest, WallsAtBothScalesWithTheKindChosenInTheList) {
    ClickSheet(PlanSheet::ColumnsAndWalls1F);
    ClickTool(PlanTool::Wall);
    // Row 1 of list 2 and row 2 of list 3 come back as 2 and 3 in the stored wall, one more than
    // each row clicked.
    ClickItem(2, 1);
    ClickItem(3, 2);
    // The end is 18 pixels lower than the start, yet the stored wall has y 342 at both ends: a
    // wall drawn along X keeps the y of its press.
    Drag({90, 342}, {396, 360});
    const SegmentList100& walls = project->WallLists[SD_1F_X];
    ASSERT_EQ(walls.Count, 1);
    // The list is read from index 1, so with Count 1 the only wall is walls[1].
    EXPECT_EQ(walls[1], (SegmentRecord{90, 342, 396, 342, 2, 3, 0}));
    EXPECT_FALSE(form->Editor().state.Dragging);

    // Two clicks enter a wall; between them the band follows the mouse.
    QTest::mouseClick(form->planCanvas, Qt::LeftButton, {}, {90, 630});
    // A press and release at one point store nothing yet; they open a two-click entry and leave
    // Dragging set.
    EXPECT_TRUE(form->Editor().state.Dragging);
    // A plain move with no button down, sent as an event so no button state is simulated; the band
    // runs from the first click to the pointer.
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 640), form->planCanvas->mapToGlobal(QPointF(300, 640)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->planCanvas, &move);
    EXPECT_EQ(form->Editor().state.RubberBand, (std::array<std::int32_t, 4>{90, 630, 300, 640}));
    QTest::mouseClick(form->planCanvas, Qt::LeftButton, {}, {396, 630});
    // The second click closes the entry and stores the wall with the same kinds as the dragged
    // one.
    EXPECT_EQ(walls.Count, 2);
    EXPECT_EQ(walls[2], (SegmentRecord{90, 630, 396, 630, 2, 3, 0}));

    QTest::mouseClick(form->zoom200Button, Qt::LeftButton);
    // The tool is clicked again after the zoom, and the third wall carries 1, 1 rather than 2, 3:
    // the rows picked earlier no longer apply to it.
    ClickTool(PlanTool::Wall);
    Drag({180, 1944}, {792, 1944});  // plan y (1944 - 72) / 2 + 36 = 972
    EXPECT_EQ(walls.Count, 3);
    // The x values map the same way as y: (180 − 72) / 2 + 36 = 90 and (792 − 72) / 2 + 36 = 396.
    EXPECT_EQ(walls[3], (SegmentRecord{90, 972, 396, 972, 1, 1, 0}));
    EXPECT_TRUE(messages.shown.empty());
}

// The wall-spec tool draws with the face its list highlights: after a gesture
// that would take the highlight off a plain list, S3 stays highlighted and the
// wall spec drawn is named S3L1 (the interior face the first item, L1).
TEST_F(PlanMouseWindowTest, AWallSpecIsNamedAfterTheHighlightedFace) {
    int x = 72;  // each gesture's wall on a grid line of its own
    // The list of faces is full to its foot: it has no empty part to click.
    for (const HighlightGesture* gesture : {&kCtrlClickOnTheHighlight, &kCtrlSpaceOnTheHighlight}) {
        SCOPED_TRACE(gesture->name);
        ClickSheet(PlanSheet::WallSpecs2F);
        ClickTool(PlanTool::ExteriorWallSpec);
        // kExteriorFaces is the ToolList number of the face list and kS3 the row of S3 in it.
        constexpr int kExteriorFaces = 6, kS3 = 1;
        QListWidget* faces = form->ToolList(kExteriorFaces);
        ClickItem(kExteriorFaces, kS3);
        gesture->make(*faces);
        // After the gesture the single selected item must still be the S3 row.
        EXPECT_EQ(faces->selectedItems(), QList<QListWidgetItem*>{faces->item(kS3)});
        const SegmentList50& specs = project->ExteriorWallSpecLists[SD_2F_Y];
        // before counts what earlier passes stored on the same list, so each pass checks for
        // exactly one more.
        const int before = specs.Count;
        // An upward drag on x; the new spec is the last element, read at specs[specs.Count].
        Drag({x, 1260}, {x, 1044});
        ASSERT_EQ(specs.Count, before + 1);
        const SegmentRecord& drawn = specs[specs.Count];
        EXPECT_EQ(drawn.x1, x);
        // The stored kind and grade are turned back into labels by the drawing code, so the test
        // checks the name as drawn rather than the raw numbers.
        EXPECT_EQ(plan_draw::ExteriorFaceLabel(drawn.kind) + plan_draw::FaceLabel(drawn.grade), "S3L1");
        x += 72;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PlanMouseWindowTest, ABraceTakesTheSurveyedDirectionFromTheRadioButton) {
    ClickSheet(PlanSheet::Framing1F);
    ClickTool(PlanTool::Brace);
    // The click at (5, 5) falls inside the button, so it is a real press on it.
    QTest::mouseClick(form->directionSurveyed, Qt::LeftButton, {}, {5, 5});
    ASSERT_TRUE(form->directionSurveyed->isChecked());
    // The drag runs right to left; the radio button is read at the release, so this brace gets
    // grade 2 and the one after the unsurveyed click gets grade 3.
    Drag({396, 342}, {90, 342});
    QTest::mouseClick(form->directionUnsurveyed, Qt::LeftButton, {}, {5, 5});
    Drag({396, 450}, {90, 450});
    const SegmentList50& braces = project->BraceLists[SD_1F_X];
    ASSERT_EQ(braces.Count, 2);
    EXPECT_EQ(braces[1].grade, 2);
    EXPECT_EQ(braces[2].grade, 3);
}

TEST_F(PlanMouseWindowTest, ColumnsRectanglesAndDeletesByMouse) {
    ClickSheet(PlanSheet::ColumnsAndWalls2F);
    ClickTool(PlanTool::Column);
    ClickItem(1, 2);
    // The column is stored at (198, 306), not at the pixel clicked, with kind 3 from row 2 of list
    // 1.
    QTest::mouseClick(form->planCanvas, Qt::LeftButton, {}, {200, 300});
    ASSERT_EQ(project->ColumnLists[ST_2F].Count, 1);
    EXPECT_EQ(project->ColumnLists[ST_2F][1], (ColumnRecord{198, 306, 3}));
    // A right click a few pixels off the column, at (195, 310), still deletes it.
    QTest::mouseClick(form->planCanvas, Qt::RightButton, {}, {195, 310});
    EXPECT_EQ(project->ColumnLists[ST_2F].Count, 0);

    ClickSheet(PlanSheet::GravityRects2F);
    // No tool is clicked: the sheet arms its own, and row 3 of list 52 comes back as the
    // rectangle's last field, 4.
    ClickItem(52, 3);
    // The drag runs up and to the right, and the rectangle keeps its corners in the order drawn.
    Drag({36, 342}, {396, 90});
    ASSERT_EQ(RectsOf(*project, RL_Gravity, ST_2F).Count, 1);
    EXPECT_EQ(RectsOf(*project, RL_Gravity, ST_2F)[1], (RectRecord{36, 342, 396, 90, 0, 0, 4}));
}

// A project replaced with 束石 pressed on 基礎伏図: no sheet is shown, no tool
// is down and no legend shows; clicks on the blank plan store no stone, none
// seen once 基礎伏図 is picked again.
TEST_F(PlanMouseWindowTest, AReplacedProjectLeavesNoToolDownAndStoresNothing) {
    ClickSheet(PlanSheet::Foundations);
    ClickTool(PlanTool::FootingStone);
    ASSERT_TRUE(form->ToolButton(PlanTool::FootingStone)->isChecked());
    // The replacement happens with the footing-stone button down, so the test sees whether the
    // window releases it.
    form->ProjectReplaced();
    // kToolButtonNumbers[i] names the failing button in the message.
    for (int i = 0; i < kToolCount; ++i) EXPECT_FALSE(form->ToolButton(ToolAt(i))->isChecked()) << kToolButtonNumbers[i];
    EXPECT_FALSE(form->Editor().legend);
    // Two clicks on the plan while no sheet is current.
    for (QPoint at : {QPoint(180, 1152), QPoint(288, 1152)}) QTest::mouseClick(form->planCanvas, Qt::LeftButton, {}, at);
    // Picking the sheet again would show any stone stored; the count still reads 0.
    ClickSheet(PlanSheet::Foundations);
    EXPECT_EQ(project->FootingStoneList.Count, 0);
}

// A drag the plan's visible part moved, changed size or was hidden under
// between the press and the release stores nothing: the release is no point
// of the sheet the designer drew on.
TEST_F(PlanMouseWindowTest, ADragThePlanMovedUnderStoresNothing) {
    ClickSheet(PlanSheet::ColumnsAndWalls2F);
    ClickTool(PlanTool::Wall);
    QScrollArea* box = form->planScroll;
    // place is kept so the scroll area can be put back after each interruption.
    const QRect place = box->geometry();
    // Each entry names an interruption for the trace and makes it between the move and the
    // release.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"moved", [&] { box->move(place.topLeft() + QPoint(0, 40)); }},
        {"resized", [&] { box->resize(place.size() - QSize(100, 100)); }},
        {"hidden and shown", [&] {
             form->hide();
             form->show();
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // The press and move stand for a drag in progress; the release lands where the
        // uninterrupted drag below ends.
        QTest::mousePress(form->planCanvas, Qt::LeftButton, {}, {90, 864});
        QTest::mouseMove(form->planCanvas, {288, 864});
        interrupt();
        QTest::mouseRelease(form->planCanvas, Qt::LeftButton, {}, {288, 864});
        // Every interrupted release clears Dragging, so the next pass starts with no drag open.
        EXPECT_FALSE(form->Editor().state.Dragging);
        // The original geometry is restored so the next interruption and the final drag start from
        // the same place.
        box->setGeometry(place);
    }
    EXPECT_EQ(project->WallLists[SD_2F_X].Count, 0);
    // Uninterrupted, the same drag stores its wall.
    Drag({90, 864}, {288, 864});
    ASSERT_EQ(project->WallLists[SD_2F_X].Count, 1);
    // Stored unchanged in plan pixels at 100 %, with kinds 1, 1.
    EXPECT_EQ(project->WallLists[SD_2F_X][1], (SegmentRecord{90, 864, 288, 864, 1, 1, 0}));
}

TEST(RoomNamePicker, ComponentsAndTexts) {
    RoomNamePicker picker;
    EXPECT_EQ(picker.windowTitle(), "室名入力");
    // The window flags leave out the close button.
    EXPECT_FALSE(picker.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(picker.titleLabel->text(), "室名入力BOX");
    EXPECT_EQ(picker.hintLabel->text(), "（下の▼を押すと室名のリストが現れます）");
    EXPECT_EQ(picker.nameBox->geometry(), QRect(48, 88, 233, 27));
    EXPECT_TRUE(picker.nameBox->isEditable());
    // The editable box starts with no text.
    EXPECT_EQ(picker.nameBox->currentText(), "");
    const char* names[] = {"居間", "台所", "ダイニング", "ＬＤＫ", "ＤＫ", "玄関", "和６", "和８", "和４５", "洗面",
                           "浴室", "便所", "洋６", "洋４５", "納戸", "階段", "ホール", "押入", "物入"};
    // The count is asserted first so the loop never reads past the last item.
    ASSERT_EQ(picker.nameBox->count(), 19);
    for (int i = 0; i < 19; ++i) EXPECT_EQ(picker.nameBox->itemText(i), QString::fromUtf8(names[i]));
    EXPECT_EQ(picker.okButton->text(), "OK");
    EXPECT_TRUE(picker.okButton->isDefault());
    EXPECT_EQ(picker.okButton->geometry(), QRect(48, 144, 113, 25));
    EXPECT_EQ(picker.cancelButton->text(), "キャンセル");
    EXPECT_EQ(picker.cancelButton->geometry(), QRect(168, 144, 113, 25));
}

// Runs `act` on the picker once it is shown modally.
void WhenShown(RoomNamePicker& picker, std::function<void()> act) {
    // singleShot with the picker as context waits for the event loop, which the following canvas
    // click runs by opening the picker modally; Qt drops the call if the picker is gone first, and
    // the visibility check skips act if the loop ran before the picker showed.
    QTimer::singleShot(0, &picker, [&picker, act] {
        if (picker.isVisible()) act();
    });
}

TEST_F(PlanMouseWindowTest, RoomNamesThroughThePicker) {
    RoomNamePicker picker;
    // Counts the picker's onChoose calls.
    int repaints = 0;
    picker.onChoose = [&] { ++repaints; };
    // The editor's room-name source is routed to this picker, so the test drives the dialog the
    // editor would open.
    form->Editor().pickRoomName = [&] { return picker.Pick(); };
    ClickSheet(PlanSheet::ColumnsAndWalls1F);
    ClickTool(PlanTool::RoomName);

    WhenShown(picker, [&] {
        // setCurrentIndex emits no activated signal, so the test emits it as a user's pick would;
        // Return then confirms.
        picker.nameBox->setCurrentIndex(3);
        emit picker.nameBox->activated(3);
        QTest::keyClick(picker.nameBox, Qt::Key_Return);
    });
    QTest::mouseClick(form->planCanvas, Qt::LeftButton, {}, {200, 300});
    ASSERT_EQ(project->RoomNameLists[ST_1F].Count, 1);
    // The name goes to the same point a column clicked at (200, 300) took, stored as text; ＬＤＫ is
    // item 3 of the list.
    EXPECT_EQ(project->RoomNameLists[ST_1F][1], (RoomNameRecord{"198", "306", "ＬＤＫ"}));
    // onChoose ran once, for the single choice.
    EXPECT_EQ(repaints, 1);

    // Escape stores nothing and keeps the text typed.
    WhenShown(picker, [&] {
        picker.nameBox->setEditText("書斎");
        QTest::keyClick(picker.nameBox, Qt::Key_Escape);
    });
    QTest::mouseClick(form->planCanvas, Qt::LeftButton, {}, {400, 300});
    EXPECT_EQ(project->RoomNameLists[ST_1F].Count, 1);
    // The picker is one object reused, so after Escape its box still holds the typed text.
    EXPECT_EQ(picker.nameBox->currentText(), "書斎");

    // The typed text comes again and OK stores it.
    WhenShown(picker, [&] { QTest::mouseClick(picker.okButton, Qt::LeftButton); });
    QTest::mouseClick(form->planCanvas, Qt::LeftButton, {}, {400, 300});
    ASSERT_EQ(project->RoomNameLists[ST_1F].Count, 2);
    EXPECT_EQ(project->RoomNameLists[ST_1F][2].name, "書斎");
    EXPECT_TRUE(messages.shown.empty());
}

// Draws an element of every kind on every sheet of both storeys through the
// canvas, the second storey at 200 %, and keeps pictures of the sheets where
// ZM_SCREENSHOT_DIR asks for them.
TEST_F(PlanMouseWindowTest, EverySheetDrawnByMouse) {
    // Room names come back as 居間 without a dialog, so the loop's room-name steps need no picker.
    form->Editor().pickRoomName = [] { return std::optional<std::string>("居間"); };
    using S = PlanSheet;
    // One mouse action on one sheet.
    struct Step {
        PlanSheet sheet;
        PlanTool tool;  // None: the tool the sheet arms
        int x1, y1, x2, y2;  // plan pixels; a click when both ends agree
    };
    const std::vector<Step> steps = {
        {S::ColumnsAndWalls1F, PlanTool::Column, 72, 1260, 72, 1260},   {S::ColumnsAndWalls1F, PlanTool::Column, 288, 1260, 288, 1260},
        {S::ColumnsAndWalls1F, PlanTool::Wall, 72, 1260, 288, 1260},    {S::ColumnsAndWalls1F, PlanTool::Wall, 72, 1260, 72, 1044},
        {S::ColumnsAndWalls1F, PlanTool::Opening, 72, 1044, 288, 1044}, {S::ColumnsAndWalls1F, PlanTool::RoomName, 144, 1152, 144, 1152},
        {S::WallSpecs1F, PlanTool::ExteriorWallSpec, 72, 1260, 288, 1260}, {S::WallSpecs1F, PlanTool::PartitionWallSpec, 72, 1152, 288, 1152},
        {S::Framing1F, PlanTool::Brace, 72, 1260, 72, 1044},    {S::Framing1F, PlanTool::ClayWall, 72, 1152, 288, 1152},
        {S::Dampers1F, PlanTool::None, 288, 1260, 288, 1044},   {S::Foundations, PlanTool::None, 72, 1260, 288, 1260},
        {S::Foundations, PlanTool::FootingStone, 180, 1152, 180, 1152},
        {S::RequiredAreas1F, PlanTool::None, 72, 1260, 288, 1044},    {S::GravityRects1F, PlanTool::None, 72, 1260, 288, 1044},
        {S::FloorSpecs1F, PlanTool::None, 72, 1260, 288, 1044},    {S::Loads1F, PlanTool::None, 72, 1260, 288, 1044},
        {S::GableWalls1F, PlanTool::None, 72, 1260, 288, 1260},
        {S::ColumnsAndWalls2F, PlanTool::Column, 72, 1260, 72, 1260},  {S::ColumnsAndWalls2F, PlanTool::Wall, 72, 1260, 288, 1260},
        {S::ColumnsAndWalls2F, PlanTool::RoomName, 144, 1152, 144, 1152}, {S::WallSpecs2F, PlanTool::ExteriorWallSpec, 72, 1260, 72, 1044},
        {S::Framing2F, PlanTool::Brace, 72, 1260, 288, 1260},  {S::Dampers2F, PlanTool::None, 288, 1260, 288, 1044},
        {S::RequiredAreas2F, PlanTool::None, 72, 1260, 288, 1044},   {S::GravityRects2F, PlanTool::None, 72, 1260, 288, 1044},
        {S::FloorSpecs2F, PlanTool::None, 72, 1260, 288, 1044},   {S::Loads2F, PlanTool::None, 72, 1260, 288, 1044},
        {S::GableWalls2F, PlanTool::None, 72, 1260, 288, 1260},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(int(step.sheet));
        // Second-storey sheets are drawn at 200 %, first-storey ones at 100 %.
        const int scale = StoreyOfSheet(step.sheet) == ST_2F ? 2 : 1;
        // The zoom is clicked only when the scale differs, since a click on the button already
        // down runs the zoom again.
        if (scale != form->Editor().state.PlanScale / 100)
            QTest::mouseClick(scale == 1 ? form->zoom100Button : form->zoom200Button, Qt::LeftButton);
        // The sheet and tool are clicked only when not already current: a click on the selected
        // sheet returns its tools to the sheet's and would undo the previous step's tool.
        if (form->Editor().state.CurrentSheet != step.sheet) ClickSheet(step.sheet);
        if (step.tool != PlanTool::None && !form->ToolButton(step.tool)->isChecked()) ClickTool(step.tool);
        // Plan pixels times the scale give canvas pixels; at 200 %, 72 becomes 144 and maps back
        // through (144 − 72) / 2 + 36 = 72.
        const QPoint from(step.x1 * scale, step.y1 * scale), to(step.x2 * scale, step.y2 * scale);
        if (from == to) QTest::mouseClick(form->planCanvas, Qt::LeftButton, {}, from);
        else Drag(from, to);
        // Each step closes its drag, so the next step starts with none open.
        EXPECT_FALSE(form->Editor().state.Dragging);
    }
    const Project& p = *project;
    // Two columns on the first storey and one on the second.
    EXPECT_EQ(p.ColumnLists[ST_1F].Count + p.ColumnLists[ST_2F].Count, 3);
    // The first-storey walls along X and along Y, and the second-storey wall along X.
    EXPECT_EQ(p.WallLists[SD_1F_X].Count + p.WallLists[SD_1F_Y].Count + p.WallLists[SD_2F_X].Count, 3);
    EXPECT_EQ(p.RoomNameLists[ST_1F].Count + p.RoomNameLists[ST_2F].Count, 2);
    // Each other segment kind, drawn once, lands in the list of its storey and direction: a
    // horizontal drag in X, a vertical one in Y.
    for (const SegmentList50* list : {&p.ExteriorWallSpecLists[SD_1F_X], &p.PartitionWallSpecLists[SD_1F_X],
                                      &p.BraceLists[SD_1F_Y], &p.ClayWallLists[SD_1F_X], &p.DamperLists[SD_1F_Y],
                                      &p.FoundationLists[SD_1F_X], &p.GableWallLists[SD_1F_X],
                                      &p.ExteriorWallSpecLists[SD_2F_Y], &p.BraceLists[SD_2F_X],
                                      &p.DamperLists[SD_2F_Y], &p.GableWallLists[SD_2F_X]})
        EXPECT_EQ(list->Count, 1);
    EXPECT_EQ(p.FootingStoneList.Count, 1);
    // Each of the four rectangle layers holds one rectangle on each storey.
    for (StoreyNo storey : {ST_1F, ST_2F})
        for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec, RL_Load})
            EXPECT_EQ(RectsOf(p, layer, storey).Count, 1) << storey << " " << layer;
    EXPECT_TRUE(messages.shown.empty());

    if (const char* dir = std::getenv("ZM_SCREENSHOT_DIR")) {
        // The drawn corner of every sheet at 100 %, side by side.
        QTest::mouseClick(form->zoom100Button, Qt::LeftButton);
        // A 5 × 4 grid of 300-pixel tiles, room for up to twenty sheets.
        QImage sheets(5 * 300, 4 * 300, QImage::Format_RGB32);
        sheets.fill(Qt::white);
        QPainter painter(&sheets);
        for (PlanSheet sheet : SheetsOf(kTwoStoreyHouse)) {
            ClickSheet(sheet);
            // Events are processed so the canvas has painted the new sheet before it is grabbed.
            QApplication::processEvents();
            // The 300-pixel square from (30, 1000) holds the plan points the steps used, y 1044 to
            // 1260 at 100 %.
            const QImage corner = form->planCanvas->grab().toImage().copy(30, 1000, 300, 300);
            const int i = SheetListPosition(sheet);
            // Position i goes to tile column i % 5 and row i / 5: position 7 lands at (600, 300).
            painter.drawImage((i % 5) * 300, (i / 5) * 300, corner);
        }
        sheets.save(QString("%1/drawn_sheets.png").arg(dir));
    }
}

}  // namespace
