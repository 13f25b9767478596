// A one-storey project file whose plan (grid 910) holds opening runs between
// solid walls; the wall rows are built as the input check builds them.
//   X line Y0 (y 1260): nine one-module windows from x 108 to 432.
//   X line Y3 (y 1152): window, door, window from x 108 to 216.
//   X line Y6 (y 1044): a two-module window and a two-module door, x 144-288.
//   Y line X0 (x 72): four half-module doors from y 1224 down to 1152.
//   Y line X3 (x 180): two one-module windows from y 1224 down to 1152.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "inputcheck/wall_rows.h"

namespace {

struct CountedRow {
    StoreyDir table;
    int x1, y1;        // where the row starts
    const char* cells;  // WallLength, OpeningFactor, EffectiveLength
};

TEST(OpeningMergeFixture, BuiltRowsCountEveryOpeningOnce) {
    auto p = std::make_unique<Project>();
    ResetProjectData(*p);
    ASSERT_EQ(OpenProjectFile(*p, std::string(ZM_TEST_DATA_DIR) + "/merge_runs.zm2", ResetGeneralItemsForm), "");
    p->InputCheckRequested = true;
    BuildWallRows_1F(*p);

    const CountedRow expected[] = {
        {SD_1F_X, 108, 1260, "3.0 0.13 3.0"},
        {SD_1F_X, 144, 1260, "0.0 0.0 0.0"}, {SD_1F_X, 180, 1260, "0.0 0.0 0.0"},
        {SD_1F_X, 216, 1260, "0.0 0.0 0.0"}, {SD_1F_X, 252, 1260, "0.0 0.0 0.0"},
        {SD_1F_X, 288, 1260, "0.0 0.0 0.0"}, {SD_1F_X, 324, 1260, "0.0 0.0 0.0"},
        {SD_1F_X, 360, 1260, "0.0 0.0 0.0"},
        {SD_1F_X, 396, 1260, "0.91 0.44 0.91"},  // the ninth window on its own
        {SD_1F_X, 108, 1152, "1.82 0.11 1.82"},
        {SD_1F_X, 144, 1152, "0.0 0.0 0.0"},
        {SD_1F_X, 180, 1152, "0.91 0.44 0.91"},
        {SD_1F_X, 144, 1044, "3.0 0.07 3.0"},
        {SD_1F_X, 216, 1044, "0.0 0.0 0.0"},
        {SD_1F_Y, 72, 1224, "1.82 0.11 1.82"},
        {SD_1F_Y, 72, 1206, "0.0 0.0 0.0"}, {SD_1F_Y, 72, 1188, "0.0 0.0 0.0"},
        {SD_1F_Y, 72, 1170, "0.0 0.0 0.0"},
        {SD_1F_Y, 180, 1224, "1.82 0.22 1.82"},
        {SD_1F_Y, 180, 1188, "0.0 0.0 0.0"},
    };
    for (const CountedRow& e : expected) {
        const WallRowTable& t = WallRowsOf(*p, e.table);
        int found = 0;
        for (int r = 1; r <= WallRowCountOf(*p, e.table); ++r) {
            const WallRow& row = t[r];
            if (row[WallRow::X1] != std::to_string(e.x1) || row[WallRow::Y1] != std::to_string(e.y1)) continue;
            ++found;
            EXPECT_EQ(row[WallRow::WallLength] + " " + row[WallRow::OpeningFactor] + " " +
                          row[WallRow::EffectiveLength],
                      e.cells)
                << e.table << " at " << e.x1 << "," << e.y1;
        }
        EXPECT_EQ(found, 1) << e.table << " at " << e.x1 << "," << e.y1;
    }
}

}  // namespace
