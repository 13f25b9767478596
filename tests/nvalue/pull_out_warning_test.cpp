// The pull-out warning: which entry it names and how.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nvalue/pull_out_warning.h"
#include "platform/messages.h"

namespace {

struct Entry {
    StoreyDir sd;
    int index, x, y, hardwareClass;
};

// One table case. storeyCount limits which storey tables are scanned, each entry is written at its
// table and index, and text is the expected warning, or nullopt when no warning is due.
struct WarningCase {
    const char* what;
    int storeyCount;
    std::vector<Entry> entries;
    std::optional<std::string> text;
};
// Makes failure output name the case by its description.
void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.what; }

// Every expected warning ends with this tail; only the location before it changes with storey and
// direction.
const std::string kTail = "等で引抜力30kNを超えました。\rしかし計算を続行します。";

class PullOutWarning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(PullOutWarning, NamesTheFirstOffendingColumn) {
    const WarningCase& c = GetParam();
    auto n = std::make_unique<NValueResults>();
    for (const Entry& e : c.entries) n->HardwareClass[e.sd][e.index] = {e.x, e.y, e.hardwareClass};
    EXPECT_EQ(PullOutWarningText(*n, c.storeyCount), c.text);

    // The recorder starts after the text check, so it sees only what WarnPullOutOver30kN shows:
    // the same text once, or nothing.
    ScopedRecordingMessages messages;
    WarnPullOutOver30kN(*n, c.storeyCount);
    EXPECT_EQ(messages.Texts(), c.text ? std::vector<std::string>{*c.text} : std::vector<std::string>{});
}

// Grid numbers: x 180 -> (180 - 72) / 36 = 3, y 1116 -> (1260 - 1116) / 36 = 4;
// x 198 -> 3.5, y 1107 -> 4.25.
INSTANTIATE_TEST_SUITE_P(
    NValue, PullOutWarning,
    ::testing::Values(
        WarningCase{"class 12 in 1F X", 1, {{SD_1F_X, 1, 180, 1116, 12}}, "X3-Y4" + kTail},
        WarningCase{"class 12 in 2F Y", 2, {{SD_2F_Y, 1, 180, 1116, 12}}, "2階Y方向のX3-Y4" + kTail},
        WarningCase{"class 11 in 1F Y at half modules", 1, {{SD_1F_Y, 7, 198, 1107, 11}},
                    "1階Y方向のX3.5-Y4.25" + kTail},
        WarningCase{"class 10 is HDB-30 and within 30 kN", 2, {{SD_1F_X, 1, 180, 1116, 10}}, std::nullopt},
        WarningCase{"the second storey of a one-storey house is not scanned", 1,
                    {{SD_2F_X, 1, 180, 1116, 15}}, std::nullopt},
        WarningCase{"1F X before 2F X; beyond the first hundred entries", 2,
                    {{SD_2F_X, 1, 108, 1260, 13}, {SD_1F_X, 150, 252, 36, 11}}, "X5-Y34" + kTail},
        WarningCase{"first in table order within a table", 2,
                    {{SD_2F_X, 3, 72, 1224, 14}, {SD_2F_X, 2, 144, 1224, 11}}, "2階X方向のX2-Y1" + kTail},
        WarningCase{"no tables calculated", 0, {}, std::nullopt}));

}  // namespace
