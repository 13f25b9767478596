// The builders leave a storey's rows in place when they were built from the
// present inputs, and build them again after a change of any input.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/general_items_model.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "inputcheck/wall_rows.h"
#include "platform/numbers.h"
#include "wall_rows_dump.h"

namespace {

// The two-storey wall-row fixture, ready for a build without devices.
std::unique_ptr<Project> OpenTwoStoreyFixture() {
    auto p = std::make_unique<Project>();
    ResetProjectData(*p);
    EXPECT_EQ(OpenProjectFile(*p, std::string(ZM_TEST_DATA_DIR) + "/rows_two_storey.zm2",
                              ResetGeneralItemsForm),
              "");
    p->Damping = DampingMode::Without;
    p->InputCheckRequested = true;
    return p;
}

void Build(Project& p) {
    BuildWallRows_1F(p);
    BuildWallRows_2F(p);
}

// The tables a build of a copy that holds no rows gives.
std::string FreshTables(const Project& p) {
    auto copy = std::make_unique<Project>(p);
    ClearWallRowTables(*copy);
    Build(*copy);
    return WallRowTablesText(*copy);
}

// A cell no build writes, to tell a table built again from one left alone.
constexpr const char* kMark = "left";
void MarkRows(Project& p) {
    p.WallRows_1F_X[1][WallRow::kLastCell] = kMark;
    p.WallRows_2F_Y[1][WallRow::kLastCell] = kMark;
}
bool Rebuilt(const Project& p, StoreyNo storey) {
    const WallRowTable& t = storey == ST_1F ? p.WallRows_1F_X : p.WallRows_2F_Y;
    return t[1][WallRow::kLastCell] != kMark;
}

TEST(WallRowReuse, ABuildThatReordersTheListsIsNotTakenForTheListsItLeaves) {
    auto p = OpenTwoStoreyFixture();
    // The fixture's lists are out of order: the first build sorts them.
    Build(*p);
    EXPECT_FALSE(WallRowsCurrent(*p, ST_1F));
    EXPECT_FALSE(WallRowsCurrent(*p, ST_2F));
    Build(*p);
    EXPECT_TRUE(WallRowsCurrent(*p, ST_1F));
    EXPECT_TRUE(WallRowsCurrent(*p, ST_2F));
    MarkRows(*p);
    Build(*p);
    EXPECT_FALSE(Rebuilt(*p, ST_1F));
    EXPECT_FALSE(Rebuilt(*p, ST_2F));
}

struct Change {
    const char* name;
    std::function<void(Project&)> apply;
    bool changes1F, changes2F;  // the inputs of the storey's builder
};

// Another value of a code 1..3.
std::int32_t Other(std::int32_t code) { return code % 3 + 1; }

const Change kChanges[] = {
    {"plan revision", [](Project& p) { ++p.PlanRevision; }, true, true},
    {"first-storey column, revision kept",
     [](Project& p) { p.ColumnLists[ST_1F][1].jointType = Other(p.ColumnLists[ST_1F][1].jointType); }, true, false},
    {"first-storey wall, revision kept",
     [](Project& p) { p.WallLists[SD_1F_X][1].grade = Other(p.WallLists[SD_1F_X][1].grade); }, true, false},
    {"gravity rectangle of the first storey", [](Project& p) { RectsOf(p, RL_Gravity, ST_1F)[1].kind = 3; }, true, false},
    {"second-storey opening, revision kept",
     [](Project& p) { p.OpeningLists[SD_2F_Y][1].grade = Other(p.OpeningLists[SD_2F_Y][1].grade); }, false, true},
    {"snow case", [](Project& p) { p.Snow = SnowCase::Snow; }, true, true},
    {"with damping devices", [](Project& p) { p.Damping = DampingMode::With; }, true, true},
    {"input check pending is also without devices", [](Project& p) { p.Damping = DampingMode::Pending; }, false, false},
    {"grid module", [](Project& p) { p.Items.gridModule = 1000; }, true, true},
    {"storey count", [](Project& p) { p.StoreyCount = 1; }, true, true},
    {"input check no longer requested", [](Project& p) { p.InputCheckRequested = false; }, true, true},
    {"strength of a damping device", [](Project& p) { p.Items.userElements.Cells(2, 10) = "7.5"; }, true, true},
    {"a general item the builders do not read", [](Project& p) { p.Items.snowDepth = 80; }, false, false},
};

TEST(WallRowReuse, EveryInputChangeBuildsAgainAndNothingElseDoes) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        auto p = OpenTwoStoreyFixture();
        Build(*p);
        Build(*p);
        MarkRows(*p);
        change.apply(*p);
        EXPECT_EQ(WallRowsCurrent(*p, ST_1F), !change.changes1F);
        EXPECT_EQ(WallRowsCurrent(*p, ST_2F), !change.changes2F);
        Build(*p);
        // Building the first storey empties the second-storey tables, but
        // sets their rows aside for the second-storey builder to take back.
        const bool rebuilt2F = change.changes2F;
        EXPECT_EQ(Rebuilt(*p, ST_1F), change.changes1F);
        EXPECT_EQ(Rebuilt(*p, ST_2F), rebuilt2F);
        EXPECT_TRUE(WallRowsCurrent(*p, ST_1F));
        EXPECT_TRUE(WallRowsCurrent(*p, ST_2F));
        // Whatever was left alone, the tables are those of a build from scratch.
        if (!change.changes1F) p->WallRows_1F_X[1][WallRow::kLastCell] = "0";
        if (!rebuilt2F) p->WallRows_2F_Y[1][WallRow::kLastCell] = "0";
        EXPECT_EQ(WallRowTablesText(*p), FreshTables(*p));
    }
}

