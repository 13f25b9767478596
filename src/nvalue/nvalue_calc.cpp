/*
 * Computes, per direction, the tensile force To at each column joint of the walls and the
 * joint-hardware class it calls for. CalcNValue clears the direction's tables and runs a fixed
 * chain: wall rows become wall records, gain wall-end records and are sorted along their lines;
 * each column gets Pw from the strengths of the walls meeting it, outline corners mark corner
 * columns, and brace corrections are added. A two-storey house finishes the upper storey first;
 * LinkUpperColumns hands each upper column's force to the lower columns at or beside it. Link,
 * upper and frame-line tables pass data between steps, so the call order matters.
 */
#include "nvalue/nvalue_calc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "model/project_data.h"
#include "platform/numbers.h"

namespace {

// 2 for the second storey and 1 for any other, the value written into the Storey field so later
// steps can pick a storey's records.
long double StoreyValue(StoreyNo storey) { return storey == ST_2F ? 2.0L : 1.0L; }

// Lines of the X frames have constant y; positions along them are x.
char LineAxis(Direction dir) { return dir == DIR_X ? 'Y' : 'X'; }
char PositionAxis(Direction dir) { return dir == DIR_X ? 'X' : 'Y'; }

// Along an X line positions grow with x, along a Y line they fall with y
// (from a wall's start towards its end).
bool ComesBefore(Direction dir, long double p, long double q) { return dir == DIR_X ? p < q : p > q; }

struct PlanPoint {
    std::int32_t x, y;
};
// Line and position are truncated to whole plan pixels; on an X line the line value is y and the
// position x, on a Y line the reverse.
PlanPoint PlanPointOf(Direction dir, long double line, long double position) {
    const auto l = std::int32_t(line), p = std::int32_t(position);
    return dir == DIR_X ? PlanPoint{p, l} : PlanPoint{l, p};
}

// Record n, or an empty record past either end of the table.
const NValueColumnRecord& RecordAt(const NValueColumnTable& columns, int n) {
    // Reads past either end give this value-initialized record, so neighbour lookups at n − 1 and
    // n + 1 need no bounds checks.
    static const NValueColumnRecord empty{};
    return n >= NValueColumnTable::kFirst && n <= NValueColumnTable::kLast ? columns[n] : empty;
}

// A record counts as used only when its line coordinate is positive.
bool IsUsed(const NValueColumnRecord& r) { return r[column_field::Line] > 0; }

// ---- Wall input --------------------------------------------------------------

int OpeningCode(std::string_view kind) {
    // Exterior and partition kinds share codes: 0 solid wall, 1 window, 2 door, 3 full opening.
    static constexpr std::array<std::pair<std::string_view, int>, 8> kCodes{{
        {"外無", 0}, {"外マド", 1}, {"外戸", 2}, {"外全", 3},
        {"間無", 0}, {"間マド", 1}, {"間戸", 2}, {"間全", 3},
    }};
    for (const auto& [text, code] : kCodes)
        if (text == kind) return code;
    // Any other text is treated like a solid wall.
    return 0;
}

// R1..R6 as the editor stores them: R1, R3, R5 single braces of 30 and 45 mm,
// R2, R4, R6 crossed.
struct BraceType {
    // Crossed sizes repeat the single size, so 3030 is a crossed pair of 30 mm braces;
    // SingleMagnitude and IsCrossedSize read the same encoding.
    int size;
    bool crossed;
};
std::optional<BraceType> BraceTypeOf(int braceKind) {
    static constexpr std::array<BraceType, 6> kTypes{{
        {30, false}, {3030, true}, {45, false}, {4545, true}, {45, false}, {4545, true},
    }};
    // Brace kinds outside 1..6 give no type, and ConvertWallRows then stores brace size 0.
    if (braceKind < 1 || braceKind > int(kTypes.size())) return std::nullopt;
    return kTypes[braceKind - 1];
}

// ---- Brace correction --------------------------------------------------------

// Corrections in hundredths of kN/m.
std::optional<int> SingleMagnitude(long double size) {
    // A 15 mm brace adds nothing, 30 and 45 mm add 0.98 kN/m, 90 mm adds 3.92 kN/m; crossed and
    // other sizes have no single magnitude.
    if (size == 15) return 0;
    if (size == 30 || size == 45) return 98;
    if (size == 90) return 392;
    return std::nullopt;
}
bool IsCrossedSize(long double size) {
    return size == 1515 || size == 3030 || size == 4545 || size == 9090;
}

// Braced means any column_brace value from Rising to Undirected.
bool IsBraced(int kind) { return kind >= column_brace::Rising && kind <= column_brace::Undirected; }
bool IsDirected(int kind) { return kind == column_brace::Rising || kind == column_brace::Falling; }

// A brace raises the column at its head and lowers the one at its foot;
// braces without a direction add nothing where they are crossed.
std::optional<int> BraceEndValue(int kind, long double size, bool atStart) {
    // An undirected brace gives 0 only for a crossed size; at any other size the correction stays
    // unwritten.
    if (kind == column_brace::Undirected) return IsCrossedSize(size) ? std::optional<int>(0) : std::nullopt;
    const auto a = SingleMagnitude(size);
    if (!a || !IsDirected(kind)) return std::nullopt;
    // The head is the wall's end for a rising brace and its start for a falling one. Example: a
    // rising 45 mm brace gives −98 (−0.98 kN/m) at its start column and +98 at its end column.
    const bool head = (kind == column_brace::Rising) != atStart;
    return head ? *a : -*a;
}

struct Brace {
    int kind;  // a column_brace value
    long double size;
};
Brace BraceOf(const NValueColumnRecord& r) {
    return {int(r[column_field::BraceKind]), r[column_field::BraceSize]};
}

// The column between the wall P that ends at it and the wall T that starts at it.
std::optional<int> BetweenWallsValue(Brace p, Brace t) {
    // When only one of the two walls is braced, that wall's value at this column decides alone.
    if (IsBraced(p.kind) && t.kind == column_brace::None) return BraceEndValue(p.kind, p.size, false);
    if (p.kind == column_brace::None && IsBraced(t.kind)) return BraceEndValue(t.kind, t.size, true);
    const auto aP = SingleMagnitude(p.size), aT = SingleMagnitude(t.size);
    // A rising P has its head here; a falling T also has its head here, a rising T its foot.
    // Example: rising 45 then falling 90 gives 98 + 392 = 490.
    if (p.kind == column_brace::Rising && aP && IsDirected(t.kind) && aT)
        return t.kind == column_brace::Falling ? *aP + *aT : *aP - *aT;  // two heads, or head and foot
    if (p.kind == column_brace::Rising && aP && t.kind == column_brace::Undirected && IsCrossedSize(t.size))
        return *aP;
    // Two falling braces put P's foot and T's head here; with equal sizes the correction is left
    // unwritten rather than written as 0.
    if (p.kind == column_brace::Falling && t.kind == column_brace::Falling) {
        if (aP && aT && p.size != t.size) return *aT - *aP;  // foot and head
        return std::nullopt;
    }
    if (p.kind == column_brace::Undirected && IsCrossedSize(p.size) && t.kind == column_brace::Falling && aT)
        return *aT;
    // P falling or undirected before T rising or undirected puts no brace head here and gives 0;
    // any combination not matched above gives nothing.
    const bool noForce = (p.kind == column_brace::Falling || p.kind == column_brace::Undirected) &&
                         (t.kind == column_brace::Rising || t.kind == column_brace::Undirected);
    if (noForce) return 0;
    return std::nullopt;
}

void WriteCorrection(NValueColumnRecord& record, NValueResultRow& row, std::optional<int> cents) {
    // No value leaves the record's Correction and the row's text as they were.
    if (!cents) return;
    record[column_field::Correction] = *cents / 100.0L;
    // Cents are divided by 100, so 98 is stored as 0.98; 0 is written as the text 0.0.
    row[result_text::Correction] = *cents == 0 ? "0.0" : FloatToStr(*cents / 100.0L);
}

// ---- Tensile force -------------------------------------------------------------

struct LoadCase {
    long double b1;
    std::string b1Text;
    long double l;
    std::string lText;
};

// B1 and the long-term load coefficient L of a joint; a column that carries
// upper-storey columns takes the lower-storey values.
LoadCase LoadCaseOf(const Project& p, bool corner, bool carriesUpper) {
    LoadCase c;
    // B1 is 0.8 at an outer corner and 0.5 elsewhere.
    c.b1 = corner ? 0.8L : 0.5L;
    c.b1Text = corner ? "0.8" : "0.5";
    // Base L: 1.0 at a corner or 1.6 elsewhere for a column carrying upper columns, 0.4 or 0.6
    // otherwise.
    const long double base = carriesUpper ? (corner ? 1.0L : 1.6L) : (corner ? 0.4L : 0.6L);
    const std::string baseText = carriesUpper ? (corner ? "1.0" : "1.6") : (corner ? "0.4" : "0.6");
    if (p.Snow == SnowCase::NoSnow) {
        c.l = base;
        c.lText = "1.96x" + baseText;
    } else {
        // Snow adds a term per unit of depth. Example: a corner column carrying nothing with
        // Items.snowDepth 100 gives L = 0.4 + 0.0056 × 100 = 0.96, shown as 1.96x(0.4+0.0056d).
        c.l = base + (corner ? 0.0056L : 0.01L) * p.Items.snowDepth;
        c.lText = "1.96x(" + baseText + (corner ? "+0.0056d)" : "+0.01d)");
    }
    return c;
}

}  // namespace

