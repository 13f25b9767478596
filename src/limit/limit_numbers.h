#pragma once
// Numbers of the limit-strength method. A value the method cannot form (a
// division by zero, the root of a negative number, or a value formed from
// such a one) is carried as NaN and shown as "--"; it never reaches
// FormatFloat, Trunc or an integer conversion.
#include <string>
#include <string_view>

long double Undefined();
bool IsUndefined(long double value);

// The value formatted with `pattern` and read back; an undefined value stays so.
long double R(long double value, std::string_view pattern);
// a / b, undefined when b is 0 or the quotient is not finite.
long double Div(long double a, long double b);
// The square root, undefined for a negative value.
long double Root(long double value);

// The value's text with `pattern`, "--" when undefined.
std::string Shown(std::string_view pattern, long double value);
// A cell's number; "--" reads as undefined.
long double ReadCell(const std::string& text);

extern const char* const kUndefinedText;  // "--"
