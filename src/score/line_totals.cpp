/*
 * Maps plan coordinates to frame-line entries and totals each storey's wall strength and stiffness
 * per line. X lines lie every 6 units from 36 (entries 0–204). Y lines lie every 6 units from 72
 * (entries 1–126), plus a right-axis entry at kPlanMaxX. FrameLineCoordinate inverts
 * FrameLineEntry, and FrameLineEntries lists the entries in this order.
 */
#include "score/line_totals.h"

#include <algorithm>

#include "platform/numbers.h"


int FrameLineEntry(Direction dir, int c) {
    // For example, c = 48 gives entry 2, while c = 50 or c = 1266 gives -1.
    if (dir == DIR_X) return c >= 36 && c <= 1260 && (c - 36) % 6 == 0 ? (c - 36) / 6 : -1;
    // kPlanMaxX is checked first, so it maps to the right-axis entry even if it also lies on the
    // 6-unit grid.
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
    LineTable& strength = p.Score.LineStrength[sd];
    LineTable& stiffness = p.Score.LineStiffness[sd];
    // Both tables are cleared first, so repeated calls do not accumulate.
    strength.Fill(0);
    stiffness.Fill(0);
    const int totalEntry = dir == DIR_X ? kLineTotalX : kLineTotalY;
    const int count = std::clamp<std::int32_t>(WallRowCountOf(p, sd), 0, WallRowTable::kLastRow);
    const int lineCell = dir == DIR_X ? WallRow::Y1 : WallRow::X1;
    const WallRowTable& rows = WallRowsOf(p, sd);
    for (int r = 1; r <= count; ++r) {
        const WallRow& row = rows[r];
        // X walls are placed by their Y1 cell and Y walls by their X1 cell, and a wall on no line
        // still counts in the total entry.
        const int entry = FrameLineEntry(dir, StrToInt(row[lineCell]));
        if (entry >= 0) {
            strength[entry] += StrToFloat(row[WallRow::LineStrengthSubtotal]);
            stiffness[entry] += StrToInt(row[WallRow::LineStiffnessSubtotal]);
        }
        strength[totalEntry] += StrToFloat(row[WallRow::StrengthTotal]);
        stiffness[totalEntry] += StrToInt(row[WallRow::StiffnessTotal]);
    }
}