// Only rows whose Joint text equals the integer text of JT_Notified get a hardware class.
bool GetsHardwareClass(const NValueResultRow& row) { return row[result_text::Joint] == IntToStr(JT_Notified); }

namespace {

// Row n and hardware entry n of sd are written together, so they stay paired by slot.
void WriteHardwareClass(const StoreyDirNValue& sd, int n, PlanPoint at) {
    NValueResultRow& row = sd.rows[n];
    if (!GetsHardwareClass(row)) return;
    // The class comes from the To text with two decimals, so its rounding decides borderline
    // cases: 5.294 is written 5.29 and gets class 3.
    const int cls = HardwareClassOf(StrToFloat(row[result_text::To]));
    row[result_text::ClassName] = HardwareClassName(cls);
    sd.hardware[n] = {at.x, at.y, cls};
}

// The joint type of the last column of the first-storey list at the point.
void LookUpJointType(const Project& p, PlanPoint at, NValueResultRow& row) {
    // Every matching column overwrites Joint, so the last one in list order wins; with no match
    // Joint keeps its text.
    for (const ColumnRecord& column : Used(p.ColumnLists[ST_1F]))
        if (column.x == at.x && column.y == at.y) row[result_text::Joint] = IntToStr(column.jointType);
}

// The corner cell of a result row: the corner field as the row head writes it.
const std::string kAtCornerText = "1", kNotAtCornerText = "0";

void WriteRowHead(NValueResultRow& row, StoreyNo storey, Direction dir, long double line,
                  long double position, long double corner, long double pw) {
    // Line and position become grid names, and the Blank cell is emptied.
    row[result_text::Line] = GridName(LineAxis(dir), line);
    row[result_text::Blank] = "";
    row[result_text::Storey] = storey == ST_2F ? "2階" : "1階";
    row[result_text::Position] = GridName(PositionAxis(dir), position);
    row[result_text::Corner] = FloatToStr(corner);
    row[result_text::Pw1] = FloatToStr(pw);
}

// A lower-storey column as the link table holds it.
struct LinkedColumn {
    long double line, position, pw, corner, correction;
};
LinkedColumn LinkRowAt(const NValueLinkTableType& link, int n) {
    const NValueLinkRecord& row = link[n];
    return {row[link_field::Line], row[link_field::Position], row[link_field::Pw], row[link_field::Corner],
            row[link_field::Correction]};
}

void CountRows(const StoreyDirNValue& sd) {
    // Counts used records anywhere in the table; after BuildColumnRecords packs them to the front,
    // this is also the last used slot.
    sd.rowCount = int(std::count_if(sd.columns.items.begin(), sd.columns.items.end(), IsUsed));
}

void ClearDirection(NValueResults& t, Direction dir) {
    // Both storeys' tables of this direction, and the outline corners of both storeys, which
    // FindOutlineCorners rebuilds within each direction's run.
    for (StoreyNo storey : {ST_2F, ST_1F}) {
        ClearStoreyDir(NValueTablesOf(t, storey, dir));
        t.OutlineCorners[storey].Fill({});
    }
    t.OutlineRectCount.Fill(0);
    t.NValueLinkTable[dir].Fill({});
    t.NValueUpperTable[dir].Fill({});
    t.FrameLineCoords[dir].Fill(0);
    // X frames own the upper half of FrameLineNames, Y frames the lower half; only this
    // direction's half is emptied.
    const int first = dir == DIR_X ? kFrameLineNameHalf : 0;
    t.FrameLineNames.FillRange(first, first + kFrameLineNameHalf - 1, "");
}

}  // namespace

