#pragma once
// A fixture project after the score chain, run as the calculation runs it
// (no snow, score, without damping devices).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_reset.h"
#include "app/run_steps.h"
#include "app/input_check_controller.h"
#include "plan/elements/element_delete.h"
#include "plan/elements/element_store.h"

// Runs the score chain (or the N values) on the project as it stands, as
// 計算開始 does after an input check.
inline void Calculate(Project& p, Choice result = Choice::Score) {
    ProgramSteps steps;
    ResultWindows noWindows;
    std::unique_ptr<InputCheckController> check;
    check = std::make_unique<InputCheckController>(p, steps, noWindows, [&check] { check->Close(); });
    StartInputCheck(p);
    check->Open();
    EXPECT_TRUE(check->Choose(Choice::NoSnow) && check->Choose(result));
    if (result == Choice::Score) EXPECT_TRUE(check->Choose(Choice::Undamped));
    check->Calculate();
}

inline std::unique_ptr<Project> Calculated(const char* fixture, Choice result = Choice::Score) {
    auto p = std::make_unique<Project>();
    ResetProjectData(*p);
    ResetGeneralItemsForm(*p);
    EXPECT_EQ(OpenProject(*p, std::string(ZM_TEST_DATA_DIR) + "/" + fixture, ResetGeneralItemsForm), "");
    EXPECT_TRUE(StoreGeneralItems(*p));
    Calculate(*p, result);
    return p;
}

// The designer's changes to the plan after a run, made as the plan editor
// makes them: the first storey's wall on axis X0 between Y0 and Y3 deleted
// with a right click, and the first rectangle of a first-storey layer
// deleted and drawn again with another kind (on the floor sheet, another
// floor specification).
inline void DeleteWallOnX0(Project& p) {
    const EditorGuard walls{PlanSheet::ColumnsAndWalls1F, false, PlanTool::Wall};
    EXPECT_TRUE(DeleteSegmentsAt(p, SegmentKind::Wall, ST_1F, walls, 72, 1206));
}

inline void RedrawFirstRect(Project& p, RectLayer layer) {
    const EditorGuard guards[] = {{PlanSheet::RequiredAreas1F, false, PlanTool::RequiredArea1F},
                                  {PlanSheet::GravityRects1F, false, PlanTool::Gravity},
                                  {PlanSheet::FloorSpecs1F, false, PlanTool::FloorSpec}};
    RectList& rects = RectsOf(p, layer, ST_1F);
    ASSERT_GE(rects.Count, 1);
    const RectRecord r = rects[1];
    const int count = rects.Count;
    DeleteRectsAt(p, layer, ST_1F, guards[layer], (r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
    ASSERT_EQ(rects.Count, count - 1);
    RectRecord again = r;
    if (layer == RL_FloorSpec) again.spec = r.spec == 1 ? 2 : 1;
    else again.kind = r.kind == 1 ? 2 : 1;
    EXPECT_EQ(StoreElement(p, rects, again), StoreResult::Stored);
}
