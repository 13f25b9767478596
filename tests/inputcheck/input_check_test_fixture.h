#pragma once
// A project that the completeness check passes: a reinforcement plan with
// every general item, part weight and height (both states) entered, walls and
// rectangles in every list it counts.
#include <memory>
#include <string>
#include <vector>

#include "../model/general_items_fixture.h"
#include "model/project_data.h"
#include "platform/numbers.h"

inline std::unique_ptr<Project> CompleteProject(int storeys) {
    auto p = NewGeneralItemsProject();
    GeneralItemsModel& m = p->ItemControls;
    p->StoreyCount = storeys;
    p->InputCheckRequested = true;
    p->GeneralItemTexts[0] = "1";
    p->ReinforcementPlan = true;  // as the planning count's window sets it
    p->GeneralItemTexts[1] = "計画A";
    m.SetCheckBoxState(37, true);
    // 階数 (row 1 2階建, row 2 平屋), 地盤, 積雪深 and 地震地域係数 ticked 現況,
    // which a plan reads where it changes nothing.
    m.ComboBox(1).SelectItem(1);
    m.ComboBox(2).SelectItem(0);
    m.SetCheckBoxState(storeys == 2 ? 1 : 3, true);
    for (int tick : {45, 69, 71}) m.SetCheckBoxState(tick, true);
    for (int box : {23, 24, 35, 36, 37, 56}) m.ComboBox(box).SelectItem(1);
    p->Items.soilClass = 1;
    for (int box : {38, 40, 42, 44, 46, 48, 50, 52, 54}) {
        m.ComboBox(box).SelectItem(1);
        // The first row's 現況 and 補強後 ticks: a reinforcement plan reads both states.
        m.SetCheckBoxState(2 * box - 3, true);
        m.SetCheckBoxState(2 * box - 2, true);
        // As the transfer takes it.
        for (bool reinforced : {false, true})
            HeightValue(*p, (box - 38) / 2, reinforced) = StrToFloat(m.ComboBox(box).Text());
    }
    for (int box = 57; box <= 63; ++box) m.ComboBox(box).SelectItem(1);
    for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y}) p->WallLists[sd].Count = 1;
    for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec})
        for (StoreyNo st : {ST_1F, ST_2F}) {
            RectList& rects = RectsOf(*p, layer, st);
            rects.Count = 1;
            rects[1] = {kPlanMinX, kPlanMaxY, kPlanMinX + 4 * kPlanGrid, kPlanMaxY - 3 * kPlanGrid, 0, 0, 0};
        }
    // A floor below the second storey, a roof above it.
    RectsOf(*p, RL_FloorSpec, ST_1F)[1].spec = 1;
    RectsOf(*p, RL_FloorSpec, ST_2F)[1].spec = 8;
    for (StoreyNo st : {ST_1F, ST_2F}) RectsOf(*p, RL_FloorSpec, st)[1].subSpec = 12;
    ClearWallRowTables(*p);
    TakeTypedItems(*p);  // as the store before every check
    return p;
}

// A row of a wall-row table with every mark in order ("1"), starting at (x, y).
inline WallRow& AddRow(Project& p, StoreyDir sd, int x, int y, const char* kind = "外無") {
    std::int32_t& count = WallRowCountOf(p, sd);
    WallRow& r = WallRowsOf(p, sd)[++count];
    r[WallRow::X1] = std::to_string(x);
    r[WallRow::Y1] = std::to_string(y);
    r[WallRow::ElementKind] = kind;
    for (int cell : {WallRow::ColumnEndMark, WallRow::ExteriorSpecMark, WallRow::PartitionSpecMark,
                     WallRow::BraceMark, WallRow::ClayWallMark, WallRow::FoundationMark})
        r[cell] = "1";
    return r;
}

// Memo lines of a check that ran after an earlier line.
inline const char* const kEarlierLine = "earlier line";
inline std::vector<std::string> AfterEarlierLine(const std::vector<std::string>& added) {
    std::vector<std::string> lines = {kEarlierLine};
    lines.insert(lines.end(), added.begin(), added.end());
    return lines;
}
