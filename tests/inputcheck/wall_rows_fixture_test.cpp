// Small hand-made projects, stored as project files: their first-storey
// tables were worked out by hand and are compared cell by cell.
//
// The plan (grid 910, six modules square, X0..X6 by Y0..Y6):
//   X line Y0 (y 1260): wall 72-144, window 144-216, wall 216-288 (分劣) under
//     an exterior M1/G1 specification and a foundation of class II.
//   X line Y3 (y 1152): partition wall 72-144 with clay wall T2, full opening
//     144-216, window 216-288, under a partition P1/G1 specification; a class
//     III foundation under the wall only.
//   X line Y6 (y 1044): wall 72-180 with brace R3, door 180-288 (劣化), under
//     S3 and a class I foundation.
//   Y line X0 (x 72): walls 1260-1152 (brace R1) and 1152-1044 (device D1),
//     P2, class I.  Y line X6 (x 288): wall 1260-1242 (18 px), window
//     1242-1080 (4.10 m, capped), wall 1080-1044, M1/L1, class II.
//   Columns at every row end; a first-storey floor rectangle over
//     x 72..180, y 1152..1260. The walls and openings are entered out of order.
// The two-storey file has the same first storey and a small second storey
// (worked in the snow case):
//   X line Y3 (y 1152): partition wall 72-144 (分劣) with brace R2, door
//     144-216, under a partition G2 specification; entered after line Y0, so
//     the lists are reordered and the rows sorted.
//   X line Y0 (y 1260): wall 72-180, window 180-288, under M1/G1.
//   Y line X0 (x 72): wall 1260-1152 under S3, window 1152-1080 (劣化) under
//     M1/L1. Y line X6 (x 288): wall 1260-1152 (分劣), P1 with clay wall T1,
//     then a window 1152-1116 and a door 1116-1080 under S3, merged into one
//     opening of 1.82 m.
//   Columns at every row end, of mixed joint types.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "model/general_items_model.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "inputcheck/wall_rows.h"
#include "wall_rows_dump.h"

namespace {

using Table = std::vector<std::vector<std::string>>;

std::vector<std::string> Split(const std::string& line, char sep) {
    std::vector<std::string> parts;
    std::stringstream in(line);
    for (std::string part; std::getline(in, part, sep);) parts.push_back(part);
    if (!line.empty() && line.back() == sep) parts.emplace_back();
    return parts;
}

// Tables of the dump format by name.
std::map<std::string, Table> ParseTables(const std::string& text) {
    std::map<std::string, Table> tables;
    Table* current = nullptr;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# ", 0) == 0) {
            current = &tables[Split(line, ' ')[1]];
        } else if (current) {
            current->push_back(Split(line, '\t'));
        }
    }
    return tables;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::unique_ptr<Project> BuildFromFile(const std::string& name, SnowCase snow, DampingMode damping) {
    auto p = std::make_unique<Project>();
    ResetProjectData(*p);
    const std::string message =
        OpenProjectFile(*p, std::string(ZM_TEST_DATA_DIR) + "/" + name, ResetGeneralItemsForm);
    EXPECT_EQ(message, "");
    p->Snow = snow;
    p->Damping = damping;
    p->InputCheckRequested = true;
    BuildWallRows_1F(*p);
    BuildWallRows_2F(*p);
    return p;
}

void ExpectTables(Project& p, const std::string& expectedFile) {
    const auto want = ParseTables(ReadFile(std::string(ZM_TEST_DATA_DIR) + "/" + expectedFile));
    ASSERT_FALSE(want.empty());
    const auto got = ParseTables(WallRowTablesText(p));
    for (const auto& [name, rows] : want) {
        SCOPED_TRACE(name);
        ASSERT_EQ(got.at(name).size(), rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < 42; ++c)
                EXPECT_EQ(got.at(name)[r].at(c), rows[r].at(c))
                    << "row " << r + 1 << " cell " << c + 1;
    }
}

TEST(WallRowFixtures, OneStoreyHouseWithoutSnow) {
    auto p = BuildFromFile("rows_one_storey.zm2", SnowCase::NoSnow, DampingMode::Pending);
    ASSERT_EQ(p->StoreyCount, 1);
    ExpectTables(*p, "rows_one_storey.expected");
}

TEST(WallRowFixtures, TwoStoreyHouseInTheSnowCase) {
    auto p = BuildFromFile("rows_two_storey.zm2", SnowCase::Snow, DampingMode::Pending);
    ASSERT_EQ(p->StoreyCount, 2);
    ExpectTables(*p, "rows_two_storey_snow.expected");
}

TEST(WallRowFixtures, TheDampingDeviceCountsWithTheDampingEffect) {
    auto p = BuildFromFile("rows_two_storey.zm2", SnowCase::Snow, DampingMode::With);
    const WallRowTable& t = p->WallRows_1F_Y;
    // D1 of the default grid (5.07, 608) on the lower wall of line X0.
    EXPECT_EQ(t[2][WallRow::SpecCodes], "P2D1");
    EXPECT_EQ(t[2][WallRow::BaseStrength], "11.58");
    EXPECT_EQ(t[2][WallRow::BaseStiffness], "1389");
    EXPECT_EQ(t[2][WallRow::ClayWallMark], "1");
    EXPECT_EQ(t[2][WallRow::JointFactor], "0.35");
    EXPECT_EQ(t[2][WallRow::ReducedMinStrength], "4.05");
    EXPECT_EQ(t[2][WallRow::ReducedMinStiffness], "486");
    EXPECT_EQ(t[2][WallRow::WallStrength], "11.06");
    EXPECT_EQ(t[2][WallRow::WallStiffness], "1327");
    EXPECT_EQ(t[2][WallRow::LineStrengthSubtotal], "29.57");
    EXPECT_EQ(t[2][WallRow::LineStiffnessSubtotal], "3549");
    EXPECT_EQ(t[5][WallRow::StrengthTotal], "34.79");
    EXPECT_EQ(t[5][WallRow::StiffnessTotal], "4175");
}

}  // namespace
