#include "model/project_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_reset.h"
#include "platform/messages.h"
#include "platform/project_text_file.h"
#include "../platform/as_someone_else.h"

namespace fs = std::filesystem;

namespace {

// One integer section of the file as the layout table gives it: its first
// line, the line of its count, and the list it holds.
struct Section {
    // Line of the section's first record, which is record firstRecord.
    int firstLine;
    // Line in the count block 351 to 419 that holds the list's Count.
    int countLine;
    // Index of the record on firstLine, taken from the list type: walls and footing stones start
    // at 0, columns and rectangles at 1.
    int firstRecord;
    // Lines per record: 7 for segments and rectangles, 6 for columns.
    int fieldCount;
    // Largest Count the list holds; for a wall list this is 100, so its section runs 101 records
    // of 7 lines, from 4020 to 4726.
    int capacity;
    std::function<std::int32_t&(Project&, int)> firstField;  // x or x1
    std::function<std::int32_t&(Project&, int)> markerField;  // mark, sub-spec or third extra: never judged
    // Offset of the marker field within a record, passed to LineOf.
    int markerPosition;
    std::function<void(Project&, int)> makeElement;  // a short element at y 36 with the first codes
    // Returns a reference to the list's Count, so tests can both set it and read it.
    std::function<std::int32_t&(Project&)> count;
    bool thirdStorey;
};

// The overloads below are chosen per record type inside S, so one table serves all three record
// kinds.
std::int32_t& FirstField(SegmentRecord& r) { return r.x1; }
std::int32_t& FirstField(RectRecord& r) { return r.x1; }
std::int32_t& FirstField(ColumnRecord& r) { return r.x; }
std::int32_t& MarkerField(SegmentRecord& r) { return r.mark; }
std::int32_t& MarkerField(RectRecord& r) { return r.subSpec; }
std::int32_t& MarkerField(ColumnRecord& r) { return r.extra3; }
// Marker offsets follow field order: a segment's mark is its seventh field, and the rectangle's
// and column's markers are their sixth.
constexpr int MarkerPosition(const SegmentRecord&) { return 6; }
constexpr int MarkerPosition(const RectRecord&) { return 5; }
constexpr int MarkerPosition(const ColumnRecord&) { return 5; }
// The comma operator chains the assignments: a zero-length segment at y 36 with kind and grade 1.
// The rectangle overload takes its kind from S.
void MakeElement(SegmentRecord& r, std::int32_t) { r.y1 = r.y2 = 36, r.x2 = r.x1, r.kind = r.grade = 1; }
void MakeElement(RectRecord& r, std::int32_t kind) { r.y1 = r.y2 = 36, r.x2 = r.x1, r.spec = 1, r.kind = kind; }
void MakeElement(ColumnRecord& r, std::int32_t) { r.y = 36, r.jointType = 1; }
constexpr int FieldCount(const SegmentRecord&) { return 7; }
constexpr int FieldCount(const RectRecord&) { return 7; }
constexpr int FieldCount(const ColumnRecord&) { return 6; }

// Deduces the list type from the accessor's return and the record type from its items, then
// captures the accessor in closures that reach record r of any project.
template <typename F>
Section S(int firstLine, int countLine, F list, bool thirdStorey = false, std::int32_t kind = 1) {
    using L = std::remove_reference_t<decltype(list(std::declval<Project&>()))>;
    using Record = std::remove_cvref_t<decltype(std::declval<L&>().records.items[0])>;
    return {firstLine,
            countLine,
            L::kFirst,
            FieldCount(Record{}),
            L::kCapacity,
            [list](Project& p, int r) -> std::int32_t& { return FirstField(list(p)[r]); },
            [list](Project& p, int r) -> std::int32_t& { return MarkerField(list(p)[r]); },
            MarkerPosition(Record{}),
            [list, kind](Project& p, int r) { MakeElement(list(p)[r], kind); },
            [list](Project& p) -> std::int32_t& { return list(p).Count; },
            thirdStorey};
}

// Makes a capture-less lambda that returns the named member of whatever project it is given, so S
// can apply it to each project a test creates.
#define LIST(expr) [](Project& p) -> auto& { return p.expr; }

// Sections 2..67 with their first lines and count lines.
std::vector<Section> IntegerSections() {
    // Table order is section order: FillToCapacity numbers entry i as section i + 2. So
    // WallLists[SD_2F_Y], the seventh entry, is section 8, and its record 100 carries marker 8100.
    // Count lines do not follow table order; the gable-wall counts sit at 414 to 419.
    return {
        S(420, 351, LIST(ColumnLists[ST_1F])),
        S(1620, 352, LIST(ColumnLists[ST_2F])),
        S(2820, 353, LIST(ColumnLists[ST_3F]), true),
        S(4020, 354, LIST(WallLists[SD_1F_X])),
        S(4727, 355, LIST(WallLists[SD_1F_Y])),
        S(5434, 356, LIST(WallLists[SD_2F_X])),
        S(6141, 357, LIST(WallLists[SD_2F_Y])),
        S(6848, 358, LIST(WallLists[SD_3F_X]), true),
        S(7555, 359, LIST(WallLists[SD_3F_Y]), true),
        S(8262, 360, LIST(OpeningLists[SD_1F_X])),
        S(8969, 361, LIST(OpeningLists[SD_1F_Y])),
        S(9676, 362, LIST(OpeningLists[SD_2F_X])),
        S(10383, 363, LIST(OpeningLists[SD_2F_Y])),
        S(11090, 364, LIST(OpeningLists[SD_3F_X]), true),
        S(11797, 365, LIST(OpeningLists[SD_3F_Y]), true),
        S(12504, 366, LIST(ExteriorWallSpecLists[SD_1F_X])),
        S(12861, 367, LIST(ExteriorWallSpecLists[SD_1F_Y])),
        S(13218, 368, LIST(ExteriorWallSpecLists[SD_2F_X])),
        S(13575, 369, LIST(ExteriorWallSpecLists[SD_2F_Y])),
        S(13932, 370, LIST(ExteriorWallSpecLists[SD_3F_X]), true),
        S(14289, 371, LIST(ExteriorWallSpecLists[SD_3F_Y]), true),
        S(14646, 372, LIST(PartitionWallSpecLists[SD_1F_X])),
        S(15003, 373, LIST(PartitionWallSpecLists[SD_1F_Y])),
        S(15360, 374, LIST(PartitionWallSpecLists[SD_2F_X])),
        S(15717, 375, LIST(PartitionWallSpecLists[SD_2F_Y])),
        S(16074, 376, LIST(PartitionWallSpecLists[SD_3F_X]), true),
        S(16431, 377, LIST(PartitionWallSpecLists[SD_3F_Y]), true),
        S(16788, 378, LIST(BraceLists[SD_1F_X])),
        S(17145, 379, LIST(BraceLists[SD_1F_Y])),
        S(17502, 380, LIST(BraceLists[SD_2F_X])),
        S(17859, 381, LIST(BraceLists[SD_2F_Y])),
        S(18216, 382, LIST(BraceLists[SD_3F_X]), true),
        S(18573, 383, LIST(BraceLists[SD_3F_Y]), true),
        S(18930, 384, LIST(ClayWallLists[SD_1F_X])),
        S(19287, 385, LIST(ClayWallLists[SD_1F_Y])),
        S(19644, 386, LIST(ClayWallLists[SD_2F_X])),
        S(20001, 387, LIST(ClayWallLists[SD_2F_Y])),
        S(20358, 388, LIST(ClayWallLists[SD_3F_X]), true),
        S(20715, 389, LIST(ClayWallLists[SD_3F_Y]), true),
        S(21072, 390, LIST(DamperLists[SD_1F_X])),
        S(21429, 391, LIST(DamperLists[SD_1F_Y])),
        S(21786, 392, LIST(DamperLists[SD_2F_X])),
        S(22143, 393, LIST(DamperLists[SD_2F_Y])),
        S(22500, 394, LIST(DamperLists[SD_3F_X]), true),
        S(22857, 395, LIST(DamperLists[SD_3F_Y]), true),
        S(23214, 414, LIST(GableWallLists[SD_1F_X])),
        S(23571, 415, LIST(GableWallLists[SD_1F_Y])),
        S(23928, 416, LIST(GableWallLists[SD_2F_X])),
        S(24285, 417, LIST(GableWallLists[SD_2F_Y])),
        S(24642, 418, LIST(GableWallLists[SD_3F_X]), true),
        S(24999, 419, LIST(GableWallLists[SD_3F_Y]), true),
        S(25356, 396, LIST(FoundationLists[SD_1F_X])),
        S(25713, 397, LIST(FoundationLists[SD_1F_Y])),
        S(26070, 398, LIST(FootingStoneList)),
        S(27477, 399, LIST(RectLayers[RL_RequiredArea][ST_1F])),
        S(27617, 400, LIST(RectLayers[RL_RequiredArea][ST_2F]), false, RK_UpperRoof),
        S(27757, 401, LIST(RectLayers[RL_RequiredArea][ST_3F]), true),
        S(27897, 402, LIST(RectLayers[RL_Gravity][ST_1F])),
        S(28037, 403, LIST(RectLayers[RL_Gravity][ST_2F])),
        S(28177, 404, LIST(RectLayers[RL_Gravity][ST_3F]), true),
        S(28317, 405, LIST(RectLayers[RL_FloorSpec][ST_1F])),
        S(28457, 406, LIST(RectLayers[RL_FloorSpec][ST_2F])),
        S(28597, 407, LIST(RectLayers[RL_FloorSpec][ST_3F]), true),
        S(28737, 411, LIST(RectLayers[RL_Load][ST_1F])),
        S(28877, 412, LIST(RectLayers[RL_Load][ST_2F])),
        S(29017, 413, LIST(RectLayers[RL_Load][ST_3F]), true),
    };
}

struct RoomSection {
    int firstLine;
    int countLine;
    StoreyNo storey;
};
const RoomSection kRoomSections[] = {{29157, 408, ST_1F}, {29307, 409, ST_2F}, {29457, 410, ST_3F}};

// Line of field f (0-based) of record r.
int LineOf(const Section& s, int record, int field) {
    // Example: wall list 1F-X, record 1, field 0 gives 4020 + (1 - 0) x 7 + 0 = 4027.
    return s.firstLine + (record - s.firstRecord) * s.fieldCount + field;
}

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process and test: test runs in parallel stay apart.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Instance names of parameterised tests contain a slash, which would otherwise create a
        // subfolder.
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = fs::temp_directory_path() / ("zm_file_" + std::to_string(::getpid()) + "_" + name);
        // Clears anything left in a folder of the same name before creating it.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    static std::unique_ptr<Project> StartUp() {
        auto p = std::make_unique<Project>();
        ResetProjectData(*p);
        return p;
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file in binary, so CR LF pairs stay as they are.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Lines as the file holds them (CR LF ends required).
    static std::vector<std::string> RawLines(const std::string& path) {
        // Splits only on CR LF, so a bare LF or CR stays inside its line. A last line without CR
        // LF fails the test and is dropped, and an empty file gives no lines.
        const std::string bytes = Bytes(path);
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", start);
            if (end == std::string::npos) {
                ADD_FAILURE() << "last line has no CR LF";
                break;
            }
            lines.push_back(bytes.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }
    static void WriteRaw(const std::string& path, const std::vector<std::string>& lines) {
        // Binary mode keeps the written CR LF free of any newline translation.
        std::ofstream out(path, std::ios::binary);
        for (const auto& l : lines) out << l << "\r\n";
    }

    fs::path dir_;
};

// Every list at full capacity of elements the editor could have made; the
// first and last records carry markers that name their section and record.
void FillToCapacity(Project& p) {
    // Section numbering starts at 2 to match the table's order.
    int section = 2;
    for (const Section& s : IntegerSections()) {
        s.count(p) = s.capacity;
        for (int r = 1; r <= s.capacity; ++r) {
            // Keeps x on the grid: r mod 21 runs from 0 to 20, giving 72 to 792; for record 100,
            // 100 mod 21 = 16 gives 648.
            s.firstField(p, r) = 72 + (r % 21) * 36;
            s.makeElement(p, r);
            // The marker is section x 1000 + r: record 1 of section 5, the wall list 1F-X, carries
            // 5001.
            s.markerField(p, r) = section * 1000 + r;
        }
        ++section;
    }
    for (const RoomSection& rs : kRoomSections) {
        RoomNameList& list = p.RoomNameLists[rs.storey];
        list.Count = RoomNameList::kCapacity;
        for (int r = 1; r <= RoomNameList::kCapacity; ++r)
            list[r] = {std::to_string(72 + r), std::to_string(36 + r), "室" + std::to_string(r)};
    }
}

TEST_F(ProjectFileTest, FreshProjectWritesZeroSectionsAndEmptyThirdStoreyRoomNames) {
    auto p = StartUp();
    ASSERT_EQ(SaveProjectFile(*p, Path("new.zm2")), "");
    const auto lines = RawLines(Path("new.zm2"));
    // The file always has 29606 lines, whatever the project holds.
    ASSERT_EQ(lines.size(), 29606u);
    // The general items (lines 1..350) are the general-items packing's business.
    for (int line = 351; line <= 29456; ++line) ASSERT_EQ(lines[line - 1], "0") << "line " << line;
    // The third storey's 150 room-name lines are written empty.
    for (int line = 29457; line <= 29606; ++line) ASSERT_EQ(lines[line - 1], "") << "line " << line;
}

TEST_F(ProjectFileTest, FullProjectKeepsLinePositionsAndRoundTripsByteForByte) {
    auto p = StartUp();
    FillToCapacity(*p);
    ASSERT_EQ(SaveProjectFile(*p, Path("a.zm2")), "");
    const auto lines = RawLines(Path("a.zm2"));
    ASSERT_EQ(lines.size(), 29606u);

    int section = 2;
    for (const Section& s : IntegerSections()) {
        SCOPED_TRACE("section " + std::to_string(section));
        // A full list writes its capacity on its count line.
        EXPECT_EQ(lines[s.countLine - 1], std::to_string(s.capacity));
        if (s.firstRecord == 0) {
            EXPECT_EQ(lines[s.firstLine - 1], "0");  // record 0 stays empty
        }
        // Only the first and last records are checked, at their first field and at their marker.
        for (int r : {1, s.capacity}) {
            EXPECT_EQ(lines[LineOf(s, r, 0) - 1], std::to_string(72 + (r % 21) * 36));
            EXPECT_EQ(lines[LineOf(s, r, s.markerPosition) - 1], std::to_string(section * 1000 + r));
        }
        ++section;
    }
    for (const RoomSection& rs : kRoomSections) {
        EXPECT_EQ(lines[rs.countLine - 1], "50");
        EXPECT_EQ(lines[rs.firstLine - 1], "73");
        // Record 50's name lies (50 - 1) x 3 lines past the first line, plus offset 2.
        EXPECT_EQ(lines[rs.firstLine + 49 * 3 + 2 - 1], "\x8e\xba" "50");  // CP932 of 室50
    }

    auto q = StartUp();
    ASSERT_EQ(OpenProjectFile(*q, Path("a.zm2")), "");
    EXPECT_EQ(q->ProjectFileName, Path("a.zm2"));
    EXPECT_EQ(q->WallLists[SD_2F_Y].Count, 100);
    // Section 8's marker for record 100 comes back through the open.
    EXPECT_EQ(q->WallLists[SD_2F_Y][100].mark, 8 * 1000 + 100);
    EXPECT_EQ(q->RoomNameLists[ST_3F][50].name, "室50");
    ASSERT_EQ(SaveProjectFile(*q, Path("b.zm2")), "");
    // Reopening and saving again must give the same bytes.
    EXPECT_EQ(Bytes(Path("a.zm2")), Bytes(Path("b.zm2")));
}

// The fields of a record follow one another in their declared order.
TEST_F(ProjectFileTest, FieldsOfARecordLieInTheirOrder) {
    auto p = StartUp();
    p->ColumnLists[ST_2F][1] = {11, 12, 13, 14, 15, 16};
    p->WallLists[SD_1F_X][1] = {21, 22, 23, 24, 25, 26, 27};
    p->FootingStoneList[200] = {31, 32, 33, 34, 35, 36, 37};
    RectsOf(*p, RL_Load, ST_3F)[20] = {41, 42, 43, 44, 45, 46, 47};
    p->RoomNameLists[ST_2F][1] = {"51", "52", "居間"};
    // Packs the lists into the text image; ProjectFileLines reads that image without going to
    // disk.
    PackProjectData(*p);
    const auto lines = ProjectFileLines(*p);
    const auto run = [&](int firstLine, int n) {
        return std::vector<std::string>(lines.begin() + firstLine - 1, lines.begin() + firstLine - 1 + n);
    };
    // Column lists start at record 1, so the second storey's record 1 sits on the section's first
    // line.
    EXPECT_EQ(run(1620, 6), (std::vector<std::string>{"11", "12", "13", "14", "15", "16"}));
    // Wall lists start at record 0, so record 1 follows seven lines after 4020.
    EXPECT_EQ(run(4027, 7), (std::vector<std::string>{"21", "22", "23", "24", "25", "26", "27"}));
    // Footing-stone record 200 lies at 26070 + 200 x 7 = 27470.
    EXPECT_EQ(run(27470, 7), (std::vector<std::string>{"31", "32", "33", "34", "35", "36", "37"}));
    // Rectangle lists start at record 1, so record 20 of the third-storey load layer lies at 29017
    // + 19 x 7 = 29150.
    EXPECT_EQ(run(29150, 7), (std::vector<std::string>{"41", "42", "43", "44", "45", "46", "47"}));
    // The first second-storey room record: x, y, then name.
    EXPECT_EQ(run(29307, 3), (std::vector<std::string>{"51", "52", "居間"}));
}

// Each count travels on its own line and comes back into its own list.
TEST_F(ProjectFileTest, EveryCountHasItsOwnLine) {
    for (const Section& s : IntegerSections()) {
        auto p = StartUp();
        s.count(*p) = 1;
        PackProjectData(*p);
        const auto lines = ProjectFileLines(*p);
        // Only the section's own count line reads 1; every other count line stays 0.
        for (int line = 351; line <= 419; ++line)
            ASSERT_EQ(lines[line - 1], line == s.countLine ? "1" : "0") << "count of line " << s.countLine;

        auto q = StartUp();
        // Only the element count and table texts are carried across, so the count must come from
        // its own line.
        q->ElementCountTexts = p->ElementCountTexts;
        q->ElementTableTexts = p->ElementTableTexts;
        UnpackProjectData(*q);
        EXPECT_EQ(s.count(*q), 1) << "count of line " << s.countLine;
    }
}

// Third-storey lists keep values, such as an x of 2000, of a kind the refusal cases below reject
// on the first storey.
TEST_F(ProjectFileTest, ThirdStoreyDataTravelsThroughTheFileAsItIs) {
    auto p = StartUp();
    p->WallLists[SD_3F_Y].Count = 2;
    p->WallLists[SD_3F_Y][2] = {2000, -5, 7, 8, 99, 3, 1};  // never checked: only carried
    p->ColumnLists[ST_3F][200].extra2 = 77;
    p->RoomNameLists[ST_3F][1] = {"a", "b", "納戸"};
    ASSERT_EQ(SaveProjectFile(*p, Path("third.zm2")), "");
    auto q = StartUp();
    ASSERT_EQ(OpenProjectFile(*q, Path("third.zm2")), "");
    EXPECT_EQ(q->WallLists[SD_3F_Y][2], (SegmentRecord{2000, -5, 7, 8, 99, 3, 1}));
    EXPECT_EQ(q->ColumnLists[ST_3F][200].extra2, 77);
    EXPECT_EQ(q->RoomNameLists[ST_3F][1], (RoomNameRecord{"a", "b", "納戸"}));
}

// Every value the plan editor writes opens again: the corners of the grid it
// draws on (at 200 % a sixth of a module from them), rectangles reaching a
// module further left and down, the first and last item of every list, a
// specification without a second face, and codes the editor leaves as the
// slot had them.
TEST_F(ProjectFileTest, EveryValueThePlanEditorWritesOpensAgain) {
    // Names one family of segment tables by member pointer, together with the largest kind and the
    // lowest and highest grade it is written with.
    struct Codes {
        Table<SegmentList50, SD_1F_X, SD_3F_Y> Project::*lists;
        std::int32_t kindHigh, gradeLow, gradeHigh;
    };
    const Codes families[] = {
        {&Project::ExteriorWallSpecLists, 18, 0, 22}, {&Project::PartitionWallSpecLists, 22, 0, 22},
        {&Project::BraceLists, 6, 1, 3},  {&Project::ClayWallLists, 4, -7, 99},
        {&Project::DamperLists, 6, -7, 99}, {&Project::GableWallLists, 4, 1, 2},
    };
    // Record 1 at the low corner with the low codes, record 2 at the high one.
    const auto fill = [](auto& list, Direction dir, std::int32_t kindHigh, std::int32_t gradeLow,
                         std::int32_t gradeHigh) {
        list.Count = 2;
        list[1] = dir == DIR_X ? SegmentRecord{72, 36, 78, 36, 1, gradeLow, 0} : SegmentRecord{72, 42, 72, 36, 1, gradeLow, 0};
        list[2] = dir == DIR_X ? SegmentRecord{822, 1260, 828, 1260, kindHigh, gradeHigh, 0}
                               : SegmentRecord{828, 1260, 828, 1254, kindHigh, gradeHigh, 0};
    };
    auto p = StartUp();
    for (StoreyNo st : {ST_1F, ST_2F}) {
        for (Direction dir : {DIR_X, DIR_Y}) {
            const StoreyDir sd = StoreyDirOf(st, dir);
            fill(p->WallLists[sd], dir, WK_Partition, 1, 3);
            fill(p->OpeningLists[sd], dir, OP_ExteriorFull, 1, 3);
            // Fills each family's table for this storey and direction through its member pointer.
            for (const Codes& f : families) fill(((*p).*f.lists)[sd], dir, f.kindHigh, f.gradeLow, f.gradeHigh);
            // Foundation lists are filled on the first storey only.
            if (st == ST_1F) fill(p->FoundationLists[sd], dir, 3, -7, 99);
        }
        p->ColumnLists[st].Count = 2;
        // The columns stand at the two grid corners, one of each joint type.
        p->ColumnLists[st][1] = {72, 36, JT_Nailed, 0, 0, 0};
        p->ColumnLists[st][2] = {828, 1260, JT_Notified, 0, 0, 0};
        // Kinds for the two required-area rectangles, one row per storey.
        const std::int32_t areaKinds[2][2] = {{RK_UpperFloor, RK_Balcony}, {RK_UpperRoof, RK_UpperRoof}};
        RectList& areas = RectsOf(*p, RL_RequiredArea, st);
        areas.Count = 2;
        // Both rectangles start at (36, 1296): the first is small, the second reaches (828, 36).
        areas[1] = {36, 1296, 42, 1290, 0, 0, areaKinds[st][0]};
        areas[2] = {36, 1296, 828, 36, 0, 0, areaKinds[st][1]};
        RectList& loads = RectsOf(*p, RL_Load, st);
        loads.Count = 2;
        // The load rectangles take 1 and 10 in their fifth field.
        loads[1] = {36, 1296, 42, 1290, 1, 0, 0};
        loads[2] = {36, 1296, 828, 36, 10, 0, 0};
    }
    ASSERT_EQ(SaveProjectFile(*p, Path("editor.zm2")), "");
    auto q = StartUp();
    // The open must accept every list filled above, though only the brace lists and rectangle
    // layers are compared after it.
    ASSERT_EQ(OpenProjectFile(*q, Path("editor.zm2")), "");
    EXPECT_EQ(q->BraceLists, p->BraceLists);
    EXPECT_EQ(q->RectLayers, p->RectLayers);
}

// A refused file names the file and the first bad line and leaves the project
// in memory and the file on disk as they were.
struct RefusalCase {
    const char* name;
    std::function<void(std::vector<std::string>&)> damage;
    int badLine;  // 0: the file is accepted
};

// Lets gtest print a case by its name.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusedFileTest : public ProjectFileTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedFileTest, RefusesOrAcceptsAsTheChecksSay) {
    // The file: one wall 1F-X, one footing stone, one room name on the first storey.
    auto src = StartUp();
    // A valid file with one used wall record, one footing stone and one first-storey room name, so
    // the damage cases can hit both used and unused records.
    src->WallLists[SD_1F_X].Count = 1;
    src->WallLists[SD_1F_X][1] = {72, 1260, 144, 1260, 1, 1, 0};
    src->FootingStoneList.Count = 1;
    src->FootingStoneList[1] = {108, 900, 0, 0, 1, 0, 0};
    src->RoomNameLists[ST_1F].Count = 1;
    src->RoomNameLists[ST_1F][1] = {"300", "600", "和室"};
    ASSERT_EQ(SaveProjectFile(*src, Path("in.zm2")), "");
    auto lines = RawLines(Path("in.zm2"));
    // Damages the raw lines, then writes them back with CR LF.
    GetParam().damage(lines);
    WriteRaw(Path("in.zm2"), lines);
    // The damaged bytes, which a refused open must leave as they are.
    const std::string onDisk = Bytes(Path("in.zm2"));

