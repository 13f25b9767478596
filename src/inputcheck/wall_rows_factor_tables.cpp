/*
 * Holds the joint and deterioration factor tables as constexpr data, and binds each rule array to
 * a label set and a foundation flag in the exported JointTable objects. Each joint rule gives six
 * cells in the bands of kJointBandEdges, with literals in the open end bands and literals or lines
 * in the closed ones. A static_assert checks at compile time that no rule puts a line in band 0 or
 * the last band, because FactorText needs a lower edge and a width to evaluate a line.
 * Deterioration tables give three states with four literal cells each, plus the state text that
 * replaces the row's state after lookup.
 */
#include "inputcheck/wall_rows_factor_tables.h"

namespace {

// Packs the six cells in band order, so each rule reads left to right from P < 1.0 up to P >= 7.0.
constexpr JointCells Cells(FactorCell below1, FactorCell band1to2, FactorCell band2to3,
                           FactorCell band3to5, FactorCell band5to7, FactorCell above7) {
    return {below1, band1to2, band2to3, band3to5, band5to7, above7};
}

constexpr const char* kI = "基Ⅰ";
constexpr const char* kII = "基Ⅱ";
constexpr const char* kIII = "基Ⅲ";

// LookUpJoint scans these rules in order and takes the first whose code matches and whose
// foundation is empty or equal. Code "1" has an empty foundation, so it holds for any class.
// Example: code "2", kI, P = 2.5 falls in band 2 (2.0 <= P < 3.0), so Line(1.0, -0.1) gives (2.5 -
// 2.0) * -0.1 / 1.0 + 1.0 = 0.95, written "0.95".
constexpr JointRule kOneStoreyPartNoSnow[] = {
    {"1", "", Cells(Lit("1.0"), Lit("0.7"), Line(0.7L, -0.1L), Line(0.6L, -0.1L), Line(0.5L, -0.2L), Lit("0.3"))},
    {"2", kI, Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, -0.1L), Line(0.9L, -0.05L), Line(0.85L, -0.05L), Lit("0.8"))},
    {"2", kII, Cells(Lit("1.0"), Lit("0.85"), Line(0.85L, -0.1L), Line(0.75L, -0.05L), Line(0.7L, 0.0L), Lit("0.7"))},
    {"2", kIII, Cells(Lit("1.0"), Lit("0.7"), Line(0.7L, 0.0L), Line(0.7L, -0.05L), Line(0.65L, -0.05L), Lit("0.6"))},
    {"3", kI, Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, 0.0L), Line(1.0L, 0.0L), Line(1.0L, 0.0L), Lit("1.0"))},
    {"3", kII, Cells(Lit("1.0"), Lit("0.85"), Line(0.85L, 0.0L), Line(0.85L, -0.05L), Line(0.8L, 0.0L), Lit("0.8"))},
    {"3", kIII, Cells(Lit("1.0"), Lit("0.7"), Line(0.7L, 0.0L), Line(0.7L, 0.0L), Line(0.7L, 0.0L), Lit("0.7"))},
};

// Neighbouring cells meet at the edges. For code "1", the line falls from 1.0 at 2.0 to 0.75 at
// 3.0. Band 3 starts at 0.75 and, over its width of 2.0, falls by 0.1 to 0.65 at 5.0. Band 4
// starts at 0.65 and falls to 0.35 at 7.0, which is the literal above 7.0.
constexpr JointRule kOneStoreyPartSnow[] = {
    {"1", "", Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, -0.25L), Line(0.75L, -0.1L), Line(0.65L, -0.3L), Lit("0.35"))},
    {"2", kI, Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, -0.1L), Line(0.9L, -0.05L), Line(0.85L, -0.05L), Lit("0.8"))},
    {"2", kII, Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, -0.2L), Line(0.8L, -0.1L), Line(0.7L, 0.0L), Lit("0.7"))},
    {"2", kIII, Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, -0.25L), Line(0.75L, -0.1L), Line(0.65L, -0.05L), Lit("0.6"))},
    {"3", kI, Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, 0.0L), Line(1.0L, 0.0L), Line(1.0L, 0.0L), Lit("1.0"))},
    {"3", kII, Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, -0.15L), Line(0.85L, -0.05L), Line(0.8L, 0.0L), Lit("0.8"))},
    {"3", kIII, Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, -0.25L), Line(0.75L, -0.05L), Line(0.7L, 0.0L), Lit("0.7"))},
};