TEST(WallRowReuse, ARunWithAndWithoutDevicesBuildsEachOnce) {
    auto p = OpenTwoStoreyFixture();
    p->Damping = DampingMode::With;
    Build(*p);
    Build(*p);  // the lists are in order now
    MarkRows(*p);
    p->Damping = DampingMode::Without;
    Build(*p);
    EXPECT_TRUE(Rebuilt(*p, ST_1F));
    EXPECT_TRUE(Rebuilt(*p, ST_2F));
    EXPECT_EQ(WallRowTablesText(*p), FreshTables(*p));

    // Back with the devices: the rows built with them come back, and the
    // device values are put where a build puts them.
    constexpr int kD1 = 9;
    p->Items.userElementStrength[kD1] = 0;
    p->Items.userElementStiffness[kD1] = 0;
    p->Damping = DampingMode::With;
    Build(*p);
    EXPECT_FALSE(Rebuilt(*p, ST_1F));
    EXPECT_FALSE(Rebuilt(*p, ST_2F));
    p->WallRows_1F_X[1][WallRow::kLastCell] = "0";
    p->WallRows_2F_Y[1][WallRow::kLastCell] = "0";
    auto fresh = std::make_unique<Project>(*p);
    ClearWallRowTables(*fresh);
    Build(*fresh);
    EXPECT_EQ(WallRowTablesText(*p), WallRowTablesText(*fresh));
    EXPECT_EQ(p->Items.userElementStrength[kD1], fresh->Items.userElementStrength[kD1]);
    EXPECT_EQ(p->Items.userElementStiffness[kD1], 608);
}

TEST(WallRowReuse, AFailedBuildLeavesNoRowsAndNoRecord) {
    auto p = OpenTwoStoreyFixture();
    Build(*p);
    const std::string built = WallRowTablesText(*p);
    std::string& deviceStrength = p->Items.userElements.Cells(2, 10);
    const std::string entered = deviceStrength;
    deviceStrength = "abc";
    EXPECT_THROW(BuildWallRows_1F(*p), EConvertError);
    EXPECT_FALSE(p->WallRowsBuiltFrom[ST_1F].has_value());
    EXPECT_FALSE(p->WallRowsBuiltFrom[ST_2F].has_value());
    EXPECT_EQ(p->WallRowCount_1F_X, 0);
    EXPECT_EQ(p->WallRowCount_2F_Y, 0);
    // Put right, the same inputs as before give the same rows again.
    deviceStrength = entered;
    Build(*p);
    EXPECT_EQ(WallRowTablesText(*p), built);
}

TEST(WallRowReuse, ClearingTheTablesForgetsWhatTheyWereBuiltFrom) {
    auto p = OpenTwoStoreyFixture();
    Build(*p);
    Build(*p);
    ClearWallRowTables(*p);
    EXPECT_FALSE(WallRowsCurrent(*p, ST_1F));
    EXPECT_FALSE(WallRowsCurrent(*p, ST_2F));
    Build(*p);
    EXPECT_EQ(WallRowTablesText(*p), FreshTables(*p));
}

}  // namespace
