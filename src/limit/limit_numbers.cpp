/*
 * Represents a value the method cannot form as NaN, rounds through text, and converts between
 * numbers and cell text, with "--" standing for undefined.
 */
#include "limit/limit_numbers.h"

#include <cmath>
#include <limits>

#include "platform/numbers.h"

const char* const kUndefinedText = "--";

long double Undefined() { return std::numeric_limits<long double>::quiet_NaN(); }

// Infinities count as undefined as well as NaN.
bool IsUndefined(long double value) { return !std::isfinite(value); }

long double R(long double value, std::string_view pattern) {
    if (IsUndefined(value)) return Undefined();
    // Rounding through the pattern's text makes the stored value equal the digits that are shown.
    return StrToFloat(FormatFloat(pattern, value));
}

long double Div(long double a, long double b) {
    if (b == 0) return Undefined();
    const long double q = a / b;
    // A finite a / b that overflows to infinity becomes NaN.
    return IsUndefined(q) ? Undefined() : q;
}

long double Root(long double value) { return value < 0 ? Undefined() : std::sqrt(value); }

std::string Shown(std::string_view pattern, long double value) {
    return IsUndefined(value) ? kUndefinedText : FormatFloat(pattern, value);
}

long double ReadCell(const std::string& text) { return text == kUndefinedText ? Undefined() : StrToFloat(text); }
