/*
 * Turns one storey's element lists into its wall-row table. The passes sort the lists, make rows
 * from walls and openings, and order the rows by line and start. They then mark column ends and
 * add the bearing elements (faces, braces, clay walls, dampers) and foundations. Further passes
 * mark openings bounded by walls, set lengths and opening factors, compute reduced values, and
 * apply deterioration and joint factors. FinishWallRows then derives the per-row values, line
 * subtotals and totals. The passes share state only through the row cells of the table, read back
 * as numbers. So later passes depend on earlier ones: the factor passes read ReducedStrength, and
 * FinishWallRows reads both factors and EffectiveLength. Span views a segment along the chosen
 * direction, so the same comparisons serve X and Y rows.
 */
#include "inputcheck/wall_rows_passes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/numbers.h"

namespace {

constexpr std::array<std::string_view, 6> kOpeningKinds{"外マド", "外戸", "間マド",
                                                        "間戸", "間全", "外全"};
constexpr std::array<std::string_view, 3> kDeteriorationStates{"健全", "分劣", "劣化"};
constexpr int kUserElements = 9;  // U1..U9

// The text of a 1-based code in a table of texts, or "" outside it.
template <std::size_t N>
std::string_view TextOfCode(const std::array<std::string_view, N>& texts, int code) {
    return code >= 1 && code <= int(N) ? texts[code - 1] : std::string_view{};
}

int Cell(const WallRow& row, int cell) { return StrToInt(row[cell]); }

// The absolute value gives a positive length whichever way the end points were entered.
std::int64_t Length(const Span& span) { return std::abs(span.end - span.start); }

// Only these six fields move between slots. SortSlots exchanges records only through this
// function.
void SwapSixFields(SegmentRecord& a, SegmentRecord& b) {
    std::swap(a.x1, b.x1);
    std::swap(a.y1, b.y1);
    std::swap(a.x2, b.x2);
    std::swap(a.y2, b.y2);
    std::swap(a.kind, b.kind);
    std::swap(a.grade, b.grade);
}

// The exchange sorts of the element lists over the used slots 1..count: a
// record past the count holds no element, even when a damaged file left one
// there, and never moves into the used slots.
template <typename Exchange>
void SortSlots(SegmentList100& list, Exchange exchange) {
    // A bubble sort of neighbours: count - 1 passes over slots 1..count - 1 are enough for any
    // record to reach its place. An exchange that answers false for equal keys keeps equal records
    // in their order.
    const int lastSlot = UsedCount(list);
    for (int pass = 1; pass < lastSlot; ++pass)
        for (int i = 1; i < lastSlot; ++i)
            if (exchange(list[i], list[i + 1])) SwapSixFields(list[i], list[i + 1]);
}

// Stiffness sums are formed in 64 bits; the user values are bounded so that
// a row's sum stays a 32-bit integer text.
std::string AddStiffness(const std::string& sum, std::int32_t stiffness) {
    // Example: sum "1200" plus stiffness 538 gives "1738".
    return IntToStr(std::int64_t{StrToInt(sum)} + stiffness);
}

void CopyEndPoints(WallRow& row, const SegmentRecord& s) {
    // A coordinate of 0 or below is not written, so that cell keeps whatever it held.
    const std::pair<int, std::int32_t> points[] = {
        {WallRow::X1, s.x1}, {WallRow::Y1, s.y1}, {WallRow::X2, s.x2}, {WallRow::Y2, s.y2}};
    for (const auto& [cell, value] : points)
        if (value > 0) row[cell] = IntToStr(value);
}

void WriteKindAndState(WallRow& row, std::string_view kind, int grade) {
    // An empty kind leaves ElementKind as it was. A grade outside 1..3 writes no deterioration
    // state.
    if (!kind.empty()) row[WallRow::ElementKind] = std::string(kind);
    const std::string_view state = TextOfCode(kDeteriorationStates, grade);
    if (!state.empty()) row[WallRow::DeteriorationState] = std::string(state);
}

// Indexed by the spec kind from 0, so kinds 0 and 6 give no code and zero values. LookUpFace maps
// kinds from the table size (7) upward to the user elements, so kind 7 is U1.
constexpr FixedFace kExteriorFixed[] = {
    {"", "0.0", "0"},         {"M1", "4.48", "538"}, {"S3", "1.49", "179"},
    {"P1", "4.99", "599"},    {"P2", "6.51", "781"}, {"P3", "2.90", "348"},
    {"", "0.0", "0"},
};
// Eleven fixed entries, so for this table kind 11 is U1. Entry 5 gives no code and zero values.
constexpr FixedFace kFinishFixed[] = {
    {"", "0.0", "0"},      {"L1", "0.6", "72"},   {"G1", "2.3", "276"}, {"G2", "1.62", "194"},
    {"G3", "2.07", "248"}, {"", "0.0", "0"},      {"M1", "4.48", "538"}, {"S3", "1.49", "179"},
    {"P1", "4.99", "599"}, {"P2", "6.51", "781"}, {"P3", "2.9", "348"},
};
constexpr FixedFace kNoStrength{"", "0.0", "0"};

bool OnOneLine(const WallRow& a, const WallRow& b, const RowCells& cells) {
    // Line "0" never counts as a shared line, so rows with no line never join.
    return a[cells.line] == b[cells.line] && a[cells.line] != "0";
}
bool Touch(const WallRow& a, const WallRow& b, const RowCells& cells) {
    // True when either row ends where the other starts, whichever comes first in the table.
    return a[cells.start] == b[cells.end] || a[cells.end] == b[cells.start];
}
// b starts where a ends.
bool Follows(const WallRow& a, const WallRow& b, const RowCells& cells) {
    return a[cells.end] == b[cells.start];
}

Span SpanOfPoints(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, Direction dir) {
    // For Y rows, the line is x1 and the ends are the negated y values, so a segment drawn
    // downward still has start < end. Example: y1 = 40, y2 = 20 gives start -40, end -20.
    return dir == DIR_X ? Span{y1, x1, x2} : Span{x1, -y1, -y2};
}

}  // namespace

