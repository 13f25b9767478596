#pragma once
// The state a calculation run is in, and the storey counts a house can have.
#include <cstdint>

// The load case of the run: the designer picks it when a calculation starts.
enum class SnowCase { NoSnow, Snow };

// Where the run stands with damping devices: Pending until a calculation has
// run (the input check resets it), then Without or With the devices.
enum class DampingMode { Pending, Without, With };

// Project::StoreyCount as the general items give it.
inline constexpr std::int32_t kStoreyCountNotGiven = 0, kOneStoreyHouse = 1, kTwoStoreyHouse = 2;
constexpr bool IsStoreyCount(std::int32_t n) { return n == kOneStoreyHouse || n == kTwoStoreyHouse; }

// The case a run calculated: its snow case, its damping mode (Without or
// With the devices; Pending before any run) and the storey count of the
// house it calculated. The pages and sheets of its results are chosen by it.
struct RunCase {
    SnowCase snow = SnowCase::NoSnow;
    DampingMode damping = DampingMode::Pending;
    std::int32_t storeys = kStoreyCountNotGiven;
    bool operator==(const RunCase&) const = default;
};
