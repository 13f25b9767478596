// A whole two-storey plan entered by mouse: every element of a complete
// project drawn again through the plan editor (the first storey at 100 %, the
// second at 200 %), saved, reopened and checked.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "plan/editor/plan_editor.h"
#include "platform/messages.h"
#include "../../probe/check_memo.h"

namespace {

namespace fs = std::filesystem;
using T = PlanTool;
using S = PlanSheet;

// Builds a project from defaults and then loads the file over it; the open call returns an empty
// string on success. A failure is recorded, but the project is still returned, so the later checks
// run and report too.
std::unique_ptr<Project> Opened(const std::string& path) {
    auto p = std::make_unique<Project>();
    ResetProjectData(*p);
    ResetGeneralItemsForm(*p);
    EXPECT_EQ(OpenProjectFile(*p, path, ResetGeneralItemsForm), "");
    return p;
}

// Draws the project's plan into `to` (whose plan is empty) by mouse.
class PlanDrawer {
public:
    PlanDrawer(const Project& from, Project& to) : from_(from), to_(to) {
        // The room-name tool asks pickRoomName for its text. This returns name_, which RoomNames
        // sets before each click.
        editor_.pickRoomName = [this] { return name_; };
    }

    // Draws storey by storey, at that storey's scale: columns first, then segments, then room
    // names. Foundations and footing stones follow for the first storey only, and every rectangle
    // comes last. The two numbers passed to Segments are the list boxes for kind and grade; 0
    // means no grade list.
    void DrawAll() {
        for (StoreyNo storey : {ST_1F, ST_2F}) {
            const bool first = storey == ST_1F;
            const PlanSheet walls = first ? S::ColumnsAndWalls1F : S::ColumnsAndWalls2F;
            const PlanSheet specs = first ? S::WallSpecs1F : S::WallSpecs2F;
            const PlanSheet framing = first ? S::Framing1F : S::Framing2F;
            Columns(storey, walls);
            Segments(SegmentKind::Wall, storey, walls, T::Wall, 2, 3);
            Segments(SegmentKind::Opening, storey, walls, T::Opening, 4, 5);
            Segments(SegmentKind::ExteriorWallSpec, storey, specs, T::ExteriorWallSpec, 6, 7);
            Segments(SegmentKind::PartitionWallSpec, storey, specs, T::PartitionWallSpec, 8, 9);
            Segments(SegmentKind::Brace, storey, framing, T::Brace, 10, 0);
            Segments(SegmentKind::ClayWall, storey, framing, T::ClayWall, 11, 0);
            Segments(SegmentKind::Damper, storey, first ? S::Dampers1F : S::Dampers2F, T::Damper, 14, 0);
            Segments(SegmentKind::GableWall, storey, first ? S::GableWalls1F : S::GableWalls2F,
                     first ? T::GableWall1F : T::GableWall2F, 59, 0);
            RoomNames(storey, walls);
        }
        Segments(SegmentKind::Foundation, ST_1F, S::Foundations, T::Foundation, 12, 0);
        Arm(S::Foundations, T::FootingStone, ST_1F);
        const FootingStoneListType& stones = from_.FootingStoneList;
        for (int i = 1; i <= stones.Count; ++i) Click(PlanMouseButton::Left, stones[i].x1, stones[i].y1);
        Rects(RL_RequiredArea, ST_1F, S::RequiredAreas1F), Rects(RL_Gravity, ST_1F, S::GravityRects1F),
            Rects(RL_FloorSpec, ST_1F, S::FloorSpecs1F), Rects(RL_Load, ST_1F, S::Loads1F);
        Rects(RL_RequiredArea, ST_2F, S::RequiredAreas2F), Rects(RL_Gravity, ST_2F, S::GravityRects2F),
            Rects(RL_FloorSpec, ST_2F, S::FloorSpecs2F), Rects(RL_Load, ST_2F, S::Loads2F);
    }

private:
    // Readies the editor for one element. It sets the sheet, the storey's scale (100 for the
    // first, 200 for the second), no drag in progress and a fresh click state for the tool, so
    // nothing from the previous element carries over.
    void Arm(PlanSheet sheet, PlanTool tool, StoreyNo storey) {
        editor_.state.CurrentSheet = sheet;
        editor_.state.PlanScale = storey == ST_1F ? 100 : 200;
        editor_.state.Dragging = false;
        editor_.tools = ToolClickState(tool);
    }
    // Selects an item in a list box by the box's number. Items count from 0 while the fixture's
    // codes count from 1, hence the minus one at most callers.
    void Choose(int listBox, int item) { editor_.tools.itemIndex[ListBoxIndex(listBox)] = item; }
    // Plan to canvas pixels: the same at 100 %, doubled at 200 %.
    int S(int v) const { return editor_.state.PlanScale == 200 ? 2 * v : v; }
    // A single press at the scaled point. Columns, room names and footing stones are entered this
    // way.
    void Click(PlanMouseButton button, int x, int y) { editor_.MouseDown(to_, button, S(x), S(y)); }
    // A drag is a press, one move with the button held, and a release at the end point, all in
    // canvas pixels.
    void Drag(int x1, int y1, int x2, int y2) {
        editor_.MouseDown(to_, PlanMouseButton::Left, S(x1), S(y1));
        editor_.MouseMove(S(x2), S(y2), true);
        editor_.MouseUp(to_, PlanMouseButton::Left, S(x2), S(y2));
    }

