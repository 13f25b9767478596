/*
 * Scans the stored hardware classes for the first entry at or above class 11, then builds and
 * shows a warning text that names its column.
 */
#include "nvalue/pull_out_warning.h"

#include "model/run_modes.h"
#include "platform/messages.h"
#include "platform/numbers.h"

namespace {

constexpr int kFirstClassOver30kN = 11;  // HD-35

// "X3-Y4": the grid numbers of the column, in their shortest form.
std::string ColumnName(const HardwareClassEntry& e) {
    // Example: x 180 and y 1116 give (180-72)/36 = 3 and (1260-1116)/36 = 4, so "X3-Y4".
    return "X" + FloatToStr((e.x - 72.0L) / 36.0L) + "-Y" + FloatToStr((1260.0L - e.y) / 36.0L);
}

}  // namespace

std::optional<std::string> PullOutWarningText(const NValueResults& n, int storeyCount) {
    // Any storey count other than kTwoStoreyHouse scans only the first storey.
    const int storeys = storeyCount == kTwoStoreyHouse ? 2 : 1;
    for (int s = 0; s < storeys; ++s)
        for (Direction dir : {DIR_X, DIR_Y}) {
            const StoreyDir sd = StoreyDirOf(StoreyNo(s), dir);
            for (const HardwareClassEntry& e : n.HardwareClass[sd].items) {
                if (e.hardwareClass < kFirstClassOver30kN) continue;
                const std::string where =
                    sd == SD_1F_X ? "" : IntToStr(s + 1) + "階" + DirectionSuffix(dir) + "方向の";
                // Returns at the first match, so only one column is ever named.
                return where + ColumnName(e) + "等で引抜力30kNを超えました。\rしかし計算を続行します。";
            }
        }
    return std::nullopt;
}

void WarnPullOutOver30kN(const NValueResults& n, int storeyCount) {
    if (const auto text = PullOutWarningText(n, storeyCount)) ShowMessage(*text);
}
