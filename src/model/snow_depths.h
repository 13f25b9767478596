#pragma once
// The snow depths the general items offer, with the snow load Ws (kN/m²) and
// the depth in cm each stands for. The loads are the same constants wherever
// they are compared.
#include <array>
#include <cstdint>

struct SnowDepthRow {
    const char* text;  // the item of the snow-depth box
    long double addition;
    std::int32_t depth;
};
inline constexpr std::array<SnowDepthRow, 11> kSnowDepthRows = {{
    {"一般地", 0.0L, 0},  {"1.0m", 0.26L, 100}, {"1.1m", 0.29L, 110}, {"1.2m", 0.31L, 120},
    {"1.3m", 0.34L, 130}, {"1.4m", 0.36L, 140}, {"1.5m", 0.39L, 150}, {"1.6m", 0.42L, 160},
    {"1.7m", 0.44L, 170}, {"1.8m", 0.47L, 180}, {"1.9m", 0.49L, 190},
}};

// The snow case is offered where the snow depth the general items give is
// 1.0 m or more.
constexpr bool SnowCaseOffered(long double snowLoadAddition) {
    return snowLoadAddition >= kSnowDepthRows[1].addition;
}