Span SpanOf(const SegmentRecord& s, Direction dir) { return SpanOfPoints(s.x1, s.y1, s.x2, s.y2, dir); }

// Reads the four coordinates back from the row's text cells.
Span SpanOf(const WallRow& row, Direction dir) {
    return SpanOfPoints(Cell(row, WallRow::X1), Cell(row, WallRow::Y1), Cell(row, WallRow::X2),
                        Cell(row, WallRow::Y2), dir);
}

// True when r lies on the same line as s and inside it, both ends inclusive. Equal spans count.
bool Contains(const Span& s, const Span& r) {
    return s.line == r.line && s.start <= r.start && r.end <= s.end;
}
// True when s lies inside r and is shorter at one end at least. Example: s = [2, 4] inside r = [0,
// 6] is true; equal spans are false.
bool LiesWithin(const Span& s, const Span& r) {
    return s.line == r.line && r.start <= s.start && s.end <= r.end &&
           (r.start < s.start || s.end < r.end);
}
bool Matches(const Span& s, const Span& r) {
    return s.line == r.line && s.start == r.start && s.end == r.end;
}
// True when the spans share some interior length but are not equal. This covers containment either
// way. Spans that only touch, such as [0, 2] and [2, 4], do not overlap.
bool Overlaps(const Span& s, const Span& r) {
    return s.line == r.line && s.start < r.end && s.end > r.start && !Matches(s, r);
}

// ---- Element lists -------------------------------------------------------------

void SortListByLine(SegmentList100& list, Direction dir, int validFrom, int validTo) {
    // A record counts only when its x1 (X direction) or y1 (Y direction) lies in [validFrom,
    // validTo]. An invalid record never exchanges, so it stays in its slot and no record passes
    // it.
    const auto valid = [&](const SegmentRecord& s) {
        const int v = dir == DIR_X ? s.x1 : s.y1;
        return v >= validFrom && v <= validTo;
    };
    SortSlots(list, [&](const SegmentRecord& a, const SegmentRecord& b) {
        // Sorts valid records by ascending line.
        return valid(a) && valid(b) && SpanOf(a, dir).line > SpanOf(b, dir).line;
    });
}

void SortOpeningsAlongLine_X(SegmentList100& list) {
    SortSlots(list, [](const SegmentRecord& a, const SegmentRecord& b) {
        // Exchanges only neighbours with the same y1, so records on different lines never pass
        // each other. Each run of neighbours on one line is ordered by ascending x1, for records
        // at or past the plan minimum.
        return a.y1 == b.y1 && a.y1 >= kPlanMinY && a.x1 > b.x1 && b.x1 >= kPlanMinX;
    });
}

// ---- Rows ------------------------------------------------------------------------

