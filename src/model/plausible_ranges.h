#pragma once
// The values a one- or two-storey wooden house can have, for the general
// items that are lengths, heights, slopes, unit weights or element strengths.
// A value outside its range is a typing or file fault, not a house: the input
// check names it and no calculation starts. Bounds are closed.
#include <string>

struct PlausibleRange {
    long double low, high;
    const char* unit;
    const char* reason;  // why no house lies outside
};

// The height items the calculations read, numbered as HeightItems(): 0
// highest point, 1 eaves, 2 and 3 storey heights (2F, 1F), 5 and 7 gable
// slopes (2F, 1F), 6 and 8 eave overhangs (2F, 1F). Null for item 4 (the
// sill height, which no calculation reads).
const PlausibleRange* HeightRange(int item);
// Any part unit weight (roof, walls, floor).
const PlausibleRange& PartWeightRange();
// A strength of a user element or a damping device at any drift angle.
const PlausibleRange& ElementStrengthRange();
// The strength at 1/120 of a damping device that stands on the plan: its
// stiffness and response are formed from it.
const PlausibleRange& PlacedDeviceStrengthRange();

bool Within(const PlausibleRange& range, long double value);
// "<what>の「<value>」は範囲外です（<low>～<high> <unit>）"
std::string OutOfRangeLine(const std::string& what, const std::string& valueText, const PlausibleRange& range);
