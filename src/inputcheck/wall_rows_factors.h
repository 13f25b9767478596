#pragma once
// The banded factor engine: a row's joint and deterioration factors are looked
// up by the band of its ReducedStrength. Tables are plain data (see
// wall_rows_factor_tables.h); this engine reads them for either storey.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// One cell of a banded table: a literal text written unchanged, or a straight
// line over the band from `start` at its lower edge, changing by `slope` over
// the whole band (the slope is a decimal constant of its own, not end - start,
// so halves round as the printed tables expect).
struct FactorCell {
    std::string_view literal;
    long double start = 0.0L;
    long double slope = 0.0L;

    constexpr bool IsLine() const { return literal.empty(); }
};

constexpr FactorCell Lit(std::string_view text) { return FactorCell{text}; }
constexpr FactorCell Line(long double start, long double slope) {
    return FactorCell{{}, start, slope};
}

// Bands: band 0 is P < edges[0], band i is edges[i-1] <= P < edges[i], the
// last band is P >= edges.back(); each contains its lower edge.
inline constexpr std::array<long double, 5> kJointBandEdges{1.0L, 2.0L, 3.0L, 5.0L, 7.0L};
inline constexpr std::array<long double, 3> kDeteriorationBandEdges{2.5L, 4.0L, 6.0L};
inline constexpr std::size_t kJointBands = kJointBandEdges.size() + 1;
inline constexpr std::size_t kDeteriorationBands = kDeteriorationBandEdges.size() + 1;

using JointCells = std::array<FactorCell, kJointBands>;
using DeteriorationCells = std::array<FactorCell, kDeteriorationBands>;

std::size_t BandOf(std::span<const long double> edges, long double p);

// The text a cell gives for P in `band`. A line is evaluated in the order
// subtract the lower edge, multiply by the slope, divide by the band width,
// add the start, and written with "0.00".
std::string FactorText(const FactorCell& cell, std::span<const long double> edges,
                       std::size_t band, long double p);

// Lines need a lower edge and a width: only the closed bands may hold them.
template <std::size_t N>
constexpr bool LinesOnlyInClosedBands(const std::array<FactorCell, N>& cells) {
    for (std::size_t band = 0; band < N; ++band)
        if (cells[band].IsLine() && (band == 0 || band == N - 1)) return false;
    return true;
}

// Foundation classes as FoundationClass holds them.
inline constexpr std::array<std::string_view, 3> kFoundationClasses{"基Ⅰ", "基Ⅱ", "基Ⅲ"};
// Joint-type codes as the column pass leaves them in JointHardware.
inline constexpr std::array<std::string_view, 3> kJointCodes{"1", "2", "3"};

struct JointRule {
    std::string_view code;        // one of kJointCodes
    std::string_view foundation;  // one of kFoundationClasses; empty: any class
    JointCells cells;
};

// The label that replaces a code in JointHardware, by code ("1".."3") and band.
using JointLabels = std::array<std::array<std::string_view, kJointBands>, 3>;

struct JointTable {
    std::span<const JointRule> rules;
    const JointLabels& labels;
    // First storey: a row whose FoundationClass is none of the three classes
    // gets no factor (it still gets its label).
    bool needsFoundation;
};

struct DeteriorationRule {
    std::string_view state;  // "健全", "分劣", "劣化"
    DeteriorationCells cells;
    std::string_view stateAfter;
};
using DeteriorationTable = std::array<DeteriorationRule, 3>;

struct JointLookup {
    std::string factor;  // empty: no factor is written
    std::string_view label;
};
// Empty label: the code is none of kJointCodes and the row is left alone.
JointLookup LookUpJoint(const JointTable& table, std::string_view code,
                        std::string_view foundation, long double p);

struct DeteriorationLookup {
    std::string factor;  // empty: the state is none of the table's
    std::string_view stateAfter;
};
DeteriorationLookup LookUpDeterioration(const DeteriorationTable& table,
                                        std::string_view state, long double p);
