#pragma once
// The passes that turn one storey's element lists into a wall-row table, in
// the order the builders run them. Each pass works on one table (one storey
// and direction); the storeys differ only in the lists, code tables and
// factor tables they hand in, and in the few switches named below.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "model/project_data.h"
#include "inputcheck/wall_rows_factors.h"

// One wall-row table with its count and direction, as the passes see it.
struct RowSet {
    WallRowTable& rows;
    std::int32_t& count;
    Direction dir;
};

// Where a segment or row lies: its line and its extent along the line, with
// positions growing from start to end (on a Y line they grow as y falls).
// 64-bit, so that turning a y round never overflows.
struct Span {
    std::int64_t line = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
};
Span SpanOf(const SegmentRecord& segment, Direction dir);
Span SpanOf(const WallRow& row, Direction dir);
// The segment holds the row between its ends (ends may coincide).
bool Contains(const Span& segment, const Span& row);
// The segment lies on the row and is shorter than it.
bool LiesWithin(const Span& segment, const Span& row);
bool Matches(const Span& segment, const Span& row);
// They share a stretch of positive length and do not match.
bool Overlaps(const Span& segment, const Span& row);

// ---- Element lists -------------------------------------------------------

// Exchange sort of slots 1..100 by line (y1 for X lists, x1 for Y lists).
// Only records whose validity coordinate (x1 for X lists, y1 for Y lists)
// lies in validFrom..validTo take part; an exchange leaves each slot's mark.
void SortListByLine(SegmentList100& list, Direction dir, int validFrom, int validTo);
// First storey, X openings: within a line by x1.
void SortOpeningsAlongLine_X(SegmentList100& list);

// ---- Rows ------------------------------------------------------------------

// Rows 0..100 from wall slots 0..100 (FromWallMark "1" on each), then one
// row per opening after the walls; sets the count.
void MakeRows(RowSet set, const SegmentList100& walls, const SegmentList100& openings);
// Rows 1..count by line and then start; an exchange moves cells
// 1..lastSwappedCell but FromWallMark.
void SortRows(RowSet set, int lastSwappedCell);
// JointHardware and ColumnEndMark from the columns at the row ends; the
// second storey also records the joint types of both ends (cells 38, 39).
void MarkColumnEnds(RowSet set, const ColumnList& columns, bool recordEndJoints);

// ---- Bearing elements -----------------------------------------------------

// A face code table: entries 0..size-1 fixed, then the user elements U1..U9.
struct FixedFace {
    std::string_view code;
    std::string_view strength;
    std::string_view stiffness;
};
struct FaceTable {
    std::span<const FixedFace> fixed;
};
// Exterior first face (18-entry list) and the 22-entry face list (partition
// faces and every second face).
extern const FaceTable kExteriorFaces;
extern const FaceTable kFinishFaces;

struct FaceValues {
    std::string code, strength, stiffness;
};
// Kinds beyond U9 (U10..U12 of the editor's lists) and kinds outside every
// list are taken as the entry without strength.
FaceValues LookUpFace(const FaceTable& table, int kind, const Project& project);

// First face: a segment containing a row of its family sets SpecCodes and the
// base values; a segment lying within any row marks it "2".
void ApplyFirstFaces(RowSet set, const SegmentList50& specs, KindFamily family,
                     const FaceTable& faces, int markCell, const Project& project);
// Second face (grade field): appended to each row of the family it contains.
void ApplySecondFaces(RowSet set, const SegmentList50& specs, KindFamily family,
                      const Project& project);

struct SpanElement {
    std::string code;
    long double strength = 0;
    std::int32_t stiffness = 0;
};
extern const std::array<SpanElement, 6> kBraces;     // R1..R6
extern const std::array<SpanElement, 4> kClayWalls;  // T1..T4
// Kinds outside the table add nothing.
SpanElement LookUpSpanElement(std::span<const SpanElement> table, int kind);

// Damping device D1..D6 from the skeleton table; on use its values are
// recorded in Items.userElementStrength/userElementStiffness.
SpanElement UseDamper(Project& project, int kind);

struct SpanElementPass {
    int markCell;
    int shortRow;       // rows shorter than this (plan pixels) get the code only
    bool recordsBrace;  // BraceKind and BraceGrade of the matching brace
};
inline constexpr SpanElementPass kBracePass{WallRow::BraceMark, 36, true};
inline constexpr SpanElementPass kClayWallPass{WallRow::ClayWallMark, 0, false};
// Damping devices share the clay walls' mark.
inline constexpr SpanElementPass kDamperPass = kClayWallPass;

// An element spanning exactly a row adds its code and values (lookUp is asked
// only then); one overlapping it otherwise marks it "2".
void ApplySpanElements(RowSet set, const SegmentList50& list, const SpanElementPass& pass,
                       const std::function<SpanElement(int kind)>& lookUp);

// Solid walls shorter than 24 plan pixels lose their base values.
void ClearShortWalls(RowSet set);
// First storey: FoundationClass and FoundationMark from the foundations.
void ApplyFoundations(RowSet set, const SegmentList50& foundations);
// Second storey: it stands on the first, so every row takes class I and the
// mark "1.0".
void ApplyUpperStoreyFoundation(RowSet set);
// BoundedOpeningMark kBoundedOpening on the window and door openings of a run that a
// solid wall on the line touches. The first storey lets an opening before a
// wall touch it at either end; the second storey asks for the wall to follow.
void MarkBoundedOpenings(RowSet set, bool wallAfterMayTouchEitherEnd);

// ---- Lengths and values ---------------------------------------------------

// WallLength, EffectiveLength and OpeningFactor of every row.
void ApplyLengthsAndOpeningFactors(RowSet set, std::int32_t gridModule);
// ReducedStrength and ReducedStiffness from the opening factor.
void ApplyReducedValues(RowSet set);

// ---- Factors ----------------------------------------------------------------

// Each row takes the first table when its UnderUpperFloorMark is "2.0".
void ApplyDeteriorationFactors(RowSet set, const DeteriorationTable& underUpperFloor,
                               const DeteriorationTable& elsewhere);
void ApplyJointFactors(RowSet set, const JointTable& underUpperFloor,
                       const JointTable& elsewhere);
// First storey: "2.0" on rows with both ends in a centre-of-gravity rectangle
// of kind 1 (upper floor) or 3 (void).
void MarkUnderUpperFloor(RowSet set, const RectList& gravityRects);

// Minimum factor, reduced minimum values, wall values, line subtotals and the
// totals on the last row.
void FinishWallRows(RowSet set);
