/*
 * Reads numbers from text and writes them back as text, with fixed rules for rounding and for
 * input that is no number. NumberLength decides what counts as a number for both Val and
 * IsNumeric. CInt builds on CLng and Str on NumText, while Format rounds through RoundDecimal. The
 * two roundings treat halves differently: CLng(2.5) is 2, but Format(2.5, "0") is "3". Infinities
 * and NaN are treated as 0.
 */
#include "state/number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "state/text.h"

namespace vont {
namespace {

// Length of the number at the start of s (after position 'from'), 0 when none.
std::size_t NumberLength(std::string_view s, std::size_t from) {
  std::size_t i = from;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
  }
  // A lone sign or point is no number, while ".5" and "5." are, since digits on either side count.
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    // The exponent is scanned with its own index and taken only if a digit follows, so "12e" has
    // length 2: Val gives 12 and IsNumeric false.
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
      i = j;
    }
  }
  return i - from;
}

// Rounds a decimal digit string (no sign) at 'decimals' places, halves away from zero.
std::string RoundDecimal(double magnitude, int decimals) {
  char buf[64];
  // Sixteen significant digits hide the binary error of a double: 0.285, stored slightly below
  // that value, prints as 2.850000000000000e-01 and so rounds up to .29 at two places.
  std::snprintf(buf, sizeof buf, "%.15e", magnitude);
  // buf: d.ddddddddddddddde[+-]xx
  std::string mant;
  mant += buf[0];
  // Index 1 is the point, 2 to 16 are the decimals, 17 is the 'e', and the signed exponent starts
  // at 18.
  for (int k = 2; k < 17; ++k) mant += buf[k];
  int exp10 = std::atoi(buf + 18);
  // Value = 0.mant * 10^(exp10+1); place the decimal point.
  int intDigits = exp10 + 1;
  std::string intPart, fracPart;
  if (intDigits > 0) {
    if (static_cast<std::size_t>(intDigits) >= mant.size()) {
      intPart = mant + std::string(static_cast<std::size_t>(intDigits) - mant.size(), '0');
    } else {
      intPart = mant.substr(0, static_cast<std::size_t>(intDigits));
      fracPart = mant.substr(static_cast<std::size_t>(intDigits));
    }
  } else {
    intPart = "0";
    fracPart = std::string(static_cast<std::size_t>(-intDigits), '0') + mant;
  }
  // At least one digit past the wanted places must exist, because the next line reads it to decide
  // the rounding.
  if (fracPart.size() < static_cast<std::size_t>(decimals) + 1)
    fracPart += std::string(static_cast<std::size_t>(decimals) + 1 - fracPart.size(), '0');
  bool up = fracPart[static_cast<std::size_t>(decimals)] >= '5';
  std::string digits = intPart + fracPart.substr(0, static_cast<std::size_t>(decimals));
  if (up) {
    int k = static_cast<int>(digits.size()) - 1;
    // The carry runs leftwards through nines. 9.96 at one place gives digits "99", which turn to
    // "00" and get a leading 1: "100", read as 10.0.
    while (k >= 0) {
      if (digits[static_cast<std::size_t>(k)] == '9') {
        digits[static_cast<std::size_t>(k)] = '0';
        --k;
      } else {
        ++digits[static_cast<std::size_t>(k)];
        break;
      }
    }
    if (k < 0) digits.insert(digits.begin(), '1');
  }
  // Taken after the carry, so a digit gained in front belongs to the integer part.
  std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
  std::string ip = digits.substr(0, intLen);
  std::size_t nz = ip.find_first_not_of('0');
  // Leading zeros go, and an integer part of zero becomes empty; Format puts back as many zeros as
  // its pattern asks for.
  ip = nz == std::string::npos ? "" : ip.substr(nz);
  std::string out = ip;
  if (decimals > 0) out += "." + digits.substr(intLen);
  return out;
}

}  // namespace

double Val(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::size_t len = NumberLength(text, i);
  if (len == 0) return 0.0;
  // Only the measured part goes to strtod, which would otherwise also accept forms such as "inf"
  // or "0x1F"; here these give 0. The copy also supplies the terminating null that a string_view
  // may lack.
  std::string num(text.substr(i, len));
  double v = std::strtod(num.c_str(), nullptr);
  if (!std::isfinite(v)) return 0.0;
  return v;
}

bool IsNumeric(std::string_view text) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  return NumberLength(t, 0) == t.size();
}

long CLng(double value) {
  if (!std::isfinite(value)) return 0;
  double r = std::nearbyint(value);  // default rounding mode: halves to even
  // Clamping comes before the cast, because converting a double outside the target's range is
  // undefined.
  if (r > static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (r < static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<long>(r);
}

int CInt(double value) {
  long v = CLng(value);
  if (v > 32767) return 32767;
  if (v < -32768) return -32768;
  return static_cast<int>(v);
}

std::string NumText(double value) {
  if (!std::isfinite(value)) return "0";
  char buf[64];
  // Fifteen significant digits drop binary noise, so 0.1 + 0.2 reads "0.3"; very large or small
  // values come out with an exponent.
  std::snprintf(buf, sizeof buf, "%.15g", value);
  std::string s = buf;
  return s == "-0" ? "0" : s;
}

std::string Str(double value) {
  // The runtime's Str writes 0.5 as " .5" and -0.25 as "-.25".
  std::string s = NumText(value);
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return value >= 0 ? " " + s : s;
}

std::string Format(double value, std::string_view pattern) {
  if (!std::isfinite(value)) value = 0;
  std::size_t point = pattern.find('.');
  std::string_view intPat = pattern.substr(0, point);
  int minInt = 0;
  // Only '0' sets the minimum integer width, so "##0.0" asks for one digit and "000" for three.
  // After the point '0' and '#' count alike, and trailing zeros are kept.
  for (char c : intPat)
    if (c == '0') ++minInt;
  int decimals = 0;
  if (point != std::string_view::npos)
    for (char c : pattern.substr(point + 1))
      if (c == '0' || c == '#') ++decimals;
  std::string digits = RoundDecimal(std::fabs(value), decimals);
  std::string ip = digits.substr(0, digits.find('.'));
  // Without decimals RoundDecimal writes no point, and substr at a failed find would throw, hence
  // the test for a pattern such as "0.".
  std::string frac = point == std::string_view::npos || decimals == 0 ? "" : digits.substr(digits.find('.'));
  if (static_cast<int>(ip.size()) < minInt) ip = std::string(static_cast<std::size_t>(minInt) - ip.size(), '0') + ip;
  std::string out = ip + frac;
  // A negative value that rounds to zero loses its sign: -0.004 with "0.00" gives "0.00".
  bool allZero = out.find_first_not_of("0.") == std::string::npos;
  if (value < 0 && !allZero) out = "-" + out;
  return out;
}

std::string FormatText(std::string_view text, std::string_view pattern) { return Format(Val(text), pattern); }

}  // namespace vont