void MakeRows(RowSet set, const SegmentList100& walls, const SegmentList100& openings) {
    // FromWallMark is written in every row 0..kCapacity, including the rows the openings take.
    // SortRows leaves this cell with the row number.
    for (int r = 0; r <= SegmentList100::kCapacity; ++r) set.rows[r][WallRow::FromWallMark] = "1";
    // Openings follow the walls: opening i goes into row wallCount + i. Example: with 5 walls,
    // opening 1 goes into row 6.
    const int wallCount = UsedCount(walls);
    for (int r : UsedNumbers(walls)) {
        WallRow& row = set.rows[r];
        const SegmentRecord& wall = walls[r];
        CopyEndPoints(row, wall);
        // A wall kind other than exterior or partition writes no ElementKind.
        WriteKindAndState(row, wall.kind == WK_Exterior    ? kExteriorWall
                               : wall.kind == WK_Partition ? kPartitionWall
                                                           : std::string_view{},
                          wall.grade);
    }
    for (int i : UsedNumbers(openings)) {
        WallRow& row = set.rows[wallCount + i];
        const SegmentRecord& opening = openings[i];
        // An opening with x1 at 0 or below gets no end points and no FromOpeningMark, but still
        // gets its kind and state.
        if (opening.x1 > 0) {
            CopyEndPoints(row, opening);
            row[WallRow::FromOpeningMark] = "1";
        }
        WriteKindAndState(row, TextOfCode(kOpeningKinds, opening.kind), opening.grade);
    }
    set.count = wallCount + UsedCount(openings);
}

namespace {

// What the row sorts compare, read once per row.
struct RowKey {
    Span span;
    bool hasStart = false;  // Y1 above 0
};

// Positions 1..count of the table, each holding the row it takes.
using RowOrder = std::vector<int>;

// The order the exchange of neighbours "a.line > b.line and b has a start
// point" comes to rest in. A row without a start point is never passed from
// the left: rows after it pass it leftwards only while its line lies above
// theirs. So it splits the table into stretches; a row goes left from its own
// stretch past every row without a start point whose line lies above its
// own, and each stretch ends up ordered by line, keeping the former order
// of equal lines.
void OrderByLine(const std::vector<RowKey>& keys, RowOrder& order) {
    struct Place {
        int stretch;   // number of rows without a start point before it (themselves included)
        bool hasStart;
        std::int64_t line;
    };
    // Entry 0 is a placeholder, so barrier k sits at index k. The walk below never compares entry
    // 0.
    std::vector<std::int64_t> barrierLines{0};  // the line of each row without a start point, from 1
    std::vector<Place> places(keys.size());
    // Position 0 holds row 0 and is left where it is.
    for (int pos = 1; pos < int(order.size()); ++pos) {
        const RowKey& k = keys[order[pos]];
        Place& place = places[order[pos]];
        place.hasStart = k.hasStart;
        place.line = k.span.line;
        // A row without a start point opens its own stretch and sorts first within it.
        if (!k.hasStart) {
            barrierLines.push_back(k.span.line);
            place.stretch = int(barrierLines.size()) - 1;
            continue;
        }
        int stretch = int(barrierLines.size()) - 1;
        while (stretch > 0 && barrierLines[stretch] > k.span.line) --stretch;
        place.stretch = stretch;
    }
    // Orders by stretch, then the barrier first, then rows with a start point by line. stable_sort
    // keeps the former order of equal lines.
    std::stable_sort(order.begin() + 1, order.end(), [&](int a, int b) {
        const Place& pa = places[a];
        const Place& pb = places[b];
        if (pa.stretch != pb.stretch) return pa.stretch < pb.stretch;
        if (pa.hasStart != pb.hasStart) return !pa.hasStart;
        return pa.hasStart && pa.line < pb.line;
    });
}

// The order the exchange of neighbours "same line and a.start > b.start"
// comes to rest in: rows of other lines never pass each other, so each run of
// neighbours on one line ends up ordered by start, keeping the former order
// of equal starts.
void OrderAlongLine(const std::vector<RowKey>& keys, RowOrder& order) {
    const auto end = order.end();
    for (auto run = order.begin() + 1; run != end;) {
        const std::int64_t line = keys[*run].span.line;
        // A run is a stretch of consecutive positions whose line matches the run's first row.
        const auto runEnd = std::find_if(run, end, [&](int r) { return keys[r].span.line != line; });
        std::stable_sort(run, runEnd, [&](int a, int b) { return keys[a].span.start < keys[b].span.start; });
        run = runEnd;
    }
}

}  // namespace

void SortRows(RowSet set, int lastSwappedCell) {
    const int count = set.count;
    // With fewer than two rows there is nothing to order.
    if (count < 2) return;
    // Keys are read from the text cells once, before any cell moves.
    std::vector<RowKey> keys(count + 1);
    for (int r = 1; r <= count; ++r)
        keys[r] = {SpanOf(set.rows[r], set.dir), Cell(set.rows[r], WallRow::Y1) > 0};
    RowOrder order(count + 1);
    // order[p] is the row that position p takes. Position 0 maps to row 0 and is never used.
    std::iota(order.begin(), order.end(), 0);
    // Rows without a start point stay behind the others.
    OrderByLine(keys, order);
    OrderAlongLine(keys, order);

    // Each row moves once. FromWallMark belongs to the row number (rows
    // 0..100), not to the element, so it stays where the wall pass wrote it.
    std::vector<std::vector<std::string>> moving(count + 1);
    for (int r = 1; r <= count; ++r)
        for (int c = WallRow::kFirstCell; c <= lastSwappedCell; ++c)
            if (c != WallRow::FromWallMark) moving[r].push_back(std::move(set.rows[r][c]));
    // Every moved cell is written back exactly once, so each row's strings are moved and never
    // copied.
    for (int pos = 1; pos <= count; ++pos) {
        auto cell = moving[order[pos]].begin();
        for (int c = WallRow::kFirstCell; c <= lastSwappedCell; ++c)
            if (c != WallRow::FromWallMark) set.rows[pos][c] = std::move(*cell++);
    }
}

