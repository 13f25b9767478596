// Fe and Fs at every class edge, worked by hand: e = 3.33·Re + 0.5;
// class 2 gives 1/e, class 3 (3.3 - Re)/(3e), (2.3 - Re)/(2e), (3.6 - 2Re)/(3e),
// class 4 (3.3 - Re)/6, (2.3 - Re)/4, (3.6 - 2Re)/6, class 5 0.45, 0.425, 0.4
// for the floor classes 0, 1, 2; Fs = 1 / (2 - Rs/0.6) below Rs 0.6.
#include "score/reduction_factors.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/numbers.h"

namespace {

// Values come as texts with two decimals.
long double Read(const char* text) { return StrToFloat(text); }

}  // namespace

TEST(ReductionFactors, FloorClassEdges) {
    const struct {
        const char* magnification;
        int floorClass;
    } cases[] = {{"1.50", 0}, {"1.00", 0}, {"0.99", 1}, {"0.50", 1}, {"0.49", 2}, {"0.00", 2}};
    for (const auto& c : cases) EXPECT_EQ(FloorClassOf(Read(c.magnification)), c.floorClass) << c.magnification;
}

TEST(ReductionFactors, FeAtEveryEccentricityEdgeAndFloorClass) {
    const struct {
        const char* re;
        int eccentricityClass;
        long double fe[3];  // floor classes 0, 1, 2
    } cases[] = {
        {"0.00", 1, {1, 1, 1}},
        {"0.14", 1, {1, 1, 1}},
        // e = 0.9995
        {"0.15", 2, {1.000500250125062L, 1.000500250125062L, 1.000500250125062L}},
        // e = 1.4657
        {"0.29", 2, {0.682267858361193L, 0.682267858361193L, 0.682267858361193L}},
        // e = 1.499: 3.0 / 4.497, 2.0 / 2.998, 3.0 / 4.497
        {"0.30", 3, {0.667111407605070L, 0.667111407605070L, 0.667111407605070L}},
        // e = 1.9652: 2.86 / 5.8956, 1.86 / 3.9304, 2.72 / 5.8956
        {"0.44", 3, {0.485107537824819L, 0.473234276409526L, 0.461361014994233L}},
        // 2.85 / 6, 1.85 / 4, 2.7 / 6
        {"0.45", 4, {0.475L, 0.4625L, 0.45L}},
        // 2.71 / 6, 1.71 / 4, 2.42 / 6
        {"0.59", 4, {0.451666666666667L, 0.4275L, 0.403333333333333L}},
        {"0.60", 5, {0.45L, 0.425L, 0.4L}},
        {"1.20", 5, {0.45L, 0.425L, 0.4L}},
    };
    for (const auto& c : cases) {
        const long double re = Read(c.re);
        EXPECT_EQ(EccentricityClassOf(re), c.eccentricityClass) << c.re;
        for (int floorClass = 0; floorClass < 3; ++floorClass)
            EXPECT_NEAR(double(FeOf(floorClass, re)), double(c.fe[floorClass]), 1e-12)
                << c.re << " floor class " << floorClass;
    }
}

// The constants of classes 1 and 5 do not read Re, whatever it holds.
TEST(ReductionFactors, ConstantClassesIgnoreAnUnreadableRatio) {
    const long double infinity = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(FeOf(0, -infinity), 1.0L);
    EXPECT_EQ(FeOf(1, infinity), 0.425L);
    EXPECT_EQ(FeOf(2, std::numeric_limits<long double>::quiet_NaN()), 0.4L);  // no class below it
}

TEST(ReductionFactors, FsBelowTheStiffnessRatioLimit) {
    const struct {
        const char* rs;
        bool twoStoreys;
        long double fs;
    } cases[] = {
        {"1.50", true, 1},
        {"0.60", true, 1},
        {"0.59", true, 0.983606557377049L},  // 1 / (2 - 0.59 / 0.6)
        {"0.30", true, 0.666666666666667L},  // 1 / 1.5
        {"0.00", true, 0.5L},
        {"0.30", false, 1},
        {"0.00", false, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(double(FsOf(Read(c.rs), c.twoStoreys)), double(c.fs), 1e-12) << c.rs << " " << c.twoStoreys;
}
