#include "score/reduction_factors.h"

#include <array>
#include <cstddef>

namespace {

// The lowest magnification of floor classes 0 and 1; below the last is class 2.
constexpr std::array<long double, 2> kFloorClassFrom = {1.0L, 0.5L};
// The ratio that eccentricity classes 1 to 4 stay below; from the last on is class 5.
constexpr std::array<long double, 4> kEccentricityClassBelow = {0.15L, 0.3L, 0.45L, 0.6L};

// Fe = (a - b·Re) / (c·e) with e = 3.33·Re + 0.5 where perE, else
// (a - b·Re) / c.
struct FeCoefficients {
    long double a, b, c;
    bool perE;
};
// Rows: eccentricity classes 1 to 5; columns: floor classes 0 to 2.
constexpr std::array<std::array<FeCoefficients, 3>, 5> kFe = {{
    {{{1, 0, 1, false}, {1, 0, 1, false}, {1, 0, 1, false}}},
    {{{1, 0, 1, true}, {1, 0, 1, true}, {1, 0, 1, true}}},
    {{{3.3L, 1, 3, true}, {2.3L, 1, 2, true}, {3.6L, 2, 3, true}}},
    {{{3.3L, 1, 6, false}, {2.3L, 1, 4, false}, {3.6L, 2, 6, false}}},
    {{{0.45L, 0, 1, false}, {0.425L, 0, 1, false}, {0.4L, 0, 1, false}}},
}};

// Below the limit of the stiffness ratio Rs, fs = base - Rs / divisor;
// otherwise 1.
struct FsCoefficients {
    long double limit, base, divisor;
};
constexpr FsCoefficients kFs = {0.6L, 2.0L, 0.6L};

}  // namespace

int FloorClassOf(long double magnification) {
    for (std::size_t k = 0; k < kFloorClassFrom.size(); ++k)
        if (magnification >= kFloorClassFrom[k]) return int(k);
    return int(kFloorClassFrom.size());
}

int EccentricityClassOf(long double ratio) {
    for (std::size_t k = 0; k < kEccentricityClassBelow.size(); ++k)
        if (ratio < kEccentricityClassBelow[k]) return int(k) + 1;
    return int(kEccentricityClassBelow.size()) + 1;
}

long double FeOf(int floorClass, long double re) {
    const FeCoefficients& k = kFe.at(std::size_t(EccentricityClassOf(re) - 1)).at(std::size_t(floorClass));
    // A class without a term in Re never reads it, so no Re can spoil its constant.
    const long double numerator = k.b == 0 ? k.a : k.a - k.b * re;
    return numerator / (k.perE ? k.c * (3.33L * re + 0.5L) : k.c);
}

long double FsOf(long double rsRatio, bool twoStoreys) {
    const long double fs = !twoStoreys || rsRatio >= kFs.limit ? 1.0L : kFs.base - rsRatio / kFs.divisor;
    return 1 / fs;
}
