#pragma once
// One table per storey and direction with one row per wall and per opening:
// the hand-over between the plan input and every calculation. Every cell is
// text; the empty value of a cell is "0".
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/indexed_table.h"
#include "model/storey_dir.h"

struct Project;

// 42 text cells, numbered 1..42.
struct WallRow {
    static constexpr int X1 = 1;
    static constexpr int Y1 = 2;
    static constexpr int X2 = 3;
    static constexpr int Y2 = 4;
    static constexpr int ElementKind = 5;
    static constexpr int SpecCodes = 6;
    static constexpr int WallLength = 7;
    static constexpr int BaseStrength = 8;
    static constexpr int BaseStiffness = 9;
    static constexpr int OpeningFactor = 10;
    static constexpr int ReducedStrength = 11;
    static constexpr int ReducedStiffness = 12;
    static constexpr int JointHardware = 13;
    static constexpr int FoundationClass = 14;
    static constexpr int JointFactor = 15;
    static constexpr int DeteriorationState = 16;
    static constexpr int DeteriorationFactor = 17;
    static constexpr int MinFactor = 18;
    static constexpr int ReducedMinStrength = 19;
    static constexpr int ReducedMinStiffness = 20;
    static constexpr int EffectiveLength = 21;
    static constexpr int WallStrength = 22;
    static constexpr int WallStiffness = 23;
    static constexpr int LineStrengthSubtotal = 24;
    static constexpr int LineStiffnessSubtotal = 25;
    static constexpr int StrengthTotal = 26;
    static constexpr int StiffnessTotal = 27;
    static constexpr int FromWallMark = 28;
    static constexpr int FromOpeningMark = 29;
    static constexpr int ColumnEndMark = 30;
    static constexpr int ExteriorSpecMark = 31;
    static constexpr int PartitionSpecMark = 32;
    static constexpr int BraceMark = 33;
    static constexpr int ClayWallMark = 34;
    static constexpr int FoundationMark = 35;
    static constexpr int BoundedOpeningMark = 36;
    static constexpr int UnderUpperFloorMark = 37;
    static constexpr int StartColumnJoint = 38;
    static constexpr int EndColumnJoint = 39;
    static constexpr int BraceKind = 40;
    static constexpr int BraceGrade = 41;
    static constexpr int kFirstCell = 1;
    static constexpr int kLastCell = 42;  // cell 42 is not used and stays "0"

    Table<std::string, kFirstCell, kLastCell> cells;

    // Bounds-checked: a cell outside 1..42 throws std::out_of_range.
    std::string& operator[](int cell) { return cells[cell]; }
    const std::string& operator[](int cell) const { return cells[cell]; }
    bool operator==(const WallRow&) const = default;
};

// Rows 0..208; row 0 never holds an element. A storey and direction can bring
// 100 walls and 100 openings, so every table, X and Y alike, has room for all
// of them (rows 1..200) plus the spare rows the builders expect.
struct WallRowTable {
    static constexpr int kFirstRow = 0;
    static constexpr int kLastRow = 208;

    Table<WallRow, kFirstRow, kLastRow> rows;

    // Bounds-checked: rows[r][cell] and Cells(cell, r) throw std::out_of_range
    // outside rows 0..208 or cells 1..42.
    WallRow& operator[](int row) { return rows[row]; }
    const WallRow& operator[](int row) const { return rows[row]; }
    std::string& Cells(int cell, int row) { return rows[row][cell]; }
    const std::string& Cells(int cell, int row) const { return rows[row][cell]; }

    // "0" into every cell of every row.
    void Clear();
    bool operator==(const WallRowTable&) const = default;
};

// Line, start and end cells of a row in the table's direction.
struct RowCells {
    int line, start, end;
};
constexpr RowCells CellsOf(Direction dir) {
    return dir == DIR_X ? RowCells{WallRow::Y1, WallRow::X1, WallRow::X2}
                        : RowCells{WallRow::X1, WallRow::Y1, WallRow::Y2};
}

// BoundedOpeningMark of a window or door opening that a solid wall bounds.
inline constexpr std::string_view kBoundedOpening = "3";

// ElementKind texts and the kinds' families.
inline constexpr std::string_view kExteriorWall = "外無";
inline constexpr std::string_view kPartitionWall = "間無";
bool IsSolidWall(std::string_view kind);
bool IsWindowType(std::string_view kind);
bool IsDoorType(std::string_view kind);
bool IsFullOpening(std::string_view kind);
bool IsWindowOrDoor(std::string_view kind);
bool IsExteriorFamily(std::string_view kind);
bool IsPartitionFamily(std::string_view kind);
using KindFamily = bool (*)(std::string_view kind);

// The length of one grid module in metres for Items.gridModule 910, 940, 985 or
// 1000 mm; 0 for any other value.
long double ModuleLength(std::int32_t gridModule);

// What the wall-row builder of one storey reads, as far as it decides the
// rows it writes: rows built from equal inputs are equal, so a build whose
// inputs equal those of the rows in place can be left out. The builders
// record it with the rows they build (Project::WallRowsBuiltFrom); see
// WallRowInputsOf and WallRowsCurrent below.
struct WallRowInputs {
    std::uint64_t planRevision = 0;
    // The element lists the builder reads (in their order, as the builder
    // finds them before it sorts them), and the element skeleton table and
    // user-element grid its bearing values come from.
    std::uint64_t elementLists = 0;
    std::uint64_t elementValues = 0;
    std::int32_t storeyCount = 0;
    std::int32_t gridModule = 0;
    bool checkRequested = false;  // InputCheckRequested: rows are built at all
    bool snow = false;            // SnowCase::Snow
    bool damped = false;          // DampingMode::With: the damping devices count
    bool operator==(const WallRowInputs&) const = default;
};

// The inputs the storey's builder would read now. The first-storey builder
// rebuilds the element skeleton table from the user-element grid before it
// reads them; unless the grid changed since, that changes nothing here.
WallRowInputs WallRowInputsOf(const Project& project, StoreyNo storey);

// The rows of the storey in place were built from inputs equal to the present
// ones (plan revision and element lists, the element values, storey count,
// grid module, InputCheckRequested, the snow case, DampingMode::With), so building
// them now would give the same rows. To ask it for other choices than the
// present ones (say, the choices of the next run), compare
// project.WallRowsBuiltFrom[storey] with WallRowInputsOf(project, storey)
// changed to them.
bool WallRowsCurrent(const Project& project, StoreyNo storey);

// The rows of one storey of an earlier build, kept aside so that a run that
// goes back to the inputs they were built from (a run with and without
// damping devices) takes them back instead of building them again.
struct SetAsideWallRows {
    std::array<WallRowTable, 2> tables;  // X, Y
    std::array<std::int32_t, 2> counts{};
    std::optional<WallRowInputs> builtFrom;
    std::uint8_t devicesUsed = 0;
};

// Sets the four counts to 0 and "0" into every cell of every row of the four
// tables, and forgets what they and the rows set aside were built from. The first-storey builder
// runs it first; the second-storey builder relies on it.
void ClearWallRowTables(Project& project);