// Example: code "1", P = 6.0 is in band 4 (5.0 <= P < 7.0, width 2.0), so Line(0.7, -0.1) gives
// (6.0 - 5.0) * -0.1 / 2.0 + 0.7 = 0.65.
constexpr JointRule kTwoStoreyPartNoSnow[] = {
    {"1", "", Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, -0.2L), Line(0.8L, -0.1L), Line(0.7L, -0.1L), Lit("0.6"))},
    {"2", kI, Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, 0.0L), Line(1.0L, -0.1L), Line(0.9L, -0.1L), Lit("0.8"))},
    {"2", kII, Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, -0.1L), Line(0.9L, -0.1L), Line(0.8L, -0.1L), Lit("0.7"))},
    {"2", kIII, Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, -0.2L), Line(0.8L, -0.1L), Line(0.7L, -0.1L), Lit("0.6"))},
    {"3", kI, Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, 0.0L), Line(1.0L, 0.0L), Line(1.0L, 0.0L), Lit("1.0"))},
    {"3", kII, Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, -0.1L), Line(0.9L, -0.05L), Line(0.85L, -0.05L), Lit("0.8"))},
    {"3", kIII, Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, -0.2L), Line(0.8L, -0.1L), Line(0.7L, -0.1L), Lit("0.6"))},
};

// Band 2 is the literal "1.0" in every rule here, so the lines start only at 3.0.
constexpr JointRule kTwoStoreyPartSnow[] = {
    {"1", "", Cells(Lit("1.0"), Lit("1.0"), Lit("1.0"), Line(1.0L, -0.15L), Line(0.85L, -0.1L), Lit("0.75"))},
    {"2", kI, Cells(Lit("1.0"), Lit("1.0"), Lit("1.0"), Line(1.0L, -0.05L), Line(0.95L, 0.0L), Lit("0.95"))},
    {"2", kII, Cells(Lit("1.0"), Lit("1.0"), Lit("1.0"), Line(1.0L, -0.1L), Line(0.9L, -0.05L), Lit("0.85"))},
    {"2", kIII, Cells(Lit("1.0"), Lit("1.0"), Lit("1.0"), Line(1.0L, -0.15L), Line(0.85L, -0.1L), Lit("0.75"))},
    {"3", kI, Cells(Lit("1.0"), Lit("1.0"), Lit("1.0"), Line(1.0L, 0.0L), Line(1.0L, 0.0L), Lit("1.0"))},
    {"3", kII, Cells(Lit("1.0"), Lit("1.0"), Lit("1.0"), Line(1.0L, -0.1L), Line(0.9L, -0.05L), Lit("0.85"))},
    {"3", kIII, Cells(Lit("1.0"), Lit("1.0"), Lit("1.0"), Line(1.0L, -0.15L), Line(0.85L, -0.1L), Lit("0.75"))},
};

// Every foundation is empty and the tables built from these rules pass false for needsFoundation,
// so the row's foundation class never affects the factor. Code "3" is "1.0" in every band.
constexpr JointRule kUpperStoreyNoSnow[] = {
    {"1", "", Cells(Lit("1.0"), Lit("0.7"), Line(0.7L, -0.35L), Line(0.35L, -0.1L), Line(0.25L, -0.05L), Lit("0.2"))},
    {"2", "", Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, -0.2L), Line(0.8L, -0.15L), Line(0.65L, -0.15L), Lit("0.5"))},
    {"3", "", Cells(Lit("1.0"), Lit("1.0"), Lit("1.0"), Lit("1.0"), Lit("1.0"), Lit("1.0"))},
};

// Nailed joints fall from 0.6 at 5.0 to 0.5 at 7.0, where the band above
// holds 0.5, so the line meets its neighbours.
constexpr JointRule kUpperStoreySnow[] = {
    {"1", "", Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, -0.25L), Line(0.75L, -0.15L), Line(0.6L, -0.1L), Lit("0.5"))},
    {"2", "", Cells(Lit("1.0"), Lit("1.0"), Line(1.0L, -0.1L), Line(0.9L, -0.05L), Line(0.85L, -0.1L), Lit("0.75"))},
    {"3", "", Cells(Lit("1.0"), Lit("1.0"), Lit("1.0"), Lit("1.0"), Lit("1.0"), Lit("1.0"))},
};