void MarkColumnEnds(RowSet set, const ColumnList& columns, bool recordEndJoints) {
    // The joint types of the columns at each point: the last one in list
    // order (a later column at a start point overwrites an earlier one) and
    // the smallest (an end point only lowers the joint type).
    struct AtPoint {
        std::int32_t last, smallest;
    };
    // Packs x into the high 32 bits and y into the low 32 bits. Going through uint32 keeps
    // negative coordinates distinct.
    const auto pointKey = [](std::int32_t x, std::int32_t y) {
        return std::uint64_t(std::uint32_t(x)) << 32 | std::uint32_t(y);
    };
    std::unordered_map<std::uint64_t, AtPoint> at;
    for (const ColumnRecord& column : Used(columns)) {
        // Example: columns at one point with joint types 3 and then 2 give last 2, smallest 2.
        // Types 2 and then 3 give last 3, smallest 2.
        const auto [it, added] = at.try_emplace(pointKey(column.x, column.y), AtPoint{column.jointType, column.jointType});
        if (!added) it->second = {column.jointType, std::min(it->second.smallest, column.jointType)};
    }
    const auto find = [&](const WallRow& row, int xCell, int yCell) -> const AtPoint* {
        const auto it = at.find(pointKey(Cell(row, xCell), Cell(row, yCell)));
        return it == at.end() ? nullptr : &it->second;
    };
    for (int r = 1; r <= set.count; ++r) {
        WallRow& row = set.rows[r];
        // A start column sets the joint type to the last column's type and marks the row "0.5".
        if (const AtPoint* start = find(row, WallRow::X1, WallRow::Y1)) {
            row[WallRow::JointHardware] = IntToStr(start->last);
            row[WallRow::ColumnEndMark] = "0.5";
            if (recordEndJoints) row[WallRow::StartColumnJoint] = IntToStr(start->last);
        }
        if (const AtPoint* end = find(row, WallRow::X2, WallRow::Y2)) {
            // Only lowers a joint type the start column gave.
            if (end->smallest < Cell(row, WallRow::JointHardware))
                row[WallRow::JointHardware] = IntToStr(end->smallest);
            // Only with recordEndJoints are the types at the two end columns kept in their own
            // cells.
            if (recordEndJoints) row[WallRow::EndColumnJoint] = IntToStr(end->last);
            // Columns at both ends turn "0.5" into "1". A column at the end only leaves the mark
            // as it was.
            if (row[WallRow::ColumnEndMark] == "0.5") row[WallRow::ColumnEndMark] = "1";
        }
    }
}

// ---- Bearing elements ----------------------------------------------------------

const FaceTable kExteriorFaces{kExteriorFixed};
const FaceTable kFinishFaces{kFinishFixed};

// Three ranges: fixed kinds index the table, the next nine kinds give the project's user elements
// U1..U9, and anything else gives no strength. Example with kExteriorFixed (7 entries): kind 1
// gives M1, and kind 8 gives U2 with its strength written "0.0".
FaceValues LookUpFace(const FaceTable& table, int kind, const Project& project) {
    const int fixed = int(table.fixed.size());
    if (kind >= 0 && kind < fixed) {
        const FixedFace& f = table.fixed[kind];
        return {std::string(f.code), std::string(f.strength), std::string(f.stiffness)};
    }
    if (kind >= fixed && kind < fixed + kUserElements) {
        const int user = kind - fixed;
        return {"U" + IntToStr(user + 1), FormatFloat("0.0", project.Items.userElementStrength[user]),
                FormatFloat("0", project.Items.userElementStiffness[user])};
    }
    return {std::string(kNoStrength.code), std::string(kNoStrength.strength),
            std::string(kNoStrength.stiffness)};
}

