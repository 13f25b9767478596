#pragma once
#include <string>
#include <vector>

struct Project;

// Fills ElementSkeletonTable (rows 0..34) from the fixed curves and the
// user-element grid of the general items, and the base values of U1..U9.
// A base strength that is no number or is over-large raises EConvertError and
// leaves the table and the base values as they were.
void BuildElementSkeletonTable(Project& project);

// Table rows of the bearing elements.
constexpr int kFirstUserRow = 20;    // U-1 .. U-9 in rows 20..28
constexpr int kFirstDamperRow = 29;  // D1 .. D6 in rows 29..34
constexpr int kLastElementRow = 34;

// The largest base strength (kN/m at 1/120 rad, either sign) of a user
// element or damping device. A wall row adds up to three of them (first face,
// second face, damping device) with a brace and a clay wall; with this bound
// that sum, reduced and taken over the longest frame line, still fits the
// 32-bit stiffness cells of the wall rows.
inline constexpr long double kMaxUserBaseStrength = 100000.0L;
// The refusal of an over-large base strength, quoting its text; empty when the
// text is within the bound or no number at all (the build reports that).
std::string OverLargeStrengthRefusal(const std::string& text);

// The 34 items of the element list; item i shows table row i + 1.
const std::vector<std::string>& SkeletonListItems();