// Fails if any rule has a line in band 0 or the last band. FactorText would then read edges[band -
// 1] with band 0, or edges[band] past the end. The static_assert below turns such a table into a
// compile error.
template <std::size_t N>
constexpr bool WellFormed(const JointRule (&rules)[N]) {
    for (const JointRule& rule : rules)
        if (!LinesOnlyInClosedBands(rule.cells)) return false;
    return true;
}
static_assert(WellFormed(kOneStoreyPartNoSnow) && WellFormed(kOneStoreyPartSnow) &&
              WellFormed(kTwoStoreyPartNoSnow) && WellFormed(kTwoStoreyPartSnow) &&
              WellFormed(kUpperStoreyNoSnow) && WellFormed(kUpperStoreySnow));

}  // namespace

// Indexed by code position ("1", "2", "3") and then by band. LookUpJoint writes the label into
// JointHardware even when it finds no factor.
const JointLabels kJointLabels{{
    {"釘", "釘", "釘", "釘", "釘", "釘"},
    {"VP", "VP", "VP", "VP", "VP", "VP"},
    {"告", "告", "告", "告", "告", "告"},
}};
// Differs from kJointLabels only for code "3" in band 1 (1.0 <= P < 2.0).
const JointLabels kJointLabelsKoku1{{
    {"釘", "釘", "釘", "釘", "釘", "釘"},
    {"VP", "VP", "VP", "VP", "VP", "VP"},
    {"告", "告1", "告", "告", "告", "告"},
}};

// The third argument is needsFoundation: true for every first-storey table, so a row without a
// known foundation class gets its label but no factor. The Snow and Snow_Koku1 tables share one
// rule array and differ only in their labels.
const JointTable kJointOneStoreyPart_NoSnow{kOneStoreyPartNoSnow, kJointLabelsKoku1, true};
const JointTable kJointOneStoreyPart_Snow{kOneStoreyPartSnow, kJointLabels, true};
const JointTable kJointOneStoreyPart_Snow_Koku1{kOneStoreyPartSnow, kJointLabelsKoku1, true};
const JointTable kJointTwoStoreyPart_NoSnow{kTwoStoreyPartNoSnow, kJointLabels, true};
const JointTable kJointTwoStoreyPart_Snow{kTwoStoreyPartSnow, kJointLabels, true};
const JointTable kJointUpperStorey_NoSnow{kUpperStoreyNoSnow, kJointLabels, false};
const JointTable kJointUpperStorey_Snow{kUpperStoreySnow, kJointLabels, false};

// Looked up by the bands of kDeteriorationBandEdges (2.5, 4.0, 6.0). All cells are literal, so no
// line is evaluated. The third text replaces the row's state, so "健全" becomes "なし". Example: "分劣"
// at P = 3.0 is band 1 and gives "0.7".
const DeteriorationTable kDeteriorationOneStoreyPart{{
    {"健全", {Lit("1.0"), Lit("1.0"), Lit("1.0"), Lit("1.0")}, "なし"},
    {"分劣", {Lit("0.85"), Lit("0.7"), Lit("0.6"), Lit("0.6")}, "分劣"},
    {"劣化", {Lit("0.7"), Lit("0.35"), Lit("0.25"), Lit("0.2")}, "劣化"},
}};
// Example: "劣化" at P = 5.0 falls in band 2 (4.0 <= P < 6.0) and gives "0.7", against "0.25" in the
// one-storey part table.
const DeteriorationTable kDeteriorationTwoStoreyPart{{
    {"健全", {Lit("1.0"), Lit("1.0"), Lit("1.0"), Lit("1.0")}, "なし"},
    {"分劣", {Lit("1.0"), Lit("0.9"), Lit("0.8"), Lit("0.8")}, "分劣"},
    {"劣化", {Lit("1.0"), Lit("0.8"), Lit("0.7"), Lit("0.6")}, "劣化"},
}};