// ---- Rules as data -------------------------------------------------------------

namespace {
struct HardwareClassRow {
    long double upTo;  // inclusive upper bound of To, kN
    std::string name;
};
const std::array<HardwareClassRow, 15>& HardwareClasses() {
    static const std::array<HardwareClassRow, 15> kClasses{{
        {0.0L, "釘"}, {3.44L, "CPL"}, {5.29L, "VP"}, {7.41L, "羽子板"}, {8.47L, "羽子ｽｸﾘｭ"},
        {9.53L, "HDB-10"}, {14.82L, "HDB-15"}, {19.58L, "HDB-20"}, {24.87L, "HDB-25"},
        {29.64L, "HDB-30"}, {35.0L, "HD-35"}, {40.0L, "HD-40"}, {45.0L, "HD-45"},
        {50.0L, "HD-50"}, {0.0L, "HD-55以上"},  // every force above 50 kN
    }};
    return kClasses;
}
}  // namespace

int HardwareClassOf(long double to) {
    const auto& classes = HardwareClasses();
    for (int k = 0; k + 1 < int(classes.size()); ++k)
        if (to <= classes[k].upTo) return k + 1;
    return int(classes.size());
}

const std::string& HardwareClassName(int hardwareClass) {
    // at throws std::out_of_range for a class outside 1..15.
    return HardwareClasses().at(std::size_t(hardwareClass - 1)).name;
}

std::string GridName(char axis, long double coordinate) {
    // X names count modules from kPlanMinX towards larger x, Y names from kPlanMaxY towards
    // smaller y, with two decimals, so a line half a kPlanGrid past an axis ends in .50.
    const long double modules =
        axis == 'X' ? (coordinate - kPlanMinX) / kPlanGrid : (kPlanMaxY - coordinate) / kPlanGrid;
    return std::string(1, axis) + FormatFloat("0.00", modules);
}

// ---- Steps ---------------------------------------------------------------------

void ConvertWallRows(Project& project, StoreyNo storey, Direction dir) {
    NValueResults& t = project.NValue;
    const StoreyDir sdKey = StoreyDirOf(storey, dir);
    const WallRowTable& rows = WallRowsOf(project, sdKey);
    // Rows beyond any of three bounds are ignored: the table's row count, kNValueWallRows and the
    // last wall row, 208.
    const int count = std::min<int>({WallRowCountOf(project, sdKey), kNValueWallRows, WallRowTable::kLastRow});
    const RowCells cells = CellsOf(dir);
    NValueWallInputTable& in = NValueTablesOf(t, storey, dir).wallInput;
    // Wall row r fills input slot r, so a skipped row leaves its slot as ClearDirection left it.
    for (int r = 1; r <= count; ++r) {
        const WallRow& row = rows[r];
        // Rows whose X1 text does not parse to a positive number hold no element.
        if (!(StrToFloat(row[WallRow::X1]) > 0)) continue;
        auto& out = in[r];
        // CellsOf picks the cells by direction: an X row gives line Y1, start X1 and end X2.
        out[column_field::Line] = StrToFloat(row[cells.line]);
        out[column_field::Storey] = StoreyValue(storey);
        out[column_field::Position] = StrToFloat(row[cells.start]);
        out[column_field::WallEnd] = StrToFloat(row[cells.end]);
        // The kind text becomes 0 to 3; BuildColumnRecords copies it into the Opening field.
        out[column_field::OpeningInput] = OpeningCode(row[WallRow::ElementKind]);
        // Pw is later derived from this strength, the reduced minimum strength cell.
        out[column_field::Strength] = StrToFloat(row[WallRow::ReducedMinStrength]);
        out[column_field::StartJoint] = StrToFloat(row[WallRow::StartColumnJoint]);
        out[column_field::EndJoint] = StrToFloat(row[WallRow::EndColumnJoint]);
        const auto brace = BraceTypeOf(int(StrToFloat(row[WallRow::BraceKind])));
        // Brace size comes from the type, 0 when the kind is out of range.
        out[column_field::BraceSize] = brace ? brace->size : 0;
        // Crossed braces have no direction, whatever grade the plan stored.
        out[column_field::BraceKind] =
            brace && brace->crossed ? column_brace::Undirected : StrToFloat(row[WallRow::BraceGrade]);
    }
}

