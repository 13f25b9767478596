#pragma once
// Number and date texts with the rules the calculation sheets depend on.
// Values are computed in long double (80-bit extended on x86-64); texts are
// the values passed between steps, so the rounding here decides what users see.
#include <cstdint>
#include <ctime>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised when a text is not a number; the command that read it stops and the
// user sees the message (see platform/gui/command_guard.h).
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Patterns "0", "0.0", "0.00", "0.000" (any count of '0' after the point; '#'
// after the point is an optional digit). Two-stage rounding: the value is first
// taken to 18 significant decimal digits, then rounded half away from zero at
// the pattern's last place. A result that rounds to zero has no minus sign.
std::string FormatFloat(std::string_view pattern, long double value);
// The same for every pattern and value, through printf's digits; FormatFloat
// takes a faster way for "0" to "0.000" over the usual magnitudes.
std::string FormatFloatGeneral(std::string_view pattern, long double value);

// Reads "." as the decimal point whatever the process locale is. Accepts
// blanks around the number; rejects empty text, "1,5", "abc".
long double StrToFloat(std::string_view text);
// Leading blanks allowed; 32-bit range.
std::int32_t StrToInt(std::string_view text);
// Like StrToFloat/StrToInt but gives false instead of raising.
bool TryStrToFloat(std::string_view text, long double& value);
bool TryStrToInt(std::string_view text, std::int32_t& value);

std::string IntToStr(long long value);
// General format: at most 15 significant digits, no trailing zeros.
std::string FloatToStr(long double value);

// Nearest integer with ties to even (2.5 -> 2, 3.5 -> 4).
long long Round(long double value);
// Toward zero.
long long Trunc(long double value);

// Tokens: yyyy yy m mm d dd h hh n nn s ss am/pm and "quoted" literals; m/mm
// right after an hour token means minutes. With am/pm the hour is on the
// 12-hour clock (00:30 -> 12).
std::string FormatDateTime(std::string_view pattern, const std::tm& when);