// A spec that contains the whole row, where family accepts the row's kind, overwrites the code,
// strength and stiffness and marks the row "1". A spec that lies strictly inside the row marks it
// "2" whatever its kind. Specs are applied in list order, so a later one overwrites an earlier
// one.
void ApplyFirstFaces(RowSet set, const SegmentList50& specs, KindFamily family,
                     const FaceTable& faces, int markCell, const Project& project) {
    for (int r = 1; r <= set.count; ++r) {
        WallRow& row = set.rows[r];
        const Span rowSpan = SpanOf(row, set.dir);
        for (const SegmentRecord& spec : Used(specs)) {
            const Span span = SpanOf(spec, set.dir);
            if (Contains(span, rowSpan) && family(row[WallRow::ElementKind])) {
                FaceValues face = LookUpFace(faces, spec.kind, project);
                row[WallRow::SpecCodes] = std::move(face.code);
                row[WallRow::BaseStrength] = std::move(face.strength);
                row[WallRow::BaseStiffness] = std::move(face.stiffness);
                row[markCell] = "1";
            }
            if (LiesWithin(span, rowSpan)) row[markCell] = "2";
        }
    }
}

// Adds to the values of ApplyFirstFaces, looking up kFinishFaces by the spec's grade and not its
// kind. Example: a row "M1", 4.48, 538 with grade 2 becomes "M1G1", "6.78", "814". No mark is
// written.
void ApplySecondFaces(RowSet set, const SegmentList50& specs, KindFamily family,
                      const Project& project) {
    for (int r = 1; r <= set.count; ++r) {
        WallRow& row = set.rows[r];
        if (!family(row[WallRow::ElementKind])) continue;
        const Span rowSpan = SpanOf(row, set.dir);
        for (const SegmentRecord& spec : Used(specs)) {
            if (!Contains(SpanOf(spec, set.dir), rowSpan)) continue;
            const FaceValues face = LookUpFace(kFinishFaces, spec.grade, project);
            row[WallRow::SpecCodes] += face.code;
            row[WallRow::BaseStrength] = FormatFloat(
                "0.00", StrToFloat(row[WallRow::BaseStrength]) + StrToFloat(face.strength));
            row[WallRow::BaseStiffness] = AddStiffness(row[WallRow::BaseStiffness], StrToInt(face.stiffness));
        }
    }
}

const std::array<SpanElement, 6> kBraces{{
    {"R1", 2.53L, 304}, {"R2", 5.06L, 607}, {"R3", 3.02L, 362},
    {"R4", 6.04L, 725}, {"R5", 5.81L, 697}, {"R6", 11.62L, 1394},
}};
const std::array<SpanElement, 4> kClayWalls{{
    {"T1", 2.11L, 253}, {"T2", 2.82L, 338}, {"T3", 3.76L, 451}, {"T4", 4.25L, 510},
}};

// A kind outside 1..size gives a default SpanElement.
SpanElement LookUpSpanElement(std::span<const SpanElement> table, int kind) {
    return kind >= 1 && kind <= int(table.size()) ? table[kind - 1] : SpanElement{};
}

// Reads device kind k from skeleton-table columns 7 and 8 at row 28 + k, so kind 2 reads row 30
// and is coded "D2". The values are also stored in the project's user-element entries from
// kFirstDeviceEntry. The static_assert places those entries after U1..U9.
SpanElement UseDamper(Project& project, int kind) {
    constexpr int kDevices = 6, kFirstDeviceRow = 29;
    static_assert(kFirstDeviceEntry == kUserElements);
    if (kind < 1 || kind > kDevices) return {};
    const int row = kFirstDeviceRow + kind - 1;
    const SpanElement device{"D" + IntToStr(kind),
                             StrToFloat(project.ElementSkeletonTable.Cells(7, row)),
                             StrToInt(project.ElementSkeletonTable.Cells(8, row))};
    project.Items.userElementStrength[kFirstDeviceEntry + kind - 1] = device.strength;
    project.Items.userElementStiffness[kFirstDeviceEntry + kind - 1] = device.stiffness;
    return device;
}

// With addsValues false, the code is still appended and the strength text is rewritten with
// "0.00", but zero is added.
void AddSpanElement(WallRow& row, const SpanElement& element, bool addsValues) {
    row[WallRow::SpecCodes] += element.code;
    const long double strength = addsValues ? element.strength : 0.0L;
    const std::int32_t stiffness = addsValues ? element.stiffness : 0;
    row[WallRow::BaseStrength] =
        FormatFloat("0.00", StrToFloat(row[WallRow::BaseStrength]) + strength);
    row[WallRow::BaseStiffness] = AddStiffness(row[WallRow::BaseStiffness], stiffness);
}