void BuildColumnRecords(Project& project, StoreyNo storey, Direction dir) {
    NValueResults& t = project.NValue;
    StoreyDirNValue sd = NValueTablesOf(t, storey, dir);
    const long double b = StoreyValue(storey);
    NValueColumnTable& c = sd.columns;
    for (int r = 1; r <= kNValueWallRows; ++r) {
        const auto& in = sd.wallInput[r];
        // Slots whose Storey field is not this storey's value are skipped.
        if (in[column_field::Storey] != b) continue;
        for (int f : {column_field::Line, column_field::Storey, column_field::Position, column_field::WallEnd,
                      column_field::Strength, column_field::StartJoint, column_field::EndJoint,
                      column_field::BraceSize, column_field::BraceKind})
            c[r][f] = in[f];
        c[r][column_field::Opening] = in[column_field::OpeningInput];
        // Pw starts at 0 for ComputePullOutDifferences to fill.
        c[r][column_field::Pw] = 0;
    }
    // A wall that the next used row of its line does not continue ends at a
    // column of its own; that record carries the wall's strength and brace.
    for (int r = 1; r <= kNValueWallRows; ++r) {
        const NValueColumnRecord& wall = c[r];
        if (!IsUsed(wall) || wall[column_field::Storey] != b || !(wall[column_field::WallEnd] > 0)) continue;
        // The next used record may lie several slots later, since skipped wall rows leave gaps.
        int next = r + 1;
        while (next <= kNValueWallRows && !IsUsed(c[next])) ++next;
        // Continued means the next used wall lies on the same line and starts where this one ends.
        // Example: a wall from 72 to 144 followed by one from 144 to 216 on that line is
        // continued, so no wall-end record is made.
        const bool continued = next <= kNValueWallRows && c[next][column_field::Line] == wall[column_field::Line] &&
                               c[next][column_field::Position] == wall[column_field::WallEnd];
        if (continued) continue;
        // The wall-end record goes kNValueWallRows slots past its wall, so each wall has its own
        // end slot and none overwrites a wall.
        NValueColumnRecord& end = c[r + kNValueWallRows];
        // The copy keeps the wall's strength, brace, opening and joints; Position moves to the
        // wall's end and WallEnd 0 marks it as a wall end.
        end = wall;
        end[column_field::Position] = wall[column_field::WallEnd];
        end[column_field::WallEnd] = 0;
        end[column_field::Pw] = 0;
    }
    // Packed to the front, then by line and along each line; records with
    // equal keys keep their order (a wall before the wall end at its place).
    std::vector<NValueColumnRecord> used;
    for (const auto& record : c.items)
        if (IsUsed(record) && record[column_field::Storey] == b) used.push_back(record);
    // By line, then along the line: ascending position for X frames, descending for Y frames.
    std::stable_sort(used.begin(), used.end(), [dir](const auto& l, const auto& r) {
        if (l[column_field::Line] != r[column_field::Line]) return l[column_field::Line] < r[column_field::Line];
        return ComesBefore(dir, l[column_field::Position], r[column_field::Position]);
    });
    // Every slot is zeroed, wall-end slots included, and the sorted records go back from slot 1,
    // so used records form a prefix.
    for (auto& record : c.items) record.Fill(0);
    for (std::size_t i = 0; i < used.size(); ++i) c[int(i) + 1] = used[i];
}