    // The project in memory: some other plan with a name.
    auto p = StartUp();
    // A different plan held in memory, to show that a refused open replaces none of it.
    p->ProjectFileName = "/plans/old.zm2";
    p->StoreyCount = 1;
    p->ColumnLists[ST_1F].Count = 1;
    p->ColumnLists[ST_1F][1] = {144, 144, 3, 0, 0, 0};
    p->GeneralItemTexts[1] = "旧計画";
    // Packing makes the text image match the lists, so before captures the whole old plan.
    PackProjectData(*p);
    const auto before = ProjectFileLines(*p);

    const std::string message = OpenProjectFile(*p, Path("in.zm2"));
    // Accepted cases only need an empty message and the new file name.
    if (GetParam().badLine == 0) {
        EXPECT_EQ(message, "");
        EXPECT_EQ(p->ProjectFileName, Path("in.zm2"));
        return;
    }
    EXPECT_NE(message.find(Path("in.zm2")), std::string::npos) << message;
    // The message gives the first bad line as a number followed by 行目.
    EXPECT_NE(message.find(std::to_string(GetParam().badLine) + "行目"), std::string::npos) << message;
    EXPECT_EQ(p->ProjectFileName, "/plans/old.zm2");
    EXPECT_EQ(p->StoreyCount, 1);
    // The text image is unchanged.
    EXPECT_EQ(ProjectFileLines(*p), before);
    // The lists and the general items, not only the text image, are the old plan's.
    PackProjectData(*p);
    EXPECT_EQ(ProjectFileLines(*p), before);
    // The open never writes to the file.
    EXPECT_EQ(Bytes(Path("in.zm2")), onDisk);
}

