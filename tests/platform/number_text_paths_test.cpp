// The fast ways of the number texts against the general ones they stand in
// for. FormatFloat's way for "0" to "0.000" against the way through printf's
// digits, on a few million values: every half-way tie of two and three
// decimals over a range (as read from text and as computed), their
// neighbours, values whose 19th digit is a 5 (ties of the first stage), and
// random values of every magnitude. StrToFloat's way for plain decimals
// against the full conversion.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "platform/numbers.h"

namespace {

const char* const kPatterns[] = {"0", "0.0", "0.00", "0.000"};

// Counts the values compared; stops at the first few differences.
class Comparison {
public:
    void Check(const char* pattern, long double value) {
        ++compared_;
        const std::string fast = FormatFloat(pattern, value);
        const std::string general = FormatFloatGeneral(pattern, value);
        if (fast != general && ++differences_ <= 5)
            ADD_FAILURE() << pattern << " of " << FormatFloatGeneral("0.00000000000000000000", value) << ": "
                          << fast << " but " << general;
    }
    // The value and the long doubles on either side of it.
    void CheckAround(const char* pattern, long double value) {
        Check(pattern, value);
        Check(pattern, std::nextafter(value, 1e30L));
        Check(pattern, std::nextafter(value, -1e30L));
        Check(pattern, -value);
    }
    long compared() const { return compared_; }

private:
    long compared_ = 0;
    int differences_ = 0;
};

// The first `ties` ties (2k + 1) / (2 * 10^decimals), read from their text
// and computed.
void CheckTies(Comparison& c, int decimals, long ties) {
    const char* pattern = kPatterns[decimals];
    const long double scale = std::pow(10.0L, decimals);
    const long units = std::lround(scale);
    for (long k = 0; k < ties; ++k) {
        std::string decimalsText = decimals > 0 ? std::to_string(k % units) : "";
        decimalsText.insert(0, std::size_t(decimals) - decimalsText.size(), '0');
        const std::string text = std::to_string(k / units) + "." + decimalsText + "5";
        c.CheckAround(pattern, StrToFloat(text));
        c.Check(pattern, (2 * k + 1) / (2 * scale));
        c.Check(pattern, k / scale + 0.5L / scale);
    }
}

TEST(FormatFloatPaths, EveryTieOfTwoAndThreeDecimals) {
    Comparison c;
    CheckTies(c, 2, 300000);  // 0.005 .. 2999.995
    CheckTies(c, 3, 300000);  // 0.0005 .. 299.9995
    CheckTies(c, 1, 100000);
    CheckTies(c, 0, 100000);
    EXPECT_GT(c.compared(), 4000000);
}

TEST(FormatFloatPaths, TiesOfTheEighteenthDigit) {
    // n / 2^18 has at most 18 decimals, so from 1 up its 19th digit is often
    // a 5 that printf rounds to even.
    Comparison c;
    std::mt19937_64 random(18);
    for (int i = 0; i < 200000; ++i) {
        const long double whole = static_cast<long double>(random() % 100000);
        const long double value = whole + static_cast<long double>(random() % (1 << 18)) / (1 << 18);
        for (const char* pattern : kPatterns) c.Check(pattern, value);
    }
    EXPECT_EQ(c.compared(), 800000);
}

TEST(FormatFloatPaths, RandomValuesOfEveryMagnitude) {
    Comparison c;
    std::mt19937_64 random(37);
    std::uniform_real_distribution<double> exponent(-6, 14);
    for (int i = 0; i < 250000; ++i) {
        // A full 64-bit mantissa, not only a double's.
        const long double mantissa = 1 + static_cast<long double>(random()) / 18446744073709551616.0L;
        const long double value = mantissa * std::pow(10.0L, static_cast<long double>(exponent(random)));
        for (const char* pattern : kPatterns) c.Check(pattern, i % 2 ? value : -value);
    }
    for (long double special : {0.0L, -0.0L, 0.01L, 0.00999999L, 1e12L, 999999999999.99999L, 0.5L, 1.5L, 2.5L})
        for (const char* pattern : kPatterns) c.CheckAround(pattern, special);
    EXPECT_GT(c.compared(), 1000000);
}

TEST(FormatFloatPaths, KnownTexts) {
    // Worked by hand: 18 digits, then half away from zero.
    EXPECT_EQ(FormatFloat("0.00", StrToFloat("2.675")), "2.68");
    EXPECT_EQ(FormatFloat("0.00", -StrToFloat("2.675")), "-2.68");
    EXPECT_EQ(FormatFloat("0.00", StrToFloat("1.005")), "1.01");
    EXPECT_EQ(FormatFloat("0.000", 0.0005L), "0.001");
    EXPECT_EQ(FormatFloat("0", 0.5L), "1");
    EXPECT_EQ(FormatFloat("0", 0.49L), "0");
    EXPECT_EQ(FormatFloat("0.0", -0.04L), "0.0");
    EXPECT_EQ(FormatFloat("0.00", -0.0L), "0.00");
    EXPECT_EQ(FormatFloat("0", 999999999999.5L), "1000000000000");
    EXPECT_EQ(FormatFloat("0.00", 10.0L / 3), "3.33");
}

// Random plain decimals of 1 to 21 digits with the point anywhere, signs and
// leading zeros, read as the full conversion reads them.
TEST(StrToFloatPaths, PlainDecimalsReadAsTheFullConversion) {
    std::mt19937_64 random(1905);
    int compared = 0;
    for (int i = 0; i < 500000; ++i) {
        const int count = 1 + int(random() % 21);
        std::string text = random() % 4 == 0 ? "-" : "";
        const int point = int(random() % (count + 2)) - 1;  // -1: no point
        for (int k = 0; k < count; ++k) {
            if (k == point) text += '.';
            text += char('0' + random() % 10);
        }
        if (point == count) text += '.';
        long double want = 0;
        const std::string_view body = text;
        ASSERT_EQ(std::from_chars(body.data(), body.data() + body.size(), want).ec, std::errc()) << text;
        const long double got = StrToFloat(text);
        ASSERT_TRUE(got == want && std::signbit(got) == std::signbit(want)) << text;
        ++compared;
    }
    EXPECT_EQ(compared, 500000);
}

}  // namespace