void ComputePullOutDifferences(Project& project, StoreyNo storey, Direction dir) {
    NValueResults& t = project.NValue;
    NValueColumnTable& c = NValueTablesOf(t, storey, dir).columns;
    const long double b = StoreyValue(storey);
    // Neighbours go through RecordAt, so the record before slot 1 and the one after the last slot
    // read as the empty record.
    auto L = [&](int n) { return RecordAt(c, n)[column_field::Line]; };
    auto A = [&](int n) { return RecordAt(c, n)[column_field::Position]; };
    auto E = [&](int n) { return RecordAt(c, n)[column_field::WallEnd]; };
    auto S = [&](int n) { return RecordAt(c, n)[column_field::Strength]; };
    auto St = [&](int n) { return RecordAt(c, n)[column_field::Storey]; };
    const int last = NValueColumnTable::kLast;
    // Every rule that holds overwrites Pw; the last one wins.
    for (int n = 1; n <= last; ++n) {
        long double& pw = c[n][column_field::Pw];
        // Slot 1 always takes its strength's absolute value, whatever storey it holds, and then
        // skips the rules below.
        if (n == 1) pw = std::fabs(S(n));
        if (n < 2 || St(n) != b) continue;
        // A wall whose next record is its own wall-end record keeps its full strength.
        if (L(n) > 0 && E(n + 1) == 0 && E(n) == A(n + 1)) pw = std::fabs(S(n));
        const bool sameLineAsPrevious = L(n - 1) == L(n) && L(n - 1) > 0;
        // On a shared line, where the previous wall ends at this record's start, Pw is the
        // difference of the two strengths. Example: 5.0 then 3.2 gives |3.2 − 5.0| = 1.8.
        if (sameLineAsPrevious && E(n - 1) == A(n)) pw = std::fabs(S(n) - S(n - 1));
        // A wall on the same line that starts after a gap takes its full strength.
        if (sameLineAsPrevious && A(n) > 0 && E(n) > 0 && E(n - 1) != A(n)) pw = std::fabs(S(n));
        // A wall whose next record on its line does not start at its end takes its full strength.
        if (L(n) == L(n + 1) && L(n) > 0 && A(n) > 0 && E(n) > 0 && E(n) != A(n + 1))
            pw = std::fabs(S(n));
        // A wall-end record takes its wall's full strength, overriding the difference rule above.
        if (L(n) > 0 && E(n) == 0) pw = std::fabs(S(n));
    }
    // This pass runs after the first, so the first record of a new line, and a record ending where
    // the next line's first record starts, take the full strength.
    for (int n = 2; n <= last; ++n) {
        if (St(n) != b) continue;
        long double& pw = c[n][column_field::Pw];
        if (L(n - 1) != L(n) && L(n - 1) > 0 && L(n) > 0) pw = std::fabs(S(n));
        if (E(n) == A(n + 1) && L(n) != L(n + 1) && L(n) > 0 && L(n + 1) > 0) pw = std::fabs(S(n));
    }
}

void FindOutlineCorners(Project& project, StoreyNo storey) {
    NValueResults& t = project.NValue;
    struct Kept {
        std::int32_t x1, y1, x2, y2;
        std::array<bool, 4> keep{true, true, true, true};  // c1 (x1,y1), c2 (x2,y1), c3 (x2,y2), c4 (x1,y2)
    };
    std::vector<Kept> kept;
    for (const RectRecord& r : Used(RectsOf(project, RL_Gravity, storey))) {
        // Balconies and attic storage are no part of the outline.
        if (r.kind == GK_UpperFloor || (r.kind >= GK_Void && r.kind <= GK_VeryHeavyRoof))
            kept.push_back({r.x1, r.y1, r.x2, r.y2});
    }
    // The count covers the kept rectangles, before any corner is dropped.
    t.OutlineRectCount[storey] = std::int32_t(kept.size());
    auto within = [](std::int32_t v, std::int32_t lo, std::int32_t hi) { return lo <= v && v <= hi; };
    // A corner of j that lies on the edge of i facing it is no outer corner.
    for (const Kept& i : kept)
        for (Kept& j : kept) {
            // A rectangle is never compared with itself.
            if (&i == &j) continue;
            // Where j's y2 edge lies on i's y1 edge, or j's y1 on i's y2, j's corners within i's x
            // range are dropped.
            if (j.y2 == i.y1 && within(j.x1, i.x1, i.x2)) j.keep[3] = false;
            if (j.y2 == i.y1 && within(j.x2, i.x1, i.x2)) j.keep[2] = false;
            if (j.y1 == i.y2 && within(j.x1, i.x1, i.x2)) j.keep[0] = false;
            if (j.y1 == i.y2 && within(j.x2, i.x1, i.x2)) j.keep[1] = false;
            // Likewise side by side, against i's y range from y2 to y1. Example: two equal-height
            // rectangles sharing a vertical edge each drop their two corners on it, leaving 4 of
            // 8.
            if (j.x1 == i.x2 && within(j.y1, i.y2, i.y1)) j.keep[0] = false;
            if (j.x1 == i.x2 && within(j.y2, i.y2, i.y1)) j.keep[3] = false;
            if (j.x2 == i.x1 && within(j.y1, i.y2, i.y1)) j.keep[1] = false;
            if (j.x2 == i.x1 && within(j.y2, i.y2, i.y1)) j.keep[2] = false;
        }
    OutlineCornerTable& corners = t.OutlineCorners[storey];
    // Corners are numbered from 1 in rectangle order, c1 to c4 within each rectangle.
    corners.Fill({});
    int n = 0;
    for (const Kept& k : kept) {
        const std::array<PlanPoint, 4> points{{{k.x1, k.y1}, {k.x2, k.y1}, {k.x2, k.y2}, {k.x1, k.y2}}};
        for (int c = 0; c < 4; ++c)
            if (k.keep[c]) corners[++n] = {points[c].x, points[c].y, true};
    }
}

void MarkCornerColumns(Project& project, StoreyNo storey, Direction dir) {
    NValueResults& t = project.NValue;
    const OutlineCornerTable& corners = t.OutlineCorners[storey];
    for (auto& record : NValueTablesOf(t, storey, dir).columns.items) {
        if (!IsUsed(record)) continue;
        // The record's point in plan pixels is compared exactly with each held corner; a record at
        // no corner keeps its Corner field.
        const PlanPoint at = PlanPointOf(dir, record[column_field::Line], record[column_field::Position]);
        for (const OutlineCorner& corner : corners.items)
            if (corner.held && corner.x == at.x && corner.y == at.y) record[column_field::Corner] = kAtOuterCorner;
    }
}

