// Whole runs with damping devices on the eccentricity fixtures, a device of
// type D1 put on a first-storey wall of each direction: a run with devices
// gives the same whatever ran before it, and leaves the element table alone.
#include <gtest/gtest.h>

#include <string>

#include "../app/calculation_run.h"
#include "platform/messages.h"

namespace {

// A device of type 1 on the first wall of each first-storey list.
void PutDevices(Project& p) {
    for (StoreyDir sd : {SD_1F_X, SD_1F_Y}) {
        ASSERT_GT(p.WallLists[sd].Count, 0);
        SegmentRecord device = p.WallLists[sd][1];
        device.kind = 1;
        p.DamperLists[sd][++p.DamperLists[sd].Count] = device;
    }
}

struct Outcome {
    LimitResults limit;
    KeptValues kept;
};

class DampedRuns : public ::testing::TestWithParam<const char*> {};

TEST_P(DampedRuns, GiveTheSameWhateverRanBefore) {
    ScopedRecordingMessages messages;
    // After a run without devices.
    CalculationRun a(GetParam());
    PutDevices(*a.project);
    ASSERT_TRUE(a.Run());
    const SkeletonTable table = a.project->ElementSkeletonTable;
    ASSERT_TRUE(a.RunDamped());
    const Outcome first{a.project->Limit, a.project->Kept};
    const bool twoStoreys = a.project->StoreyCount == kTwoStoreyHouse;
    const LimitResults& L = first.limit;
    EXPECT_EQ((twoStoreys ? L.DampedTwoStoreyResponse[DIR_X] : L.DampedOneStoreyResponse[DIR_X]).ColCount(), 2);
    // The devices count: their strength shows in the device grid.
    const TextGrid& devices = twoStoreys ? L.DampedTwoStoreyDevices[DIR_X] : L.DampedOneStoreyDevices[DIR_X];
    EXPECT_NE(devices.Cells(1, 1), "0.00");
    EXPECT_NE(devices.Cells(1, 1), "");
    EXPECT_EQ(a.project->ElementSkeletonTable, table);
    // A second run with devices.
    ASSERT_TRUE(a.RunDamped());
    EXPECT_TRUE(a.project->Limit == first.limit);
    EXPECT_TRUE(a.project->Kept == first.kept);

    // After Open and an N-value run only: nothing kept by a score run.
    CalculationRun b(GetParam());
    PutDevices(*b.project);
    ASSERT_TRUE(b.RunNValue());
    ASSERT_TRUE(b.RunDamped());
    EXPECT_TRUE(b.project->Limit == first.limit);
    EXPECT_TRUE(b.project->Kept == first.kept);
    EXPECT_TRUE(messages.Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DampedRuns,
                         ::testing::Values("eccentricity_one_storey.zm2", "eccentricity_two_storey.zm2"));

}  // namespace
