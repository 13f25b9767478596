/*
 * Formats and parses numbers and dates by the program's pattern strings. FormatFloat first tries
 * an integer-only path for the patterns "0" to "0.000" on magnitudes from 0.01 up to 1e12, and
 * otherwise hands over to FormatFloatGeneral, which rounds printf's 18 significant digits half
 * away from zero at the last decimal; both paths take these same two rounding stages. Parsing
 * trims blanks, checks the syntax by hand and then converts without regard to the locale, and the
 * non-Try forms throw EConvertError. FormatDateTime walks its pattern token by token over a
 * std::tm.
 */
#include "platform/numbers.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/text_excerpt.h"

namespace {

struct Pattern {
    int minDecimals = 0;  // '0' after the point
    int maxDecimals = 0;  // '0' and '#' after the point
};

// A '0' raises minDecimals to every place up to it, so a '#' before a later '0' becomes required
// too, while a trailing '#' adds an optional place. For "0.0#x0" the scan stops at 'x', giving
// minimum 1 and maximum 2; with no '.', both stay 0.
Pattern ParsePattern(std::string_view pattern) {
    Pattern p;
    const auto dot = pattern.find('.');
    if (dot == std::string_view::npos) return p;
    for (char c : pattern.substr(dot + 1)) {
        if (c == '0') {
            ++p.maxDecimals;
            p.minDecimals = p.maxDecimals;
        } else if (c == '#') {
            ++p.maxDecimals;
        } else {
            break;
        }
    }
    return p;
}

// The value's 18 significant digits and the position of the decimal point
// relative to the first of them (digits "123..." with point 1 is 1.23...).
struct Decimal {
    bool negative = false;
    std::string digits;  // 18 digits
    int point = 0;
};

// %.17Le prints one digit, the point and 17 more, and the exponent after 'e' places the point. For
// 12.5 the text is 1.25000000000000000e+01: digits 125000000000000000, point 2. NaN and infinity
// are turned away before this is called.
Decimal ToDecimal18(long double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", value);
    Decimal d;
    const char* s = buf;
    if (*s == '-') {
        d.negative = true;
        ++s;
    }
    for (; *s && *s != 'e'; ++s)
        if (std::isdigit(static_cast<unsigned char>(*s))) d.digits += *s;
    const int exponent = (*s == 'e') ? std::atoi(s + 1) : 0;
    d.point = exponent + 1;
    return d;
}

// Powers 10^0 to 10^19; 10^19 still fits in 64 bits, which is why the indices used below stop at
// 19.
constexpr auto kPow10 = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// "0", "0.0", "0.00", "0.000": the patterns the calculations write with.
bool FixedDecimals(std::string_view pattern, int& decimals) {
    // Accepts "0", or "0." followed by one to three zeros; a bare "0." or any '#' is left to the
    // general way.
    if (pattern.size() > 5 || pattern.empty() || pattern[0] != '0') return false;
    if (pattern.size() == 1) {
        decimals = 0;
        return true;
    }
    if (pattern.size() < 3 || pattern[1] != '.' || pattern.find_first_not_of('0', 2) != std::string_view::npos)
        return false;
    decimals = int(pattern.size()) - 2;
    return true;
}

// A magnitude of 0.01 up to 1e12 taken to 18 significant digits as printf
// does (to nearest, ties to even), in integers: digits * 10^(exponent - 17)
// with 10^17 <= digits < 10^18. The value is mantissa / 2^shift exactly, so
// mantissa * 10^(17 - exponent) (below 2^128) over 2^shift gives the digits
// and the rest decides the rounding.
bool EighteenDigits(long double magnitude, std::uint64_t& digits, int& exponent) {
    // Written as a negated conjunction so that NaN also returns false.
    if (!(magnitude >= 0.01L && magnitude < 1e12L)) return false;
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent);
    // frexp leaves the fraction in [0.5, 1); scaling by 2^64 makes it an integer with its top bit
    // set, below 2^64, and exact while long double's significand has at most 64 bits.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int shift = 64 - binaryExponent;  // 25..70
    // log10 through double is only a first guess at the decimal exponent; the loop moves it by one
    // whenever the scaled whole falls outside [10^17, 10^18).
    int e = static_cast<int>(std::floor(std::log10(static_cast<double>(magnitude))));
    for (;;) {
        const int k = 17 - e;
        // A k beyond the table ends the attempt rather than reading past kPow10.
        if (k < 0 || k > 19) return false;
        const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * kPow10[k];
        const unsigned __int128 whole = scaled >> shift;
        if (whole < kPow10[17]) {
            --e;
            continue;
        }
        if (whole >= kPow10[18]) {
            ++e;
            continue;
        }
        digits = static_cast<std::uint64_t>(whole);
        const unsigned __int128 rest = scaled - (whole << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        // rest is what lies below the last digit, in units of 2^-shift; comparing it with half of
        // 2^shift rounds to nearest, ties to even: a whole ending in 4 with rest exactly half
        // stays 4, one ending in 5 becomes 6.
        if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
        // Rounding 999999999999999999 up gives 10^18, which has 19 digits; 10^17 with the exponent
        // one higher is the same value.
        if (digits == kPow10[18]) {
            digits = kPow10[17];
            ++e;
        }
        exponent = e;
        return true;
    }
}

// The fixed patterns over the usual magnitudes, with the same two stages as
// the general way but without printf: the 18 digits, then half away from
// zero at the last decimal. False where the general way has to answer.
bool FormatFixed(int decimals, long double value, std::string& out) {
    const long double magnitude = std::fabs(value);
    std::uint64_t units = 0;
    if (magnitude != 0) {
        std::uint64_t digits = 0;
        int exponent = 0;
        if (!EighteenDigits(magnitude, digits, exponent)) return false;
        // digits stands for digits * 10^(exponent - 17), so keeping `decimals` places drops 17 -
        // exponent - decimals of its low digits. For 2.5 with "0": exponent 0, 17 digits drop,
        // units is 2. Outside 1..19 the divisions would leave the table.
        const int dropped = 17 - exponent - decimals;  // digits below the last place kept
        if (dropped < 1 || dropped > 19) return false;
        units = digits / kPow10[dropped];
        // Only the first dropped digit decides, half away from zero: 2.5 becomes 3, where printf's
        // ties to even would give 2.
        if (digits / kPow10[dropped - 1] % 10 >= 5) ++units;
    }
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, units).ptr;
    std::string text(buf, end);
    // Pads so an integer digit stands before the decimals: units 5 with 2 decimals becomes "005",
    // written 0.05.
    if (int(text.size()) < decimals + 1) text.insert(0, std::size_t(decimals + 1) - text.size(), '0');
    out.clear();
    // No sign when the value rounds to zero: -0.01 with "0" gives units 0 and the text "0"; -0.0
    // has magnitude 0 and is not below zero.
    if (value < 0 && units != 0) out += '-';
    out.append(text, 0, text.size() - decimals);
    if (decimals > 0) {
        out += '.';
        out.append(text, text.size() - decimals, std::string::npos);
    }
    return true;
}

}  // namespace

