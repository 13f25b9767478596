#include "model/element_skeleton.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "model/general_items_model.h"
#include "model/project_data.h"
#include "platform/numbers.h"

namespace {

struct FixedCurve {
    const char* label;
    const char* strength[5];  // at 1/200, 1/120, 1/60, 1/30, 1/15 rad
};

// Clay walls, braces, exterior and partition finishes (table rows 1..19).
constexpr FixedCurve kFixedCurves[19] = {
    {"T1(土壁厚5cm未満)", {"1.78", "2.11", "2.50", "2.49", "2.45"}},
    {"T2(土壁厚5cm以上7cm未満)", {"2.38", "2.82", "3.35", "3.34", "3.28"}},
    {"T3(土壁厚7cm以上9cm未満)", {"3.17", "3.76", "4.47", "4.45", "4.37"}},
    {"T4(土壁厚9cm以上)", {"3.58", "4.25", "5.05", "5.03", "4.94"}},
    {"R1(片30x90釘接合)", {"2.11", "2.53", "2.92", "2.78", "1.56"}},
    {"R2(たすき30x90釘接合)", {"4.22", "5.06", "5.84", "5.56", "3.12"}},
    {"R3(片45x90釘接合)", {"2.57", "3.02", "3.50", "3.30", "2.44"}},
    {"R4(たすき45x90釘接合)", {"5.14", "6.04", "7.00", "6.60", "4.88"}},
    {"R5(片45x90BP-2)", {"4.65", "5.81", "7.21", "3.52", "2.17"}},
    {"R6(たすき45x90BP-2)", {"9.30", "11.62", "14.42", "7.04", "4.34"}},
    {"M1(木ズリラスモル)", {"4.06", "4.48", "4.82", "3.18", "2.22"}},
    {"S3(サイディング)", {"1.28", "1.49", "1.80", "1.63", "1.43"}},
    {"P1(構造用合板大壁直貼)", {"4.26", "4.99", "6.58", "7.61", "6.95"}},
    {"P2(真壁受材)", {"5.10", "6.51", "9.26", "9.14", "5.51"}},
    {"P3(川の字準耐)", {"2.38", "2.90", "4.09", "4.62", "4.28"}},
    {"L1(真壁ﾗｽﾎﾞｰﾄﾞ)", {"0.52", "0.60", "0.88", "1.33", "2.13"}},
    {"G1(石膏ボード大壁直貼)", {"2.15", "2.30", "2.48", "2.42", "1.52"}},
    {"G2(真壁貫仕様)", {"1.38", "1.62", "2.26", "2.88", "3.09"}},
    {"G3(非耐力大壁)", {"1.91", "2.07", "2.15", "2.00", "1.45"}},
};

constexpr const char* kAngleHeaders[5] = {"1/200", "1/120", "1/60", "1/30", "1/15"};

std::string TableLabel(int row) {
    if (row < kFirstUserRow) return kFixedCurves[row - 1].label;
    if (row < kFirstDamperRow) return std::string("U-") + std::to_string(row - kFirstUserRow + 1);
    return std::string("D") + std::to_string(row - kFirstDamperRow + 1);
}

// The base stiffness of table row `row` for its base strength, as the runs
// take it and so as every list and sheet shows it: 120 times the strength to
// the unit. A damping device's is rounded half away from zero (the wall rows
// read it back from this text); every other element's goes to the nearest
// unit, ties to the even one (2.0375 x 120 is 244.4999.. in long double ->
// 244, 0.0375 x 120 = 4.5 -> 4).
std::string BaseStiffnessText(int row, long double strength) {
    const long double stiffness = strength * 120;
    return FormatFloat("0", row >= kFirstDamperRow ? stiffness : std::nearbyint(stiffness));
}

// Column `col` (1..6) of table row `row` as a table built from `grid` holds
// it: a fixed curve's strength, or the grid's cell of a user element or
// damping device; none where neither gives one.
std::optional<std::string> CurveCell(const TextGrid& grid, int row, int col) {
    if (row < kFirstUserRow) {
        if (col > 5) return std::nullopt;
        return kFixedCurves[row - 1].strength[col - 1];
    }
    const int gridRow = row - kFirstUserRow + 1;
    if (col >= grid.ColCount() || gridRow >= grid.RowCount()) return std::nullopt;
    return grid.Cells(col, gridRow);
}

}  // namespace