void WriteUpperRowHeads(Project& project, Direction dir) {
    NValueResults& t = project.NValue;
    StoreyDirNValue sd = NValueTablesOf(t, ST_2F, dir);
    // Column slot n heads result row n for every used record.
    for (int n = 1; n <= kNValueRecords; ++n) {
        const NValueColumnRecord& r = sd.columns[n];
        if (!IsUsed(r)) continue;
        NValueResultRow& row = sd.rows[n];
        WriteRowHead(row, ST_2F, dir, r[column_field::Line], r[column_field::Position], r[column_field::Corner],
                     r[column_field::Pw]);
        // A wall-end record stands at the column where its wall ends.
        row[result_text::Joint] =
            FloatToStr(r[column_field::WallEnd] == 0 ? r[column_field::EndJoint] : r[column_field::StartJoint]);
    }
}

void CalcBraceCorrection(Project& project, StoreyNo storey, Direction dir) {
    NValueResults& t = project.NValue;
    StoreyDirNValue sd = NValueTablesOf(t, storey, dir);
    NValueColumnTable& c = sd.columns;
    // Slot 1 is taken as the start column of its own wall.
    WriteCorrection(c[1], sd.rows[1], BraceEndValue(BraceOf(c[1]).kind, BraceOf(c[1]).size, true));
    for (int n = 2; n <= kNValueRecords; ++n) {
        const NValueColumnRecord& prev = c[n - 1];
        NValueColumnRecord& r = c[n];
        const Brace own = BraceOf(r);
        const bool sameLine = r[column_field::Line] == prev[column_field::Line];
        // A gap: this record does not start where the previous one ends.
        const bool afterGap = r[column_field::Position] != prev[column_field::WallEnd];
        std::optional<int> value;
        // A wall-end record takes the end value of its own wall's brace.
        if (r[column_field::WallEnd] == 0) {
            value = BraceEndValue(own.kind, own.size, false);  // the wall that ends here
        } else if (!sameLine && r[column_field::Line] > 0 && afterGap) {
            // The first column of a line: a window's column takes nothing,
            // a door or full opening leaves the correction unwritten.
            const int opening = int(r[column_field::Opening]);
            // A solid wall's first column takes its brace's start value.
            if (opening == 1) value = 0;
            else if (opening == 0) value = BraceEndValue(own.kind, own.size, true);
        } else if (sameLine && r[column_field::Line] > 0 && afterGap) {
            value = BraceEndValue(own.kind, own.size, true);
        } else if (sameLine && !afterGap) {
            // Where this wall continues the previous one both braces decide together; any other
            // case, such as a new line without a gap, stays unwritten.
            value = BetweenWallsValue(BraceOf(prev), own);
        }
        WriteCorrection(r, sd.rows[n], value);
    }
}

void CalcTopStoreyForce(Project& project, StoreyNo storey, Direction dir) {
    NValueResults& t = project.NValue;
    StoreyDirNValue sd = NValueTablesOf(t, storey, dir);
    const NValueLinkTableType& link = t.NValueLinkTable[dir];
    for (int n = 1; n <= kNValueRecords; ++n) {
        const NValueColumnRecord& r = sd.columns[n];
        if (!IsUsed(r)) continue;
        NValueResultRow& row = sd.rows[n];
        // Starts from the record itself; for a one-storey house the link table row replaces it.
        LinkedColumn col{r[column_field::Line], r[column_field::Position], r[column_field::Pw], r[column_field::Corner],
                         r[column_field::Correction]};
        // The upper storey decides by the corner text of its row head; the
        // only storey of a house reads its column from the link table.
        std::optional<bool> corner;
        if (storey == ST_2F) {
            const std::string& text = row[result_text::Corner];
            // Any other text leaves the corner undecided, and the load texts and To stay unwritten
            // for the row.
            if (text == kAtCornerText || text == kNotAtCornerText) corner = text == kAtCornerText;
        } else {
            // LinkUpperColumns has copied the first-storey columns into the link table before this
            // runs, slot for slot.
            col = LinkRowAt(link, n);
            WriteRowHead(row, ST_1F, dir, col.line, col.position, col.corner, col.pw);
            corner = col.corner == kAtOuterCorner;
        }
        // A top storey carries no upper columns, so the base values 0.4 and 0.6 apply.
        const auto load = corner ? std::optional(LoadCaseOf(project, *corner, false)) : std::nullopt;
        if (load) {
            row[result_text::B1] = load->b1Text;
            row[result_text::LoadTerm] = load->lText;
            // Example: Pw 5.00, correction 0.98, a non-corner column without snow: (5.98 × 0.5 −
            // 1.96 × 0.6) × 2.7 = 4.8978, written 4.90, which gives class 3 where the joint gets a
            // class.
            const long double to = ((col.pw + col.correction) * load->b1 - 1.96L * load->l) * 2.7L;
            row[result_text::To] = FormatFloat("0.00", to);
        }
        const PlanPoint at = PlanPointOf(dir, col.line, col.position);
        if (storey == ST_1F) {
            // Only X rows get the correction text here.
            if (dir == DIR_X) row[result_text::Correction] = FormatFloat("0.00", col.correction);
            LookUpJointType(project, at, row);
        }
        // Second-storey rows carry the joint text WriteUpperRowHeads wrote.
        WriteHardwareClass(sd, n, at);
    }
}