std::string FormatFloat(std::string_view pattern, long double value) {
    int decimals = 0;
    std::string out;
    // When either test refuses, the general way answers and out is not used.
    if (FixedDecimals(pattern, decimals) && FormatFixed(decimals, value, out)) return out;
    return FormatFloatGeneral(pattern, value);
}

std::string FormatFloatGeneral(std::string_view pattern, long double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    const Pattern pat = ParsePattern(pattern);
    const Decimal d = ToDecimal18(value);

    // Digits of the integer part and maxDecimals decimals, as one string of
    // whole units of the last place, then rounded half away from zero on the
    // next digit.
    const int keep = d.point + pat.maxDecimals;  // how many of the 18 digits stay
    std::string units;                           // digits before rounding
    bool roundUp = false;
    if (keep <= 0) {
        units = "0";
        // A negative keep puts the first digit two or more places below the last one kept, so the
        // value rounds to zero.
        roundUp = (keep == 0) && d.digits[0] >= '5';
    } else {
        for (int i = 0; i < keep; ++i)
            units += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
        roundUp = keep < static_cast<int>(d.digits.size()) && d.digits[keep] >= '5';
    }
    if (roundUp) {
        int i = static_cast<int>(units.size()) - 1;
        while (i >= 0 && units[i] == '9') units[i--] = '0';
        if (i < 0)
            units.insert(units.begin(), '1');
        else
            ++units[i];
    }
    // Pad so there is at least one integer digit.
    while (static_cast<int>(units.size()) < pat.maxDecimals + 1) units.insert(units.begin(), '0');
    std::string intPart = units.substr(0, units.size() - pat.maxDecimals);
    std::string fracPart = units.substr(units.size() - pat.maxDecimals);
    const auto firstNonZero = intPart.find_first_not_of('0');
    // Leading zeros go, but a single 0 stays for a value below one.
    intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);
    // Trailing zeros beyond the '0' places drop: 1.5 with "0.0##" gives "1.5" and 1 with "0.##"
    // gives "1".
    while (static_cast<int>(fracPart.size()) > pat.minDecimals && fracPart.back() == '0')
        fracPart.pop_back();

    // A value that rounds to zero gets no '-': -0.004 with "0.00" gives "0.00".
    const bool isZero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = (d.negative && !isZero) ? "-" : "";
    out += intPart;
    if (!fracPart.empty()) out += "." + fracPart;
    return out;
}

