// Whatever the plan editor stores by mouse, at 100 % and at 200 %, a save
// writes and an open takes back without a word: every value on the entry
// lattice, every segment along one axis, every brace kind with a direction
// it may have, and no two rectangles of a layer over each other where the
// editor refuses to draw them so.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../elements/plan_rules_support.h"
#include "inputcheck/plan_geometry_check.h"
#include "model/general_items_model.h"
#include "model/project_file.h"
#include "plan/editor/plan_editor.h"
#include "plan/editor/plan_tools.h"
#include "platform/messages.h"

namespace {

namespace fs = std::filesystem;
using T = PlanTool;

// The items of each tool list box, by its layout number.
const std::pair<int, int> kListItems[] = {{1, 3},  {2, 2},  {3, 3},  {4, 6},   {5, 4},  {6, 18}, {7, 22}, {8, 22},
                                          {9, 22}, {10, 6}, {11, 4}, {12, 6},  {14, 6}, {51, 2}, {52, 7}, {53, 7},
                                          {54, 10}, {55, 4}, {56, 10}, {57, 1}, {58, 10}, {59, 4}};

// A fixed run of pseudo-random numbers, so that a failure repeats.
class Numbers {
public:
    int Below(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return int((state_ >> 8) % unsigned(n));
    }

private:
    std::uint32_t state_ = 20121u;
};

bool IsGableTool(PlanTool tool) { return tool == T::GableWall1F || tool == T::GableWall2F; }

// Presses, drags and releases of every tool all over the plan, with every
// item of its list boxes and both survey buttons.
void DrawAllOver(Project& p, int scale, Numbers& n) {
    const int k = scale / 100;
    // Every tool each sheet offers; room names go through their picker and
    // are only drawn.
    std::vector<std::pair<PlanSheet, PlanTool>> tools;
    for (PlanSheet sheet : SheetsOf(kTwoStoreyHouse))
        for (int i = 0; i < kToolCount; ++i)
            if (SheetToolState(sheet, kTwoStoreyHouse).enabled[i] && ToolAt(i) != T::RoomName)
                tools.push_back({sheet, ToolAt(i)});
    for (int round = 0; round < 60; ++round)
        for (const auto& [sheet, tool] : tools) {
            PlanEditor e;
            e.state.CurrentSheet = sheet;
            e.state.PlanScale = scale;
            e.tools = ToolClickState(tool);
            for (const auto& [number, items] : kListItems) e.tools.itemIndex[ListBoxIndex(number)] = n.Below(items);
            e.radio1 = n.Below(2) == 1;
            e.radio2 = !e.radio1;
            // A gable wall begun on the margin row is left out at open, with
            // its message: it is pressed on the plan's axes here.
            const int x = IsGableTool(tool) ? (kPlanMinX + n.Below(kPlanMaxX - kPlanMinX)) * k
                                              : n.Below(kCanvasWidth * k);
            const int y = IsGableTool(tool) ? (kPlanMinY + n.Below(kPlanMaxY - kPlanMinY)) * k
                                              : n.Below(kCanvasHeight * k);
            // Mostly along one axis with a little off it, sometimes anywhere.
            const int along = n.Below(360 * k), off = n.Below(20 * k) - 10 * k;
            int x2 = x + off, y2 = y + off;
            switch (n.Below(5)) {
                case 0: x2 = x + along; break;
                case 1: x2 = x - along; break;
                case 2: y2 = y + along; break;
                case 3: y2 = y - along; break;
                default: x2 = x + along - 180 * k, y2 = y + n.Below(360 * k) - 180 * k;
            }
            e.MouseDown(p, PlanMouseButton::Left, x, y);
            e.MouseMove(x2, y2, true);
            e.MouseUp(p, PlanMouseButton::Left, x2, y2);
        }
}

TEST(PlanMouseFile, WhatTheEditorStoresOpensSilentlyAtBothScales) {
    Numbers n;
    for (int scale : {100, 200}) {
        SCOPED_TRACE(scale);
        ScopedRecordingMessages messages;  // the editor's overlap and limit messages
        auto p = EmptyPlanProject();
        ResetGeneralItemsForm(*p);
        p->StoreyCount = kTwoStoreyHouse;
        DrawAllOver(*p, scale, n);
        // Every kind of list holds elements.
        for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y}) {
            for (const SegmentList50* list : {&p->BraceLists[sd], &p->ClayWallLists[sd], &p->DamperLists[sd],
                                              &p->GableWallLists[sd], &p->PartitionWallSpecLists[sd],
                                              &p->ExteriorWallSpecLists[sd]})
                EXPECT_GT(list->Count, 0) << sd;
            EXPECT_GT(p->WallLists[sd].Count, 0) << sd;
            EXPECT_GT(p->OpeningLists[sd].Count, 0) << sd;
        }
        EXPECT_GT(p->FoundationLists[SD_1F_X].Count, 0);
        EXPECT_GT(p->FoundationLists[SD_1F_Y].Count, 0);
        EXPECT_GT(p->ColumnLists[ST_1F].Count, 0);
        EXPECT_GT(p->ColumnLists[ST_2F].Count, 0);
        EXPECT_GT(p->FootingStoneList.Count, 0);
        for (StoreyNo st : {ST_1F, ST_2F})
            for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec, RL_Load})
                EXPECT_GT(RectsOf(*p, layer, st).Count, 0) << st << " " << layer;

        const fs::path path =
            fs::temp_directory_path() / ("zm_drawn_" + std::to_string(::getpid()) + "_" + std::to_string(scale) + ".zm2");
        ASSERT_EQ(SaveProjectFile(*p, path.string()), "");
        auto reopened = EmptyPlanProject();
        ResetGeneralItemsForm(*reopened);
        EXPECT_EQ(OpenProjectFile(*reopened, path.string(), ResetGeneralItemsForm), "");
        EXPECT_TRUE(reopened->LeftOutAtOpen.empty());
        fs::remove(path);
        EXPECT_TRUE(reopened->WallLists == p->WallLists && reopened->OpeningLists == p->OpeningLists &&
                    reopened->BraceLists == p->BraceLists && reopened->GableWallLists == p->GableWallLists &&
                    reopened->ColumnLists == p->ColumnLists);
        for (StoreyNo st : {ST_1F, ST_2F})
            for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec, RL_Load})
                EXPECT_TRUE(RectsOf(*reopened, layer, st) == RectsOf(*p, layer, st)) << st << " " << layer;

        // No rectangle the check would name.
        for (const std::string& line : PlanGeometryFaults(*p))
            EXPECT_EQ(line.find("矩形"), std::string::npos) << line;
    }
}

}  // namespace
