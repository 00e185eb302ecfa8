#pragma once
#include <string>
#include <string_view>

namespace vont {

// The numeric value of a text: its leading number after leading blanks (sign, digits,
// decimal point, exponent), 0 when it does not start with one. " 12.5 m" is 12.5; "abc" is 0.
double Val(std::string_view text);
// Conversion of a number to an integer: nearest, halves to the even neighbour; clamped to 16 bits.
int CInt(double value);
// Conversion to a 32-bit integer, the same rounding.
long CLng(double value);
// A number as the runtime's Str writes it for messages: a blank before a non-negative number,
// no zero before the point (" 35", " .5", "-2").
std::string Str(double value);
// A number as text for cells and captions, shortest form (35, 0.5, -2).
std::string NumText(double value);
// A number formatted with a pattern: "000", "00", "0.0", "##0.0", "#0.000", "00.000" ...
// Rounding is to the nearest value, halves away from zero, on the number's decimal form.
std::string Format(double value, std::string_view pattern);
// Format of the numeric value of a text.
std::string FormatText(std::string_view text, std::string_view pattern);
// Whether a text reads as a number as a whole (blanks around it allowed).
bool IsNumeric(std::string_view text);

}  // namespace vont
