/*
 * Tests the number and date helpers of platform/numbers.h against exact output strings:
 * FormatFloat's rounding, Round and Trunc, StrToFloat and StrToInt with the texts they must
 * refuse, FloatToStr's general format, and FormatDateTime with a pattern of quoted literals. One
 * test changes the process locale and restores it at its end.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

namespace {

// One row of kFormatCases: a pattern, a long double value and the exact text FormatFloat must give
// for them.
struct FormatCase {
    const char* pattern;
    long double value;
    const char* expected;
};

// Worked by hand: 18 significant digits first, then half away from zero.
// As doubles several of these inputs lie below the half (2.675 is
// 2.67499999999999982236431605997495353221893310546875), so the long double
// literals matter.
const FormatCase kFormatCases[] = {
    {"0.00", 2.675L, "2.68"},   {"0.00", 0.595L, "0.60"},   {"0.00", 0.525L, "0.53"},
    {"0.00", 2.025L, "2.03"},   {"0.00", 0.455L, "0.46"},   {"0.00", 1.365L, "1.37"},
    {"0.00", 0.985L, "0.99"},   {"0.00", -0.125L, "-0.13"}, {"0.00", 0.0L, "0.00"},
    {"0", 608.4L, "608"},       {"0", 2.5L, "3"},           {"0", -2.5L, "-3"},
    {"0.0", 5.07L, "5.1"},      {"0.00", 9.999L, "10.00"},  {"0.000", 0.0005L, "0.001"},
    {"0.00", 0.004L, "0.00"},   {"0.00", 0.005L, "0.01"},   {"0.00", -0.001L, "0.00"},
    {"0", 0.4L, "0"},           {"0.00", 1234.5L, "1234.50"},
    // One module of the 985 grid as a length: 36 / 36 * 0.985.
    {"0.00", 36.0L / 36.0L * 0.985L, "0.99"},
    // Just below a half: the 18-digit stage lifts 2.674999999999999998 (19
    // digits) to 2.675, but keeps 2.67499999999999998 (18 digits) and the
    // double nearest 2.675 (2.67499999999999982...) below it.
    {"0.00", 2.674999999999999998L, "2.68"},
    {"0.00", 2.67499999999999998L, "2.67"},
    {"0.00", static_cast<long double>(2.675), "2.67"},
    {"0", -0.5L, "-1"},
};

TEST(FormatFloat, TwoStageRounding) {
    for (const auto& c : kFormatCases)
        EXPECT_EQ(FormatFloat(c.pattern, c.value), c.expected) << c.pattern << " " << static_cast<double>(c.value);
}

TEST(FormatFloat, ReadBackTextsRoundLikeLiterals) {
    EXPECT_EQ(FormatFloat("0.00", StrToFloat("2.675")), "2.68");
    EXPECT_EQ(FormatFloat("0.00", StrToFloat("1.365")), "1.37");
    // 0.1 + 0.2 in extended is 0.300000000000000000011; 18 digits give 0.3.
    EXPECT_EQ(FormatFloat("0.00", StrToFloat("0.1") + StrToFloat("0.2")), "0.30");
}

// Round ties to even, unlike FormatFloat, which rounds halves away from zero: 2.5 gives 2 here but
// "3" under the pattern "0".
TEST(Round, TiesToEven) {
    EXPECT_EQ(Round(2.5L), 2);
    EXPECT_EQ(Round(3.5L), 4);
    EXPECT_EQ(Round(-2.5L), -2);
    EXPECT_EQ(Round(2.51L), 3);
    EXPECT_EQ(Trunc(-2.9L), -2);
    EXPECT_EQ(Trunc(2.9L), 2);
}

TEST(StrToFloat, ReadsPointWhateverTheLocale) {
    // The locale name is copied into a std::string because the pointer setlocale returns may be
    // overwritten by the next setlocale call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A comma-decimal locale where the machine has one; the C locale otherwise.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "C");
    // Under a comma-decimal locale the C library's own readers expect a comma, so this shows
    // StrToFloat reads the point regardless.
    EXPECT_EQ(StrToFloat("2.53"), 2.53L);
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(StrToFloat, AcceptsAndRejects) {
    EXPECT_EQ(StrToFloat(" 1.5 "), 1.5L);
    EXPECT_EQ(StrToFloat("-0.25"), -0.25L);
    EXPECT_EQ(StrToFloat("000.00"), 0.0L);
    EXPECT_EQ(StrToFloat("1e2"), 100.0L);
    for (const char* bad : {"", " ", "1,5", "abc", "1.5x", ".", "-", "1e"})
        EXPECT_THROW(StrToFloat(bad), EConvertError) << '"' << bad << '"';
}

TEST(StrToInt, AcceptsAndRejects) {
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToInt("-7"), -7);
    EXPECT_EQ(StrToInt(" 3"), 3);
    // An 11-digit value is refused, not wrapped; a trailing blank is refused though a leading one
    // is accepted, unlike StrToFloat, which takes blanks at both ends.
    for (const char* bad : {"", " ", "1.0", "abc", "99999999999", "4 ", "+-5", "-+5", "--5"})
        EXPECT_THROW(StrToInt(bad), EConvertError) << '"' << bad << '"';
}

TEST(FloatToStr, GeneralFormat) {
    EXPECT_EQ(FloatToStr(12.5L), "12.5");
    EXPECT_EQ(FloatToStr(3.0L), "3");
    EXPECT_EQ(FloatToStr(-0.25L), "-0.25");
    EXPECT_EQ(FloatToStr(0.0L), "0");
    // A third shows 15 significant digits, not the full long double precision.
    EXPECT_EQ(FloatToStr(1.0L / 3.0L), "0.333333333333333");
    EXPECT_EQ(FloatToStr(123456789012345.0L), "123456789012345");
    // Large values switch to an exponent with a capital E and no plus sign.
    EXPECT_EQ(FloatToStr(1e20L), "1E20");
}

TEST(FormatDateTime, PrintDatePattern) {
    // Text between double quotes is literal; m gives the month unpadded, dd the day padded, and
    // am/pm puts hh on a 12-hour clock.
    const char* pattern = "yyyy\"/\"m\"/\"dd\" \"am/pm\" \"hh\":\"mm\":\"ss";
    std::tm afternoon{};
    afternoon.tm_year = 2026 - 1900;
    // tm_mon counts from 0, so 2 is March and prints as "3".
    afternoon.tm_mon = 2;
    afternoon.tm_mday = 5;
    afternoon.tm_hour = 14;
    afternoon.tm_min = 7;
    afternoon.tm_sec = 9;
    EXPECT_EQ(FormatDateTime(pattern, afternoon), "2026/3/05 pm 02:07:09");
    std::tm midnight{};
    midnight.tm_year = 2026 - 1900;
    midnight.tm_mon = 11;
    midnight.tm_mday = 11;
    // Hour 0 on the 12-hour clock prints as "12" with "am".
    midnight.tm_hour = 0;
    midnight.tm_min = 30;
    EXPECT_EQ(FormatDateTime(pattern, midnight), "2026/12/11 am 12:30:00");
}

}  // namespace