UpperColumnLinks LinkUpperColumns(Project& project, Direction dir) {
    NValueResults& t = project.NValue;
    NValueLinkTableType& link = t.NValueLinkTable[dir];
    NValueLinkTableType& upper = t.NValueUpperTable[dir];
    // Only used records are copied; unused slots keep the zeros ClearDirection left, so link slot
    // n matches column slot n.
    auto copy = [](NValueLinkTableType& to, const NValueColumnTable& from, long double storey) {
        for (int n = 1; n <= kNValueRecords; ++n) {
            const NValueColumnRecord& r = from[n];
            if (!IsUsed(r)) continue;
            to[n][link_field::Line] = r[column_field::Line];
            to[n][link_field::Position] = r[column_field::Position];
            to[n][link_field::WallEnd] = r[column_field::WallEnd];
            to[n][link_field::Pw] = r[column_field::Pw];
            to[n][link_field::Corner] = r[column_field::Corner];
            to[n][link_field::Storey] = storey;
            to[n][link_field::Correction] = r[column_field::Correction];
        }
    };
    copy(link, t.NValueColumns[StoreyDirOf(ST_1F, dir)], 1.0L);
    copy(upper, t.NValueColumns[StoreyDirOf(ST_2F, dir)], 2.0L);

    // An unknown grid module gives 0, which makes every distance below 0.
    const long double module = ModuleLength(project.Items.gridModule);
    // Distance in metres. Example: one kPlanGrid apart at grid module 910 gives 0.91.
    auto metres = [module](long double from, long double to) {
        return std::fabs(from - to) / kPlanGrid * module;
    };
    // One list per lower column slot, indexed n − 1.
    UpperColumnLinks links(kNValueRecords);
    for (int u = 1; u <= kNValueRecords; ++u) {
        const long double line = upper[u][link_field::Line], p = upper[u][link_field::Position];
        if (!(line > 0)) continue;
        UpperColumnLink piece{UpperColumnLink::At, upper[u][link_field::Pw], upper[u][link_field::Corner],
                              upper[u][link_field::Correction], p};
        // The lower columns of the line: one at the point, or the nearest
        // before and after it.
        int at = 0, before = 0, after = 0;
        // At: the first lower column at the point. Before: the last one before it in table order,
        // which the sort along the line makes the nearest. After: the first one past it.
        for (int n = 1; n <= kNValueRecords; ++n) {
            if (link[n][link_field::Line] != line) continue;
            const long double q = link[n][link_field::Position];
            if (q == p && at == 0) at = n;
            if (ComesBefore(dir, q, p)) before = n;
            if (ComesBefore(dir, p, q) && after == 0) after = n;
        }
        // An upper column standing on a lower column hands it its whole force.
        if (at != 0) {
            links[at - 1].push_back(piece);
        } else if (before != 0 && after != 0) {
            piece.whole = false;
            piece.a = metres(p, link[before][link_field::Position]);
            piece.b = metres(p, link[after][link_field::Position]);
            piece.group = UpperColumnLink::After;
            links[before - 1].push_back(piece);
            piece.group = UpperColumnLink::Before;
            links[after - 1].push_back(piece);
        } else if (after != 0) {
            piece.group = UpperColumnLink::Before;
            links[after - 1].push_back(piece);
        } else if (before != 0) {
            piece.group = UpperColumnLink::After;
            links[before - 1].push_back(piece);
        }
    }
    return links;
}

void BuildFrameLines(Project& project, Direction dir) {
    NValueResults& t = project.NValue;
    FrameLineCoordTable& coords = t.FrameLineCoords[dir];
    std::vector<std::int32_t> lines;
    // Lines of both storeys are collected, then sorted and deduplicated by value.
    for (StoreyNo storey : {ST_2F, ST_1F})
        for (const auto& record : t.NValueColumns[StoreyDirOf(storey, dir)].items)
            if (IsUsed(record)) lines.push_back(std::int32_t(record[column_field::Line]));
    // Names in ascending module number: lines of constant y from the largest
    // y, lines of constant x from the smallest x.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    if (dir == DIR_X) std::reverse(lines.begin(), lines.end());
    coords.Fill(0);
    const int first = dir == DIR_X ? kFrameLineNameHalf : 0;  // the half was emptied with the run's tables
    // Every line gets a coordinate, but only the first kFrameLineNameHalf get a name.
    const int named = std::min<int>(int(lines.size()), kFrameLineNameHalf);
    for (int i = 0; i < int(lines.size()); ++i) coords[i + 1] = lines[std::size_t(i)];
    for (int i = 0; i < named; ++i)
        t.FrameLineNames[first + i] = GridName(LineAxis(dir), lines[std::size_t(i)]) + "通";
}

