#include "score/line_totals.h"

#include <algorithm>

#include "platform/numbers.h"

namespace {

template <int Last>
void Sum(const WallRowTable& rows, std::int32_t rowCount, Direction dir, int totalEntry,
         Table<long double, 0, Last>& strength, Table<long double, 0, Last>& stiffness) {
    strength.Fill(0);
    stiffness.Fill(0);
    const int count = std::clamp<std::int32_t>(rowCount, 0, WallRowTable::kLastRow);
    const int lineCell = dir == DIR_X ? WallRow::Y1 : WallRow::X1;
    for (int r = 1; r <= count; ++r) {
        const WallRow& row = rows[r];
        const int entry = FrameLineEntry(dir, StrToInt(row[lineCell]));
        if (entry >= 0) {
            strength[entry] += StrToFloat(row[WallRow::LineStrengthSubtotal]);
            stiffness[entry] += StrToInt(row[WallRow::LineStiffnessSubtotal]);
        }
        strength[totalEntry] += StrToFloat(row[WallRow::StrengthTotal]);
        stiffness[totalEntry] += StrToInt(row[WallRow::StiffnessTotal]);
    }
}

}  // namespace

int FrameLineEntry(Direction dir, int c) {
    if (dir == DIR_X) return c >= 36 && c <= 1260 && (c - 36) % 6 == 0 ? (c - 36) / 6 : -1;
    if (c == kPlanMaxX) return kRightAxisLineY;
    return c >= 72 && c <= 822 && (c - 66) % 6 == 0 ? (c - 66) / 6 : -1;
}

int FrameLineCoordinate(Direction dir, int entry) {
    if (dir == DIR_X) return 6 * entry + 36;
    return entry == kRightAxisLineY ? kPlanMaxX : 6 * entry + 66;
}

const std::vector<int>& FrameLineEntries(Direction dir) {
    static const std::vector<int> x = [] {
        std::vector<int> v;
        for (int j = 0; j <= 204; ++j) v.push_back(j);
        return v;
    }();
    static const std::vector<int> y = [] {
        std::vector<int> v;
        for (int i = 1; i <= 126; ++i) v.push_back(i);
        v.push_back(kRightAxisLineY);
        return v;
    }();
    return dir == DIR_X ? x : y;
}

void SumWallsPerLine(Project& p, StoreyNo storey, Direction dir) {
    const StoreyDir sd = StoreyDirOf(storey, dir);
    const bool first = storey == ST_1F;
    if (dir == DIR_X)
        Sum(WallRowsOf(p, sd), WallRowCountOf(p, sd), dir, kLineTotalX,
            first ? p.LineStrength_1F_X : p.LineStrength_2F_X, first ? p.LineStiffness_1F_X : p.LineStiffness_2F_X);
    else
        Sum(WallRowsOf(p, sd), WallRowCountOf(p, sd), dir, kLineTotalY,
            first ? p.LineStrength_1F_Y : p.LineStrength_2F_Y, first ? p.LineStiffness_1F_Y : p.LineStiffness_2F_Y);
}