void ApplySpanElements(RowSet set, const SegmentList50& list, const SpanElementPass& pass,
                       const std::function<SpanElement(int kind)>& lookUp) {
    for (int r = 1; r <= set.count; ++r) {
        WallRow& row = set.rows[r];
        const Span rowSpan = SpanOf(row, set.dir);
        for (const SegmentRecord& element : Used(list)) {
            const Span span = SpanOf(element, set.dir);
            if (Matches(span, rowSpan)) {
                AddSpanElement(row, lookUp(element.kind), Length(rowSpan) >= pass.shortRow);
                row[pass.markCell] = "1";
                if (pass.recordsBrace) {
                    row[WallRow::BraceKind] = IntToStr(element.kind);
                    row[WallRow::BraceGrade] = IntToStr(element.grade);
                }
            }
            if (Overlaps(span, rowSpan)) row[pass.markCell] = "2";
        }
    }
}

void ClearShortWalls(RowSet set) {
    // Solid walls shorter than 24 plan units lose their strength and stiffness, but keep their
    // codes and marks.
    constexpr int kShortWall = 24;
    for (int r = 1; r <= set.count; ++r) {
        WallRow& row = set.rows[r];
        if (!IsSolidWall(row[WallRow::ElementKind]) || Length(SpanOf(row, set.dir)) >= kShortWall)
            continue;
        row[WallRow::BaseStrength] = "0";
        row[WallRow::BaseStiffness] = "0";
    }
}

void ApplyFoundations(RowSet set, const SegmentList50& foundations) {
    for (int r = 1; r <= set.count; ++r) {
        WallRow& row = set.rows[r];
        const Span rowSpan = SpanOf(row, set.dir);
        for (const SegmentRecord& foundation : Used(foundations)) {
            const Span span = SpanOf(foundation, set.dir);
            const int kind = foundation.kind;
            // A foundation of no known class counts as none, so the input
            // check reports the row.
            if (kind < 1 || kind > int(kFoundationClasses.size())) continue;
            // A foundation that contains the row sets the class and mark "1". One that lies
            // strictly inside the row sets only mark "2". A later foundation overwrites an earlier
            // one.
            if (Contains(span, rowSpan)) {
                row[WallRow::FoundationClass] = std::string(kFoundationClasses[kind - 1]);
                row[WallRow::FoundationMark] = "1";
            } else if (LiesWithin(span, rowSpan)) {
                row[WallRow::FoundationMark] = "2";
            }
        }
    }
}

void ApplyUpperStoreyFoundation(RowSet set) {
    for (int r = 1; r <= set.count; ++r) {
        // Every second-storey row takes the first class, so no row of that storey lacks a
        // foundation.
        set.rows[r][WallRow::FoundationClass] = std::string(kFoundationClasses[0]);
        set.rows[r][WallRow::FoundationMark] = "1.0";
    }
}

// Compares only neighbouring rows, so it relies on the rows being ordered along their lines. The
// first sweep marks an opening that directly follows a solid wall on the same line. The second
// spreads the mark forward to openings joined end to start. The third marks an opening just before
// a solid wall. The fourth spreads the mark backward. Each spreading sweep runs in the direction
// it spreads, so a chain of openings takes the mark in one sweep.
void MarkBoundedOpenings(RowSet set, bool wallAfterMayTouchEitherEnd) {
    const RowCells cells = CellsOf(set.dir);
    const int n = set.count;
    WallRowTable& t = set.rows;
    const auto kind = [&](int r) -> const std::string& { return t[r][WallRow::ElementKind]; };
    const auto marked = [&](int r) { return t[r][WallRow::BoundedOpeningMark] == kBoundedOpening; };
    const auto mark = [&](int r) { t[r][WallRow::BoundedOpeningMark] = std::string(kBoundedOpening); };

    for (int r = 1; r <= n - 1; ++r)
        if (IsSolidWall(kind(r)) && IsWindowOrDoor(kind(r + 1)) && OnOneLine(t[r], t[r + 1], cells) &&
            Touch(t[r], t[r + 1], cells))
            mark(r + 1);
    for (int r = 1; r <= n - 1; ++r)
        if (IsWindowOrDoor(kind(r)) && marked(r) && IsWindowOrDoor(kind(r + 1)) &&
            OnOneLine(t[r], t[r + 1], cells) && Follows(t[r], t[r + 1], cells))
            mark(r + 1);
    for (int r = n - 1; r >= 1; --r)
        if (IsWindowOrDoor(kind(r)) && IsSolidWall(kind(r + 1)) && OnOneLine(t[r], t[r + 1], cells) &&
            (wallAfterMayTouchEitherEnd ? Touch(t[r], t[r + 1], cells)
                                        : Follows(t[r], t[r + 1], cells)))
            mark(r);
    for (int r = n - 1; r >= 2; --r)
        if (IsWindowOrDoor(kind(r)) && marked(r) && IsWindowOrDoor(kind(r - 1)) &&
            OnOneLine(t[r], t[r - 1], cells) && Follows(t[r - 1], t[r], cells))
            mark(r - 1);
}

// ---- Lengths and values ------------------------------------------------------