namespace {

// Only spaces and tabs are trimmed; any other white space then fails the syntax check.
std::string_view TrimBlanks(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// sign? digits* ('.' digits*)? ([eE] sign? digits+)? with at least one mantissa digit.
bool IsFloatSyntax(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantissaDigits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++mantissaDigits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++mantissaDigits;
    }
    // A lone sign or point, or "e5", has no mantissa digit.
    if (mantissaDigits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == t.size();
}

// A plain decimal ("12.34", "-0.5", "7") of up to 19 digits: the digits as
// an integer and the power of ten below them are both exact in long double,
// so one division rounds the value as the full conversion does.
bool ReadPlainDecimal(std::string_view t, long double& value) {
    // Only a '-' can lead here, since the caller strips a '+'; a text with an exponent reaches the
    // 'e' and returns false, leaving it to from_chars.
    const bool negative = !t.empty() && t.front() == '-';
    if (negative) t.remove_prefix(1);
    std::uint64_t digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (char c : t) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // A twentieth digit could overflow the 64-bit accumulator, so such texts also go to
        // from_chars; leading zeros count towards the 19.
        if (c < '0' || c > '9' || ++count > 19) return false;
        digits = digits * 10 + std::uint64_t(c - '0');
        if (point) ++decimals;
    }
    if (count == 0) return false;
    // For "-0.5": digits 5 and decimals 1, so 5 / 10 gives 0.5, then the sign.
    const long double v = static_cast<long double>(digits) / static_cast<long double>(kPow10[decimals]);
    value = negative ? -v : v;
    return true;
}

}  // namespace

// On failure value keeps what it held.
bool TryStrToFloat(std::string_view text, long double& value) {
    std::string_view t = TrimBlanks(text);
    if (!IsFloatSyntax(t)) return false;
    // from_chars takes no leading '+' and is independent of the locale.
    if (t.front() == '+') t.remove_prefix(1);
    if (ReadPlainDecimal(t, value)) return true;
    long double v = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // A result out of range gives an error code, so false.
    if (ec != std::errc() || ptr != t.data() + t.size()) return false;
    value = v;
    return true;
}

long double StrToFloat(std::string_view text) {
    long double v = 0;
    if (!TryStrToFloat(text, v))
        throw EConvertError("'" + Excerpt(text) + "' は有効な浮動小数点数ではありません");
    return v;
}

// Only leading blanks are skipped; a trailing blank stops ptr short of the end and fails. "+5" and
// "-5" pass, while "+-5", "++5", "+" and values beyond 32 bits fail.
bool TryStrToInt(std::string_view text, std::int32_t& value) {
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    // One sign at most: from_chars takes '-' but no '+'.
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t.front() == '-') return false;
    }
    if (t.empty() || t.front() == '+') return false;
    std::int32_t v = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || ptr != t.data() + t.size()) return false;
    value = v;
    return true;
}

std::int32_t StrToInt(std::string_view text) {
    std::int32_t v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError("'" + Excerpt(text) + "' は有効な整数値ではありません");
    return v;
}

std::string IntToStr(long long value) { return std::to_string(value); }

// Fifteen significant digits with trailing zeros dropped; exponents from -5 to 14 print plainly,
// others as mantissa, 'E' and exponent: 1234.5 gives "1234.5", 1e15 gives "1E15", 1e-6 gives
// "1E-6".
std::string FloatToStr(long double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14Le", value);
    // Significant digits and exponent, trailing zeros dropped.
    std::string s(buf);
    const bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const auto e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string digits;
    for (char c : s.substr(0, e))
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (exponent >= 15 || exponent < -5) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    } else if (exponent >= 0) {
        // When the digits run out before the point, as for 1200 with digits "12", zeros fill the
        // integer part.
        std::string intPart = digits.substr(0, std::min<std::size_t>(digits.size(), exponent + 1));
        while (static_cast<int>(intPart.size()) < exponent + 1) intPart += '0';
        out = intPart;
        if (static_cast<int>(digits.size()) > exponent + 1) out += "." + digits.substr(exponent + 1);
    } else {
        // -exponent - 1 zeros stand between the point and the first digit: 0.00125 has exponent -3
        // and gives "0.00125".
        out = "0." + std::string(-exponent - 1, '0') + digits;
    }
    return negative ? "-" + out : out;
}