// Replaces the given lines (1-based) of the file.
std::function<void(std::vector<std::string>&)> SetLines(std::vector<std::pair<int, std::string>> edits) {
    // Each edit replaces the entry at line number minus one.
    return [edits](std::vector<std::string>& l) {
        for (const auto& [line, text] : edits) l[line - 1] = text;
    };
}
auto SetLine(int line, const std::string& text) { return SetLines({{line, text}}); }

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFileTest,
    ::testing::Values(
        RefusalCase{"Intact", [](auto&) {}, 0},
        RefusalCase{"LastLineMissing", [](auto& l) { l.pop_back(); }, 29606},
        RefusalCase{"CutAfter100Lines", [](auto& l) { l.resize(100); }, 101},
        RefusalCase{"EmptyFile", [](auto& l) { l.clear(); }, 1},
        RefusalCase{"TextAfterTheLastLine", [](auto& l) { l.push_back("0"); }, 29607},
        RefusalCase{"EmptyLinesAfterTheLastLine", [](auto& l) { l.insert(l.end(), 2, ""); }, 0},
        RefusalCase{"NonNumericCount", SetLine(354, "abc"), 354},
        RefusalCase{"EmptyCount", SetLine(398, ""), 398},
        RefusalCase{"WallCountAboveCapacity", SetLine(354, "101"), 354},
        // Records 2..100 are empty: the count takes in their zeros.
        RefusalCase{"WallCountAtCapacityOverEmptyRecords", SetLine(354, "100"), 4034},
        RefusalCase{"RectangleCountAboveCapacity", SetLine(399, "21"), 399},
        RefusalCase{"ThirdStoreyCountAboveCapacity", SetLine(419, "51"), 419},
        RefusalCase{"NegativeCount", SetLine(351, "-1"), 351},
        RefusalCase{"StoreyCountNotAnInteger", SetLine(133, "2階"), 133},
        RefusalCase{"FieldNotAnInteger", SetLine(4031, "1.5"), 4031},
        RefusalCase{"UnusedFieldNotAnInteger", SetLine(29156, "x"), 29156},
        RefusalCase{"UsedWallOffCanvasInX", SetLine(4029, "901"), 4029},
        RefusalCase{"UsedWallOffCanvasInY", SetLine(4028, "1441"), 4028},
        RefusalCase{"UsedWallNegative", SetLine(4030, "-6"), 4030},
        // Past X21, on the canvas but off the grid the editor draws on.
        RefusalCase{"UsedWallOffTheGrid", SetLine(4029, "900"), 4029},
        RefusalCase{"UsedWallOnTheGridEdge", SetLine(4029, "828"), 0},
        RefusalCase{"RecordZeroNotChecked", SetLine(4020, "5000"), 0},
        RefusalCase{"RecordPastTheCountNotChecked", SetLine(4034, "5000"), 0},
        RefusalCase{"KindOutsideItsList", SetLine(4031, "77"), 4031},
        RefusalCase{"FootingStoneEndNotChecked", SetLine(26079, "5000"), 0},
        RefusalCase{"FootingStoneOffCanvas", SetLine(26078, "2000"), 26078},
        RefusalCase{"UsedColumnOffCanvas",
                    SetLines({{351, "1"}, {420, "144"}, {421, "1500"}, {422, "3"}}), 421},
        // A count raised over an empty record takes in its zeros.
        RefusalCase{"CountOverAnEmptyColumn", SetLine(351, "1"), 420},
        RefusalCase{"ColumnExtrasNotChecked",
                    SetLines({{351, "1"}, {420, "144"}, {421, "144"}, {422, "3"}, {423, "-9"}, {425, "99999"}}), 0},
        RefusalCase{"ThirdStoreyNotChecked",
                    SetLines({{358, "1"}, {6855, "9999"}}), 0},
        RefusalCase{"UsedRectangleOffCanvas",
                    SetLines({{402, "1"}, {27897, "72"}, {27898, "1260"}, {27899, "144"}, {27900, "1441"}}), 27900},
        RefusalCase{"RoomNameXNotAnInteger", SetLine(29157, "abc"), 29157},
        RefusalCase{"RoomNameYOffCanvas", SetLine(29158, "1500"), 29158},
        RefusalCase{"UnusedRoomNameNotChecked", SetLine(29160, "abc"), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectFileTest, MissingFileIsReportedAndChangesNothing) {
    auto p = StartUp();
    p->ProjectFileName = "kept.zm2";
    // A missing file gives a message with its path and keeps the old file name.
    const std::string message = OpenProjectFile(*p, Path("none.zm2"));
    EXPECT_NE(message.find(Path("none.zm2")), std::string::npos) << message;
    EXPECT_EQ(p->ProjectFileName, "kept.zm2");
}

TEST_F(ProjectFileTest, TextThatTheFileCannotHoldIsReportedAndTheOldFileStays) {
    auto p = StartUp();
    ASSERT_EQ(SaveProjectFile(*p, Path("plan.zm2")), "");
    const std::string before = Bytes(Path("plan.zm2"));
    // The second text holds a line break, which a line of the file cannot carry.
    for (const std::string bad : {"\xF0\xA0\xAE\xB7", "一行目\n二行目"}) {  // a CJK extension-B character
        p->RoomNameLists[ST_1F][1].name = bad;
        // Each refused save must name the file and leave the earlier bytes in place.
        const std::string message = SaveProjectFile(*p, Path("plan.zm2"));
        EXPECT_NE(message.find(Path("plan.zm2")), std::string::npos) << message;
        EXPECT_EQ(Bytes(Path("plan.zm2")), before);
    }
}

// A text the file cannot take is named by the item the designer entered it
// in (and its line); nothing is written.
TEST_F(ProjectFileTest, ASaveRefusalNamesTheItem) {
    using Set = std::function<void(Project&)>;
    // Each case sets one bad item; the expected message joins the file, the item with its line,
    // and the reason.
    const struct {
        Set set;
        std::string where;   // item and line
        std::string reason;
    } cases[] = {
        {[](Project& p) { p.ItemControls.Edit(2) = "邸\x01"; }, "計画名（ファイルの2行目）",
         "制御文字を含む項目は保存できません（「邸\\x01」）"},
        {[](Project& p) { p.ItemControls.PolicyMemo = {"一", "", "a\x7f"}; }, "補強方針の3行目（ファイルの7行目）",
         "制御文字を含む項目は保存できません（「a\\x7F」）"},
        {[](Project& p) { p.ItemControls.Edit(22) = "1\n2"; }, "床面積 2F（補強後）（ファイルの19行目）",
         "改行を含む項目は保存できません（「1\\n2」）"},
        {[](Project& p) { p.ItemControls.Edit(5) = std::string("1\0", 2); }, "増　築（ファイルの23行目）",
         "制御文字を含む項目は保存できません（「1\\0」）"},
        {[](Project& p) { p.ItemControls.ComboBox(4).SetText("店舗\x1b"); }, "用途（下段）（ファイルの28行目）",
         "制御文字を含む項目は保存できません（「店舗\\x1B」）"},
        {[](Project& p) { p.ItemControls.ComboBox(36).SetText("Z=1.0\r"); }, "地震地域係数（ファイルの132行目）",
         "改行を含む項目は保存できません（「Z=1.0\\r」）"},
        {[](Project& p) { p.ItemControls.ComboBox(47).SetText("0.5\x7f"); }, "土台天（下段）（ファイルの148行目）",
         "制御文字を含む項目は保存できません（「0.5\\x7F」）"},
        {[](Project& p) { p.ItemControls.ComboBox(59).SetText("0.5\x01"); }, "2階内壁（ファイルの216行目）",
         "制御文字を含む項目は保存できません（「0.5\\x01」）"},
        // U-1 in the unlabelled column: slot 219 + 15 x 5 + 1; D2 at 1/120: 219 + 15 + 11.
        {[](Project& p) { p.ItemControls.UserElementGrid.Cells(6, 1) = "a〜"; }, "U-1（右端の列）（ファイルの296行目）",
         "保存できない文字が含まれています（「a〜」）"},
        {[](Project& p) { p.ItemControls.UserElementGrid.Cells(2, 11) = "1\x7f"; }, "D2（1/120）（ファイルの246行目）",
         "制御文字を含む項目は保存できません（「1\\x7F」）"},
        // Record 3 of the second storey: 29157 + 150 + 2 x 3 + 2.
        {[](Project& p) { p.RoomNameLists[ST_2F][3].name = "和\x01室"; }, "2階の室名（3番目）（ファイルの29315行目）",
         "制御文字を含む項目は保存できません（「和\\x01室」）"},
        {[](Project& p) { p.RoomNameLists[ST_3F][1].name = "\xF0\xA0\xAE\xB7"; }, "3階の室名（1番目）（ファイルの29459行目）",
         "保存できない文字が含まれています（「\xF0\xA0\xAE\xB7」）"},
    };
    for (const auto& c : cases) {
        auto p = StartUp();
        // A first save creates a file for the refused save to leave alone.
        ASSERT_EQ(SaveProjectFile(*p, Path("plan.zm2")), "");
        const std::string before = Bytes(Path("plan.zm2"));
        c.set(*p);
        // The message is compared whole: the file, a newline, then the item and line, a full-width
        // colon and the reason. Control characters in the reason appear as escapes such as \x7F or
        // \n.
        EXPECT_EQ(SaveProjectFile(*p, Path("plan.zm2")),
                  "ファイル " + Path("plan.zm2") + " に保存できません。\n" + c.where + "：" + c.reason);
        EXPECT_TRUE(Bytes(Path("plan.zm2")) == before) << c.where;  // no diff of 29,606 lines
    }
}

// The open sets the curve of the built-in device D1 again, so whatever a
// file holds there (a strength at 1/120 too large for a stiffness, a text
// longer than a cell) opens as the built-in curve and is saved as it; its
// unlabelled column, which the designer types, stays the file's. The same
// strength refused elsewhere: U-1 and D2 at 1/120.
TEST_F(ProjectFileTest, TheBuiltInDevicesCurveOpensAsBuiltInWhateverTheFileHolds) {
    // D1 is row 10 of the grid: its cells lie on lines 220 + 15 (col - 1) + 10.
    const int d1[] = {230, 245, 260, 275, 290};
    // The built-in curve that the open puts into D1's five cells.
    const std::vector<std::string> builtIn = {"000.00", "5.07", "7.87", "11.41", "14.24"};
    auto src = StartUp();
    ASSERT_EQ(SaveProjectFile(*src, Path("in.zm2")), "");
    auto lines = RawLines(Path("in.zm2"));
    // Four of D1's cells get values that would not pass elsewhere: a negative, a large number, a
    // 40,000-digit text and a word.
    lines[d1[0] - 1] = "-3";
    lines[d1[1] - 1] = "100001";
    lines[d1[2] - 1] = std::string(40000, '7');
    lines[d1[3] - 1] = "abc";
    // Column 6 of row 10: 220 + 15 x 5 + 10 = 305.
    lines[305 - 1] = "0.5";  // the unlabelled column
    WriteRaw(Path("in.zm2"), lines);

    auto p = StartUp();
    ASSERT_EQ(OpenProjectFile(*p, Path("in.zm2")), "");
    for (int c = 1; c <= 5; ++c) {
        // Both the window's grid and the typed items get the built-in curve.
        EXPECT_EQ(p->ItemControls.UserElementGrid.Cells(c, 10), builtIn[c - 1]) << c;
        EXPECT_EQ(p->Items.userElements.Cells(c, 10), builtIn[c - 1]) << c;
    }
    EXPECT_EQ(p->ItemControls.UserElementGrid.Cells(6, 10), "0.5");
    ASSERT_EQ(SaveProjectFile(*p, Path("out.zm2")), "");
    const auto saved = RawLines(Path("out.zm2"));
    // The save writes the built-in values, not the ones the file held.
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(saved[d1[c - 1] - 1], builtIn[c - 1]) << d1[c - 1];
    EXPECT_EQ(saved[305 - 1], "0.5");

    for (const int line : {236, 246}) {
        auto refused = lines;
        refused[line - 1] = "100001";
        WriteRaw(Path("in.zm2"), refused);
        auto q = StartUp();
        // The message names the file and the line and says the value is too large to use as a
        // stiffness.
        EXPECT_EQ(OpenProjectFile(*q, Path("in.zm2")), "ファイル " + Path("in.zm2") + " は開けません。\n" +
                                                             std::to_string(line) +
                                                             "行目：'100001' は大きすぎて基準剛性にできません");
    }
}

// A tab is text in every item that takes text: saved, opened and saved again
// it stays where it was.
TEST_F(ProjectFileTest, TabsInEveryTextItemComeBackFromTheFile) {
    auto p = StartUp();
    GeneralItemsModel& m = p->ItemControls;
    // Each listed edit is wrapped in tabs around its current text.
    for (int edit : {2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25}) m.Edit(edit) = "\t" + m.Edit(edit) + "\t";
    m.PolicyMemo = {"\t", "補強\t計画", "\t\t"};
    // These combos get a trailing tab after their current text.
    for (int box : {1, 3, 22, 24, 34, 35, 36, 38, 56}) m.ComboBox(box).SetText(m.ComboBox(box).Text() + "\t");
    // A number followed by a tab must come back as typed text, tab included.
    m.ComboBox(57).SetText("0.8\t");
    m.UserElementGrid.Cells(6, 15) = "\t";
    p->RoomNameLists[ST_1F].Count = 1;
    p->RoomNameLists[ST_1F][1] = {"300", "600", "和\t室"};
    // Record 50 of the third storey, whose name is the file's last line.
    p->RoomNameLists[ST_3F][50].name = "\t";
    ASSERT_EQ(SaveProjectFile(*p, Path("tab.zm2")), "");
    const auto written = RawLines(Path("tab.zm2"));
    EXPECT_EQ(written[1], "\t\t");  // the plan name
    EXPECT_EQ(written[5], "\x95\xe2\x8b\xad\t\x8c\x76\x89\xe6");  // 補強\t計画

    auto q = StartUp();
    ASSERT_EQ(OpenProjectFile(*q, Path("tab.zm2")), "");
    EXPECT_EQ(q->ItemControls.PolicyMemo, m.PolicyMemo);
    // A new project's edit 12 holds 000.00, so it comes back between its tabs.
    EXPECT_EQ(q->ItemControls.Edit(12), "\t000.00\t");
    EXPECT_EQ(q->ItemControls.ComboBox(3).Text(), m.ComboBox(3).Text());
    EXPECT_EQ(q->ItemControls.ComboBox(57).Text(), "0.8\t");
    EXPECT_EQ(q->RoomNameLists[ST_1F][1].name, "和\t室");
    ASSERT_EQ(SaveProjectFile(*q, Path("again.zm2")), "");
    // A second save of the reopened project must give the same bytes.
    EXPECT_EQ(Bytes(Path("again.zm2")), Bytes(Path("tab.zm2")));
}

TEST_F(ProjectFileTest, AFolderThatDoesNotExistGivesOneMessageNamingTheFile) {
    auto p = StartUp();
    const std::string path = Path("none/plan.zm2");
    // Exactly one message, naming the file and saying the folder was not found.
    EXPECT_EQ(SaveProjectFile(*p, path), "ファイル " + path + " に保存できません。\n保存先のフォルダーが見つかりません");
}

// A save over a file whose group the saver may not give the new file
// writes the project and counts as saved; it says what it could not keep.
TEST_F(ProjectFileTest, ASaveThatCannotKeepTheGroupSaysSoAndCountsAsSaved) {
    // Changing owners and acting as another user need root; otherwise the test is skipped.
    if (::geteuid() != 0) GTEST_SKIP() << "acting as another user takes root";
    constexpr uid_t kLp = 7;
    constexpr gid_t kDaemon = 1, kLpGroup = 7;
    const std::string path = Path("plan.zm2");
    ASSERT_EQ(SaveProjectFile(*StartUp(), path), "");
    // Lets the other user create files in the folder.
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
    // The old file belongs to user kLp and group kDaemon, and that group may read it.
    ASSERT_EQ(::chown(path.c_str(), kLp, kDaemon), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // Runs the save as user kLp with group kLpGroup. It returns the save's result, the last
    // message shown and the unsaved state, joined by |.
    const std::string outcome = AsSomeoneElse({kLp, {kLpGroup}, {}}, [&path] {
        auto p = StartUp();
        p->ItemControls.Edit(2) = "新しい計画";
        // Bumps the revision so the project holds unsaved work; reading saved afterwards shows the
        // save cleared it.
        ++p->ItemsEditRevision;
        ScopedRecordingMessages shown;
        const std::string failed = SaveProjectFile(*p, path);
        return failed + "|" + (shown.Texts().empty() ? "" : shown.Texts().back()) + "|" +
               (HoldsUnsavedWork(*p) ? "unsaved" : "saved");
    });
    // Expects an empty result, a message saying the group was not kept and permissions were
    // narrowed, and a project that counts as saved.
    EXPECT_EQ(outcome, "|ファイル " + path + " に保存しました。\n" +
                           "元のファイルのグループ daemon を引き継げませんでした（新しいファイルのグループは lp）。\n" +
                           "元のファイルより多くの人に開かれないよう、グループとその他のユーザーのアクセス権を狭めました。" +
                           "|saved");
    EXPECT_EQ(RawLines(path)[1], "\x90\x56\x82\xb5\x82\xa2\x8c\x76\x89\xe6");  // 新しい計画
    // Group daemon read it; group lp, which now has it, may not.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0600));
}

TEST_F(ProjectFileTest, OpenUsesThePrepareStepBeforeUnpacking) {
    auto p = StartUp();
    ASSERT_EQ(SaveProjectFile(*p, Path("plan.zm2")), "");
    auto q = StartUp();
    // The project in memory holds 985, and the prepare step gives the image 910.
    q->Items.gridModule = 985;
    ASSERT_EQ(OpenProjectFile(*q, Path("plan.zm2"), [](Project& image) { image.Items.gridModule = 910; }), "");
    // The opened project ends with the value set by the prepare step, not the one it held before.
    EXPECT_EQ(q->Items.gridModule, 910);
}

}  // namespace
