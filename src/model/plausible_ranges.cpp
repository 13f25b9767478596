/*
 * Holds the plausible ranges as constants and hands them out through accessors. HeightRange maps a
 * height item number to its range through a table. Within tests a value against a range's closed
 * bounds, and OutOfRangeLine words the refusal for a value that fails.
 */
#include "model/plausible_ranges.h"

#include <array>
#include <cmath>

#include "platform/numbers.h"
#include "platform/text_excerpt.h"

namespace {

constexpr PlausibleRange kHighestPoint{2, 16, "m", "the houses served rise 16 m at most; under 2 m no storey fits"};
constexpr PlausibleRange kEaves{2, 16, "m", "eaves lie below the highest point; under 2 m no storey fits"};
constexpr PlausibleRange kStorey{1.5L, 6, "m", "a storey lower than 1.5 m holds no room, a wooden one of 6 m is no house"};
constexpr PlausibleRange kSlope{0, 20, "寸", "0 is a flat roof; past 20 寸 (63°) a roof is a wall"};
constexpr PlausibleRange kOverhang{0, 2, "m", "no overhang is negative, and eaves reach out 2 m at most"};

// Indexed as HeightItems().
constexpr std::array<const PlausibleRange*, 9> kHeightRanges = {
    &kHighestPoint, &kEaves, &kStorey, &kStorey, nullptr, &kSlope, &kOverhang, &kSlope, &kOverhang};

constexpr PlausibleRange kPartWeight{
    0.1L, 3, "kN/㎡", "the reference list runs 0.35 to 1.6; a part under 0.1 weighs nothing, over 3 is no wooden house"};
constexpr PlausibleRange kElementStrength{
    0, 50, "kN/m", "no strength is negative; over three times the strongest listed element (14.42) is no wall"};
// Unlike kElementStrength, the low bound sits above zero, because a placed device's stiffness and
// response are formed from this strength.
constexpr PlausibleRange kPlacedDevice{
    0.01L, 50, "kN/m", "a device with no strength at 1/120 has no stiffness, so its response means nothing"};

}  // namespace

const PlausibleRange* HeightRange(int item) {
    // Any item outside 0..8, such as -1 or 9, yields null just as item 4 does, so a caller must
    // test for null before reading the range.
    return item >= 0 && item < int(kHeightRanges.size()) ? kHeightRanges[item] : nullptr;
}
const PlausibleRange& PartWeightRange() { return kPartWeight; }
const PlausibleRange& ElementStrengthRange() { return kElementStrength; }
const PlausibleRange& PlacedDeviceStrengthRange() { return kPlacedDevice; }

bool Within(const PlausibleRange& range, long double value) {
    // Both bounds count as inside: with kStorey, 1.5 and 6 pass while 6.01 fails; NaN and the
    // infinities always fail.
    return std::isfinite(value) && value >= range.low && value <= range.high;
}

std::string OutOfRangeLine(const std::string& what, const std::string& valueText, const PlausibleRange& range) {
    // The value appears as the text passed in, through Excerpt, not as a parsed number, while both
    // bounds are formatted with FloatToStr and followed by the unit.
    return what + "の「" + Excerpt(valueText) + "」は範囲外です（" + FloatToStr(range.low) + "～" +
           FloatToStr(range.high) + " " + range.unit + "）";
}