    void Columns(StoreyNo storey, PlanSheet sheet) {
        Arm(sheet, T::Column, storey);
        const ColumnList& list = from_.ColumnLists[storey];
        for (int i = 1; i <= list.Count; ++i) {
            Choose(1, list[i].jointType - 1);
            Click(PlanMouseButton::Left, list[i].x, list[i].y);
        }
    }

    void RoomNames(StoreyNo storey, PlanSheet sheet) {
        Arm(sheet, T::RoomName, storey);
        const RoomNameList& list = from_.RoomNameLists[storey];
        for (int i = 1; i <= list.Count; ++i) {
            name_ = list[i].name;
            // Room positions are stored as strings and parsed here; std::stoi throws on a
            // non-numeric one.
            Click(PlanMouseButton::Left, std::stoi(list[i].x), std::stoi(list[i].y));
        }
    }

    // Re-enters each record of the X list and then the Y list. Arm runs before every record, so
    // the editor's state restarts for each drag.
    void Segments(SegmentKind kind, StoreyNo storey, PlanSheet sheet, PlanTool tool, int kindList, int gradeList) {
        WithSegmentLists(from_, kind, storey, [&](const auto& xList, const auto& yList) {
            for (const auto* list : {&xList, &yList}) {
                for (int i = 1; i <= list->Count; ++i) {
                    const SegmentRecord& r = (*list)[i];
                    Arm(sheet, tool, storey);
                    const int k = r.kind;
                    // Foundation codes map to list items unevenly: kind 1 to item 0, kind 2 to
                    // item 1, and any other kind to item 5. All other element kinds use kind - 1.
                    Choose(kindList, kind == SegmentKind::Foundation ? (k == 1 ? 0 : k == 2 ? 1 : 5) : k - 1);
                    if (gradeList) Choose(gradeList, r.grade - 1);
                    // radio1 is set only for braces whose grade is not 3, and it is cleared for
                    // every other record.
                    editor_.radio1 = kind == SegmentKind::Brace && r.grade != 3;
                    // A directed element is drawn from its first end when its grade is 1.
                    const bool directed = kind == SegmentKind::Brace || kind == SegmentKind::GableWall;
                    // A brace or gable wall of grade 2 is dragged from its second end to its
                    // first. For example, a record from 72,36 to 144,36 is dragged from 144,36
                    // back to 72,36. Every other record is dragged from its first end to its
                    // second.
                    if (directed && r.grade == 2) Drag(r.x2, r.y2, r.x1, r.y1);
                    else Drag(r.x1, r.y1, r.x2, r.y2);
                }
            }
        });
    }