void ApplyLengthsAndOpeningFactors(RowSet set, std::int32_t gridModule) {
    constexpr long double kOpeningWidthCap = 3.0L, kWindowNumerator = 0.4L, kDoorNumerator = 0.2L;
    const long double module = ModuleLength(gridModule);
    const auto lengthOf = [&](const WallRow& row) {
        // The plan length in grid units, divided by kPlanGrid and scaled by the module length.
        return static_cast<long double>(Length(SpanOf(row, set.dir))) / kPlanGrid * module;
    };
    for (int r = 1; r <= set.count; ++r) {
        WallRow& row = set.rows[r];
        // WallLength and EffectiveLength start equal, and the loops below adjust them.
        row[WallRow::WallLength] = FormatFloat("0.00", lengthOf(row));
        row[WallRow::EffectiveLength] = row[WallRow::WallLength];
    }
    // Openings that no wall bounds do not count for strength.
    for (int r = 1; r <= set.count; ++r) {
        WallRow& row = set.rows[r];
        const std::string& kind = row[WallRow::ElementKind];
        // An unbounded window, door or full opening keeps its WallLength, but its EffectiveLength
        // becomes "0.00".
        if (row[WallRow::BoundedOpeningMark] != kBoundedOpening && (IsWindowOrDoor(kind) || IsFullOpening(kind)))
            row[WallRow::EffectiveLength] = "0.00";
    }
    for (int r = 1; r <= set.count; ++r) {
        WallRow& row = set.rows[r];
        long double length = lengthOf(row);
        // A bounded opening of 3.0 or more is capped at 3.0 in both length cells. Its opening
        // factor is then computed from 3.0.
        if (length >= kOpeningWidthCap && row[WallRow::BoundedOpeningMark] == kBoundedOpening) {
            length = kOpeningWidthCap;
            row[WallRow::WallLength] = FormatFloat("0.00", kOpeningWidthCap);
            row[WallRow::EffectiveLength] = row[WallRow::WallLength];
        }
        const std::string& kind = row[WallRow::ElementKind];
        // Solid walls get "1.0". Windows get 0.4 / length, doors 0.2 / length, and full openings
        // "0.0". Example: a window 0.8 long gives "0.50". A length of 0 leaves OpeningFactor as it
        // was.
        if (IsSolidWall(kind)) {
            row[WallRow::OpeningFactor] = "1.0";
        } else if (length > 0) {
            if (IsWindowType(kind)) row[WallRow::OpeningFactor] = FormatFloat("0.00", kWindowNumerator / length);
            if (IsDoorType(kind)) row[WallRow::OpeningFactor] = FormatFloat("0.00", kDoorNumerator / length);
            if (IsFullOpening(kind)) row[WallRow::OpeningFactor] = "0.0";
        }
    }
}

// Example: BaseStrength 4.48 and stiffness 538 with factor "0.50" give ReducedStrength "2.24" and
// ReducedStiffness "269".
void ApplyReducedValues(RowSet set) {
    for (int r = 1; r <= set.count; ++r) {
        WallRow& row = set.rows[r];
        const long double factor = StrToFloat(row[WallRow::OpeningFactor]);
        row[WallRow::ReducedStrength] =
            FormatFloat("0.00", StrToFloat(row[WallRow::BaseStrength]) * factor);
        row[WallRow::ReducedStiffness] =
            FormatFloat("0", StrToInt(row[WallRow::BaseStiffness]) * factor);
    }
}

// ---- Factors --------------------------------------------------------------------

namespace {
// "2.0" is the mark MarkUnderUpperFloor writes.
bool UnderUpperFloor(const WallRow& row) { return row[WallRow::UnderUpperFloorMark] == "2.0"; }
}  // namespace

// A state outside the table skips the row, so both its factor and state stay as they were.
// Otherwise the state cell is replaced; for example "健全" becomes "なし".
void ApplyDeteriorationFactors(RowSet set, const DeteriorationTable& underUpperFloor,
                               const DeteriorationTable& elsewhere) {
    for (int r = 1; r <= set.count; ++r) {
        WallRow& row = set.rows[r];
        const DeteriorationLookup found =
            LookUpDeterioration(UnderUpperFloor(row) ? underUpperFloor : elsewhere,
                                row[WallRow::DeteriorationState],
                                StrToFloat(row[WallRow::ReducedStrength]));
        if (found.factor.empty()) continue;
        row[WallRow::DeteriorationFactor] = found.factor;
        row[WallRow::DeteriorationState] = std::string(found.stateAfter);
    }
}