// llrint follows the current rounding mode, by default to nearest with ties to even, so 2.5 gives
// 2 and 3.5 gives 4.
long long Round(long double value) { return std::llrint(value); }

// The cast drops the fraction towards zero: -2.7 gives -2.
long long Trunc(long double value) { return static_cast<long long>(value); }

namespace {

std::string TwoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// Only s is folded, so prefix must already be in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

std::string FormatDateTime(std::string_view pattern, const std::tm& when) {
    // Only "am/pm" or "AM/PM" switches every hour in the pattern to the 12-hour clock, wherever it
    // stands; a mix such as "Am/Pm" still prints a marker but leaves hours on 24.
    const bool twelveHour = pattern.find("am/pm") != std::string_view::npos ||
                            pattern.find("AM/PM") != std::string_view::npos;
    std::string out;
    bool lastWasHour = false;
    std::size_t i = 0;
    // Counts how often the letter repeats from i, in either case: "yyyy" gives 4.
    auto run = [&](char c) {
        std::size_t n = 0;
        while (i + n < pattern.size() && std::tolower(static_cast<unsigned char>(pattern[i + n])) == c) ++n;
        return n;
    };
    while (i < pattern.size()) {
        const char c = pattern[i];
        const char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Quoted text is copied without its quotes; an unclosed quote copies the rest of the
        // pattern.
        if (c == '"' || c == '\'') {
            const auto close = pattern.find(c, i + 1);
            const auto end = close == std::string_view::npos ? pattern.size() : close;
            out += pattern.substr(i + 1, end - i - 1);
            i = close == std::string_view::npos ? pattern.size() : close + 1;
            continue;
        }
        if (StartsWithNoCase(pattern.substr(i), "am/pm")) {
            const bool pm = when.tm_hour >= 12;
            // The marker's case follows its first letter only.
            const bool upper = c == 'A';
            out += pm ? (upper ? "PM" : "pm") : (upper ? "AM" : "am");
            i += 5;
            continue;
        }
        if (lc == 'y') {
            const std::size_t n = run('y');
            const int year = when.tm_year + 1900;
            // One or two y's give year % 100 padded to two digits, three or more the full year.
            out += n <= 2 ? TwoDigits(year % 100) : std::to_string(year);
            i += n;
            lastWasHour = false;
        } else if (lc == 'm') {
            const std::size_t n = run('m');
            // An 'm' run after an hour run reads minutes, so "h:mm" prints minutes while "mm"
            // alone prints the 1-based month.
            const int v = lastWasHour ? when.tm_min : when.tm_mon + 1;
            out += n >= 2 ? TwoDigits(v) : std::to_string(v);
            i += n;
            lastWasHour = false;
        } else if (lc == 'd') {
            const std::size_t n = run('d');
            // Any run of two or more gives two digits; no run prints a day name.
            out += n >= 2 ? TwoDigits(when.tm_mday) : std::to_string(when.tm_mday);
            i += n;
            lastWasHour = false;
        } else if (lc == 'h') {
            const std::size_t n = run('h');
            int h = when.tm_hour;
            // On the 12-hour clock 0 and 12 become 12, 13 becomes 1.
            if (twelveHour) h = (h % 12 == 0) ? 12 : h % 12;
            out += n >= 2 ? TwoDigits(h) : std::to_string(h);
            i += n;
            lastWasHour = true;
        } else if (lc == 'n') {
            const std::size_t n = run('n');
            out += n >= 2 ? TwoDigits(when.tm_min) : std::to_string(when.tm_min);
            i += n;
            lastWasHour = false;
        } else if (lc == 's') {
            const std::size_t n = run('s');
            out += n >= 2 ? TwoDigits(when.tm_sec) : std::to_string(when.tm_sec);
            i += n;
            lastWasHour = false;
        } else {
            // Separators keep an hour token's claim on a following "mm".
            out += c;
            ++i;
        }
    }
    return out;
}