    void Rects(RectLayer layer, StoreyNo storey, PlanSheet sheet) {
        const RectList& list = RectsOf(from_, layer, storey);
        for (int i = 1; i <= list.Count; ++i) {
            const RectRecord& r = list[i];
            switch (layer) {
                case RL_RequiredArea:
                    Arm(sheet, storey == ST_1F ? T::RequiredArea1F : T::RequiredArea2F, storey);
                    if (storey == ST_1F) Choose(51, r.kind - 1);
                    break;
                case RL_Gravity: Arm(sheet, T::Gravity, storey), Choose(52, r.kind - 1); break;
                case RL_FloorSpec:
                    // Specs up to 7 are floors and use item spec - 1. Higher specs are roofs, so
                    // spec 8 gives roof item 0. Sub-specs start at 12, so 12 gives item 0.
                    if (r.spec <= 7) Arm(sheet, T::FloorSpec, storey), Choose(53, r.spec - 1), Choose(54, r.subSpec - 12);
                    else Arm(sheet, T::RoofSpec, storey), Choose(55, r.spec - 8), Choose(56, r.subSpec - 12);
                    break;
                case RL_Load:
                    Arm(sheet, storey == ST_1F ? T::Load1F : T::Load2F, storey), Choose(58, r.spec - 1);
                    break;
            }
            Drag(r.x1, r.y1, r.x2, r.y2);
        }
    }

    const Project& from_;
    // Target that the editor writes every drawn element into; from_ is only read.
    Project& to_;
    PlanEditor editor_;
    std::string name_;
};

// The element lists as the plan shows them: records 1..count, without the
// marks of emptied slots and the column fields the editor does not write.
std::vector<std::string> PlanOf(const Project& p) {
    // Flattens every plan list of p into one line per record, in a fixed order. Two projects then
    // compare as equal vectors, and a mismatch shows the line that differs.
    std::vector<std::string> out;
    auto seg = [&](const std::string& name, const auto& list) {
        for (int i = 1; i <= list.Count; ++i) {
            const SegmentRecord& r = list[i];
            out.push_back(name + " " + std::to_string(r.x1) + "," + std::to_string(r.y1) + " " + std::to_string(r.x2) +
                          "," + std::to_string(r.y2) + " " + std::to_string(r.kind) + "/" + std::to_string(r.grade));
        }
    };
    const char* kinds[] = {"wall", "opening", "exterior", "partition", "brace", "clay", "damper", "foundation", "gable"};
    for (StoreyNo storey : {ST_1F, ST_2F}) {
        // k runs over the nine kinds, so the names in kinds must follow the order of SegmentKind's
        // values.
        for (int k = 0; k < 9; ++k) {
            const auto kind = SegmentKind(k);
            // Foundations are kept for the first storey only, which matches the lists ClearPlan
            // empties.
            if (kind == SegmentKind::Foundation && storey == ST_2F) continue;
            WithSegmentLists(p, kind, storey, [&](const auto& x, const auto& y) {
                const std::string name = std::string(kinds[k]) + (storey == ST_1F ? "1F" : "2F");
                seg(name + "X", x), seg(name + "Y", y);
            });
        }
        const ColumnList& c = p.ColumnLists[storey];
        for (int i = 1; i <= c.Count; ++i)
            out.push_back("column " + std::to_string(c[i].x) + "," + std::to_string(c[i].y) + " " +
                          std::to_string(c[i].jointType));
        const RoomNameList& n = p.RoomNameLists[storey];
        for (int i = 1; i <= n.Count; ++i) out.push_back("room " + n[i].x + "," + n[i].y + " " + n[i].name);
        for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec, RL_Load}) {
            const RectList& r = RectsOf(p, layer, storey);
            for (int i = 1; i <= r.Count; ++i)
                out.push_back("rect" + std::to_string(int(layer)) + " " + std::to_string(r[i].x1) + "," +
                              std::to_string(r[i].y1) + " " + std::to_string(r[i].x2) + "," + std::to_string(r[i].y2) +
                              " " + std::to_string(r[i].spec) + "/" + std::to_string(r[i].subSpec) + "/" +
                              std::to_string(r[i].kind));
        }
    }
    // Footing stones use the segment format, though only their first point is clicked when
    // drawing.
    seg("stone", p.FootingStoneList);
    return out;
}