const std::vector<std::string>& SkeletonListItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> list;
        for (int row = 1; row <= kLastElementRow; ++row)
            list.push_back(row >= kFirstUserRow ? UserGridLabel(row - kFirstUserRow + 1) : TableLabel(row));
        return list;
    }();
    return items;
}

std::optional<ElementBaseValues> UserElementBaseValues(const TextGrid& grid, int entry) {
    constexpr int kStrengthAt120 = 2;
    const int row = entry + 1;
    long double strength = 0;
    if (entry < 0 || row >= grid.RowCount() || kStrengthAt120 >= grid.ColCount() ||
        !TryStrToFloat(grid.Cells(kStrengthAt120, row), strength))
        return std::nullopt;
    return ElementBaseValues{strength, BaseStiffnessText(kFirstUserRow + entry, strength)};
}

void BuildElementSkeletonTable(Project& p) { BuildElementSkeletonTable(p, p.Items.userElements); }

void BuildElementSkeletonTable(Project& p, const TextGrid& grid) {
    // Built aside and taken over whole, so a value that does not read leaves
    // no half-built table behind.
    SkeletonTable t = p.ElementSkeletonTable;
    for (int c = 1; c <= 5; ++c) t.Cells(c, 0) = kAngleHeaders[c - 1];
    // User elements and damping devices all come from the grid, so what the
    // user sees is what the calculations use.
    for (int row = 1; row <= kLastElementRow; ++row) {
        t.Cells(0, row) = TableLabel(row);
        for (int c = 1; c <= 6; ++c)
            if (std::optional<std::string> text = CurveCell(grid, row, c)) t.Cells(c, row) = std::move(*text);
    }

    for (int row = 1; row <= kLastElementRow; ++row) {
        const std::string& base = t.Cells(2, row);
        if (base.empty()) continue;
        if (std::string refusal = OverLargeStrengthRefusal(base); !refusal.empty())
            throw EConvertError(refusal);
        t.Cells(7, row) = base;
        t.Cells(8, row) = BaseStiffnessText(row, StrToFloat(base));
    }
    Table<long double, 0, 14> strength = p.Items.userElementStrength;
    Table<std::int32_t, 0, 14> stiffness = p.Items.userElementStiffness;
    for (int k = 0; k <= 8; ++k) {
        strength[k] = StrToFloat(t.Cells(2, kFirstUserRow + k));
        stiffness[k] = StrToInt(t.Cells(8, kFirstUserRow + k));
    }

    p.ElementSkeletonTable = t;
    for (int k = 0; k <= 8; ++k) {
        p.Items.userElementStrength[k] = strength[k];
        p.Items.userElementStiffness[k] = stiffness[k];
    }
}

std::optional<SkeletonElementTexts> SkeletonElementOf(const TextGrid& grid, int listIndex) {
    if (listIndex < 0 || listIndex >= kLastElementRow) return std::nullopt;
    const int row = listIndex + 1;
    SkeletonElementTexts e;
    for (int c = 1; c <= 5; ++c) e.strengths[c - 1] = CurveCell(grid, row, c).value_or("");
    e.baseStrength = e.strengths[1];
    long double strength = 0;
    if (TryStrToFloat(e.baseStrength, strength) && OverLargeStrengthRefusal(e.baseStrength).empty())
        e.baseStiffness = BaseStiffnessText(row, strength);
    return e;
}

void ChooseSkeletonElement(GeneralItemsModel& m, int listIndex) {
    m.SkeletonListIndex = listIndex;
    ShowChosenSkeletonElement(m);
}

void ShowChosenSkeletonElement(GeneralItemsModel& m) {
    const std::optional<SkeletonElementTexts> e = SkeletonElementOf(m.UserElementGrid, m.SkeletonListIndex);
    if (!e) return;
    for (int i = 0; i < 5; ++i) m.Edit(kFirstSkeletonEdit + i) = e->strengths[i];
    m.Edit(kFirstSkeletonEdit + 5) = e->baseStrength;
    m.Edit(kFirstSkeletonEdit + 6) = e->baseStiffness;
}