// JointHardware holds the code MarkColumnEnds wrote; a row with no known code is skipped. An empty
// factor (no foundation class on the first storey) keeps the old JointFactor, but the code is
// still replaced by its label.
void ApplyJointFactors(RowSet set, const JointTable& underUpperFloor, const JointTable& elsewhere) {
    for (int r = 1; r <= set.count; ++r) {
        WallRow& row = set.rows[r];
        const JointLookup found =
            LookUpJoint(UnderUpperFloor(row) ? underUpperFloor : elsewhere,
                        row[WallRow::JointHardware], row[WallRow::FoundationClass],
                        StrToFloat(row[WallRow::ReducedStrength]));
        if (found.label.empty()) continue;
        if (!found.factor.empty()) row[WallRow::JointFactor] = found.factor;
        row[WallRow::JointHardware] = std::string(found.label);
    }
}

// A rect spans x1..x2 and y2..y1, with y1 the larger y. A row is marked only when both end points
// lie in one upper-floor or void rect.
void MarkUnderUpperFloor(RowSet set, const RectList& gravityRects) {
    for (const RectRecord& rect : Used(gravityRects)) {
        if (rect.kind != GK_UpperFloor && rect.kind != GK_Void) continue;
        const auto inside = [&](int x, int y) {
            return rect.x1 <= x && x <= rect.x2 && rect.y2 <= y && y <= rect.y1;
        };
        for (int r = 1; r <= set.count; ++r) {
            WallRow& row = set.rows[r];
            if (inside(Cell(row, WallRow::X1), Cell(row, WallRow::Y1)) &&
                inside(Cell(row, WallRow::X2), Cell(row, WallRow::Y2)))
                row[WallRow::UnderUpperFloorMark] = "2.0";
        }
    }
}

// The smaller of the joint and deterioration factors governs; on a tie, the deterioration factor
// is used. Example: joint 0.7 and deterioration 0.85 give MinFactor "0.7". ReducedMinStrength is
// ReducedStrength times that factor, and WallStrength is EffectiveLength times ReducedMinStrength.
void FinishWallRows(RowSet set) {
    WallRowTable& t = set.rows;
    for (int r = 1; r <= set.count; ++r) {
        WallRow& row = t[r];
        const bool jointGoverns =
            StrToFloat(row[WallRow::JointFactor]) < StrToFloat(row[WallRow::DeteriorationFactor]);
        row[WallRow::MinFactor] = row[jointGoverns ? WallRow::JointFactor : WallRow::DeteriorationFactor];
        const long double factor = StrToFloat(row[WallRow::MinFactor]);
        row[WallRow::ReducedMinStrength] =
            FormatFloat("0.00", StrToFloat(row[WallRow::ReducedStrength]) * factor);
        row[WallRow::ReducedMinStiffness] =
            FormatFloat("0", StrToInt(row[WallRow::ReducedStiffness]) * factor);
        const long double effective = StrToFloat(row[WallRow::EffectiveLength]);
        row[WallRow::WallStrength] =
            FormatFloat("0.00", effective * StrToFloat(row[WallRow::ReducedMinStrength]));
        row[WallRow::WallStiffness] =
            FormatFloat("0", StrToInt(row[WallRow::ReducedMinStiffness]) * effective);
    }

    // A line closes where the next row lies on another line; past the table
    // there is no row, which reads as line "0".
    const int lineCell = CellsOf(set.dir).line;
    const auto lineOf = [&](int r) -> std::string {
        return r <= WallRowTable::kLastRow ? t[r][lineCell] : "0";
    };
    long double strength = 0.0L;
    long long stiffness = 0;
    for (int r = 1; r <= set.count; ++r) {
        const std::string line = lineOf(r);
        // The skip does not reset the running sums, so a row on line "0" neither adds to nor
        // closes a subtotal.
        if (line == "0") continue;  // a row on no line takes part in no subtotal
        strength += StrToFloat(t[r][WallRow::WallStrength]);
        stiffness += StrToInt(t[r][WallRow::WallStiffness]);
        if (line == lineOf(r + 1)) continue;
        t[r][WallRow::LineStrengthSubtotal] = FormatFloat("0.00", strength);
        t[r][WallRow::LineStiffnessSubtotal] = IntToStr(stiffness);
        strength = 0.0L;
        stiffness = 0;
    }

    // The totals include every row, even rows on line "0" that no subtotal counts.
    strength = 0.0L;
    stiffness = 0;
    for (int r = 1; r <= set.count; ++r) {
        strength += StrToFloat(t[r][WallRow::WallStrength]);
        stiffness += StrToInt(t[r][WallRow::WallStiffness]);
    }
    // The totals go into the last row, or into row 0 when the table holds no rows.
    const int last = std::max(set.count, 0);
    t[last][WallRow::StrengthTotal] = FormatFloat("0.00", strength);
    t[last][WallRow::StiffnessTotal] = IntToStr(stiffness);
}