// Empties every list the plan editor writes, for both storeys. A copied project then keeps the
// rest of its data and holds only what is drawn into it.
void ClearPlan(Project& p) {
    for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y}) {
        p.WallLists[sd] = {}, p.OpeningLists[sd] = {}, p.ExteriorWallSpecLists[sd] = {};
        p.PartitionWallSpecLists[sd] = {}, p.BraceLists[sd] = {}, p.ClayWallLists[sd] = {};
        p.DamperLists[sd] = {}, p.GableWallLists[sd] = {};
    }
    p.FoundationLists[SD_1F_X] = {}, p.FoundationLists[SD_1F_Y] = {};
    p.FootingStoneList = {};
    for (StoreyNo s : {ST_1F, ST_2F}) {
        p.ColumnLists[s] = {}, p.RoomNameLists[s] = {};
        for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec, RL_Load}) RectsOf(p, layer, s) = {};
    }
}

TEST(PlanMouseDrawing, ATwoStoreyPlanDrawnByMouseSavesReopensAndChecksClean) {
    const auto source = Opened(std::string(ZM_TEST_DATA_DIR) + "/score_two_storey.zm2");
    ASSERT_EQ(source->StoreyCount, 2);
    // Starts from a copy of the source, so everything but the plan already matches; drawing then
    // refills the plan.
    auto drawn = std::make_unique<Project>(*source);
    ClearPlan(*drawn);
    {
        // Records the texts of the messages shown while drawing, for the check below.
        ScopedRecordingMessages messages;
        PlanDrawer(*source, *drawn).DrawAll();
        // The load rectangle drawn inside another is refused, once per case it meets.
        EXPECT_EQ(messages.Texts(), std::vector<std::string>(2, "入力が重複しています！"));
    }
    // The fixture was written by hand. What the editor enters differs in this:
    // an unset face or tip code becomes the first item, a crossed brace has no
    // direction, and a load rectangle may not overlap another.
    auto expected = std::make_unique<Project>(*source);
    for (StoreyNo storey : {ST_1F, ST_2F}) {
        for (SegmentKind kind : {SegmentKind::ExteriorWallSpec, SegmentKind::PartitionWallSpec,
                                 SegmentKind::GableWall, SegmentKind::Brace}) {
            WithSegmentLists(*expected, kind, storey, [&](auto& x, auto& y) {
                for (auto* list : {&x, &y})
                    for (int i = 1; i <= list->Count; ++i) {
                        SegmentRecord& r = (*list)[i];
                        // Every grade 0 becomes 1. A brace of even kind is expected with grade 3,
                        // so kind 2 with grade 1 becomes 3.
                        if (r.grade == 0) r.grade = 1;
                        if (kind == SegmentKind::Brace && r.kind % 2 == 0) r.grade = 3;
                    }
            });
        }
    }
    RectList& loads = RectsOf(*expected, RL_Load, ST_1F);
    // Guards that the third first-storey load is the rectangle the editor refuses. Dropping it by
    // clearing the slot and lowering Count works only because it is the last record.
    ASSERT_EQ(loads[3], (RectRecord{72, 1260, 144, 1188, 4, 0, 0}));
    loads[3] = {};
    loads.Count = 2;
    const std::vector<std::string> plan = PlanOf(*expected);
    EXPECT_EQ(PlanOf(*drawn), plan);

    // The directory and the file saved in it are removed when dir goes out of scope.
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("drawn.zm2").toStdString();
    ASSERT_EQ(SaveProjectFile(*drawn, path), "");
    // ZM_DRAWN_PLAN names a place to keep the file, to run the probe on.
    if (const char* keep = std::getenv("ZM_DRAWN_PLAN")) fs::copy_file(path, keep, fs::copy_options::overwrite_existing);
    // Each reopened copy must give back the drawn plan and pass the input check with a single
    // clean verdict, once without damping and once with it.
    for (bool damping : {false, true}) {
        const auto reopened = Opened(path);
        EXPECT_EQ(PlanOf(*reopened), plan);
        EXPECT_EQ(InputCheckMemo(*reopened, damping), std::vector<std::string>{kCleanVerdict}) << damping;
    }
}

}  // namespace