void CalcLowerStoreyForce(Project& project, Direction dir, const UpperColumnLinks& links) {
    NValueResults& t = project.NValue;
    StoreyDirNValue sd = NValueTablesOf(t, ST_1F, dir);
    const NValueLinkTableType& link = t.NValueLinkTable[dir];
    // Round-trips a value through its text, so upper-storey terms use the value as displayed.
    auto readBack = [](long double v) { return StrToFloat(FloatToStr(v)); };
    for (int n = 1; n <= kNValueRecords; ++n) {
        NValueResultRow& row = sd.rows[n];
        const LinkedColumn col = LinkRowAt(link, n);
        if (col.line > 0) WriteRowHead(row, ST_1F, dir, col.line, col.position, col.corner, col.pw);
        const std::vector<UpperColumnLink>& carried = links[std::size_t(n - 1)];
        // A slot with position 0 gets a zero load with empty texts; a column with any carried
        // piece uses the carrying base values.
        const LoadCase load =
            col.position != 0 ? LoadCaseOf(project, col.corner == kAtOuterCorner, !carried.empty()) : LoadCase{0, "", 0, ""};
        // Pieces of strings 8 to 12 and force terms by group: slots 1-2,
        // slot 3, slots 4-5; a group with more columns takes more pieces.
        struct Piece {
            std::array<std::string, 5> text;
            long double term;
        };
        std::array<std::vector<Piece>, 3> groups;
        for (const UpperColumnLink& link : carried) {
            const long double pw2 = readBack(link.pw) + readBack(link.correction);
            const bool cornerAbove = link.corner == kAtOuterCorner;
            // B2 is 0.8 when the upper column is at an outer corner, 0.5 otherwise.
            const long double b2 = cornerAbove ? 0.8L : 0.5L;
            Piece piece{{FormatFloat("0.00", pw2), cornerAbove ? "0.8" : "0.5", "", "", ""}, pw2 * b2};
            if (!link.whole) {
                long double a = link.a, b = link.b;
                // Without two positive distances the split becomes a = 0, b = 1, so W = 1, Before
                // pieces add nothing and After pieces add their full force.
                if (!(a > 0 && b > 0)) a = 0, b = 1;
                // Example: a = 0.91, b = 1.82, W = 2.73: the column after the upper one takes 1/3
                // of pw2 × b2 and the column before it 2/3, so the nearer column takes more.
                const long double w = a + b;
                // Ratio texts are written only when W differs from 1.
                if (w != 1) {
                    piece.text[2] = FormatFloat("0.00", a);
                    piece.text[3] = FormatFloat("0.00", b);
                    piece.text[4] = FormatFloat("0.00", w);
                }
                // The end column of the span takes a / W, its start column b / W.
                piece.term = pw2 * b2 * (link.group == UpperColumnLink::Before ? a : b) / w;
            }
            groups[link.group].push_back(piece);
        }
        for (int s = result_text::Pw2; s <= result_text::W; ++s) {
            std::string joined;
            bool firstPiece = true;
            for (int g = 0; g < 3; ++g) {
                // Group 1 always has one slot and the other groups two, more when they hold more
                // pieces, so the five joined texts line up slot by slot.
                const std::size_t slots = std::max<std::size_t>(groups[g].size(), g == 1 ? 1 : 2);
                for (std::size_t k = 0; k < slots; ++k) {
                    // Slots are joined with " ," even when empty: a row with no pieces gets " , ,
                    // , ," in each of the five cells.
                    if (!firstPiece) joined += " ,";
                    firstPiece = false;
                    if (k < groups[g].size()) joined += groups[g][k].text[std::size_t(s - result_text::Pw2)];
                }
            }
            row[s] = joined;
        }
        row[result_text::B1] = load.b1Text;
        row[result_text::LoadTerm] = load.lText;
        // Pw1 is read back from the row text, so the column's own term uses its displayed value.
        long double sum = (StrToFloat(row[result_text::Pw1]) + col.correction) * load.b1;
        for (const auto& group : groups)
            for (const Piece& piece : group) sum += piece.term;
        const long double to = (sum - 1.96L * load.l) * 2.7L;
        row[result_text::To] = FormatFloat("0.00", to);
        // Unused slots still get their To text but no joint lookup or class.
        if (!(col.line > 0)) continue;
        const PlanPoint at = PlanPointOf(dir, col.line, col.position);
        LookUpJointType(project, at, row);
        WriteHardwareClass(sd, n, at);
    }
}

// ---- The chain of one direction ------------------------------------------------

void CalcNValue(Project& project, Direction dir) {
    NValueResults& t = project.NValue;
    // The direction's tables are cleared first, so an invalid storey count leaves them empty.
    ClearDirection(t, dir);
    if (!IsStoreyCount(project.StoreyCount)) return;
    auto columnsAndCorners = [&](StoreyNo storey) {
        ConvertWallRows(project, storey, dir);
        BuildColumnRecords(project, storey, dir);
        ComputePullOutDifferences(project, storey, dir);
        // Outline corners are recomputed for each storey, since ClearDirection emptied them.
        FindOutlineCorners(project, storey);
        MarkCornerColumns(project, storey, dir);
    };
    // The upper storey is finished first because LinkUpperColumns reads its Pw, corner and
    // correction.
    if (project.StoreyCount == kTwoStoreyHouse) {
        columnsAndCorners(ST_2F);
        WriteUpperRowHeads(project, dir);
        CalcBraceCorrection(project, ST_2F, dir);
        CalcTopStoreyForce(project, ST_2F, dir);
        CountRows(NValueTablesOf(t, ST_2F, dir));
    }
    columnsAndCorners(ST_1F);
    CalcBraceCorrection(project, ST_1F, dir);
    // For a one-storey house the upper table stays cleared, so no lower column carries anything.
    const UpperColumnLinks links = LinkUpperColumns(project, dir);
    BuildFrameLines(project, dir);
    if (project.StoreyCount == kOneStoreyHouse) CalcTopStoreyForce(project, ST_1F, dir);
    else CalcLowerStoreyForce(project, dir, links);
    CountRows(NValueTablesOf(t, ST_1F, dir));
}
