/*
 * Converts between a count of seconds since 1970, calendar parts and text. A DateTime stores only
 * the count; year, month, day and clock parts are worked out from it at each call, and FromCivil
 * goes the other way. ParseDateTime finds the form of the date, checks it against the calendar and
 * then leaves the time word to ParseTimeOfDay. Text that fits no form gives an empty optional.
 */
#include "state/date_time.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <vector>

#include "state/text.h"

namespace vont {
namespace {

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr std::int64_t kDay = 86400;

// Integer division in C++ rounds toward zero, which is wrong for times before 1970: -1 / 86400 is
// 0, and the correction makes it -1, the day before.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::chrono::year_month_day Ymd(std::int64_t seconds) {
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{FloorDiv(seconds, kDay)}}};
}

// Stays within 0 to 86399 for negative counts too: -1 gives 86399, which is 23:59:59 of the last
// day of 1969.
std::int64_t SecondOfDay(std::int64_t seconds) { return seconds - FloorDiv(seconds, kDay) * kDay; }

std::string Two(int v) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

// Runs of separators yield no empty words, which is what lets two blanks stand before the hour.
std::vector<std::string> Words(std::string_view s, std::string_view seps) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (seps.find(c) != std::string_view::npos) {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

bool AllDigits(const std::string& s) {
  // Six digits at most keep std::stoi within the range of int, so the callers need not expect it
  // to throw.
  if (s.empty() || s.size() > 6) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

bool ValidDate(int y, int m, int d) {
  // These ranges are tested first because the chrono types are too narrow for every number of six
  // digits; ok() then refuses days such as 30 February.
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  return std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{unsigned(m)},
                                     std::chrono::day{unsigned(d)}}.ok();
}

}  // namespace

// Does not check its arguments; ParseDateTime calls ValidDate before it comes here.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  sys_days d = year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)}, std::chrono::day{unsigned(day)}};
  return DateTime{static_cast<std::int64_t>(d.time_since_epoch().count()) * kDay + hour * 3600 + minute * 60 + second};
}

int DateTime::Year() const { return int(Ymd(seconds).year()); }
int DateTime::Month() const { return int(unsigned(Ymd(seconds).month())); }
int DateTime::Day() const { return int(unsigned(Ymd(seconds).day())); }
int DateTime::Hour() const { return int(SecondOfDay(seconds) / 3600); }
// For 15:20:10 the second of the day is 55210; divided by 60 that is 920, and the remainder by 60
// is 20.
int DateTime::Minute() const { return int(SecondOfDay(seconds) / 60 % 60); }
int DateTime::Second() const { return int(SecondOfDay(seconds) % 60); }
int DateTime::DayOfYear() const {
  DateTime jan1 = FromCivil(Year(), 1, 1);
  // Whole days since 1 January plus one, so 1 January is day 1 and 5 July 2007 is day 186.
  return int(FloorDiv(seconds - jan1.seconds, kDay)) + 1;
}

const char* MonthAbbrev(int month) { return (month >= 1 && month <= 12) ? kMonths[std::size_t(month - 1)] : ""; }

int MonthFromAbbrev(std::string_view name) {
  std::string up = Upper(name);
  for (int i = 0; i < 12; ++i)
    if (up == Upper(kMonths[std::size_t(i)])) return i + 1;
  return 0;
}

std::optional<int> ParseTimeOfDay(std::string_view text) {
  auto parts = Words(Trim(text), ":");
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  for (const auto& p : parts)
    if (!AllDigits(p) || p.size() > 2) return std::nullopt;
  int h = std::stoi(parts[0]), m = std::stoi(parts[1]), s = parts.size() == 3 ? std::stoi(parts[2]) : 0;
  // Hour 24 and second 60 are refused, not carried over.
  if (h > 23 || m > 59 || s > 59) return std::nullopt;
  return h * 3600 + m * 60 + s;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  auto words = Words(Trim(text), " \t");
  if (words.empty()) return std::nullopt;
  int y = 0, m = 0, d = 0;
  // Index of the word where the time would start: 3 after a date of three words, 1 after a date
  // written as one word.
  std::size_t next = 0;
  if (MonthFromAbbrev(words[0]) && words.size() >= 3 && AllDigits(words[1]) && AllDigits(words[2])) {
    m = MonthFromAbbrev(words[0]);  // Jul 05 2007
    d = std::stoi(words[1]);
    y = std::stoi(words[2]);
    next = 3;
  } else if (AllDigits(words[0]) && words.size() >= 3 && MonthFromAbbrev(words[1]) && AllDigits(words[2])) {
    d = std::stoi(words[0]);  // 05 Jul 2007
    m = MonthFromAbbrev(words[1]);
    y = std::stoi(words[2]);
    next = 3;
  } else {
    // An all-digit date with dashes must start with a year of four digits, so 05-07-2007 is
    // refused because its order is unclear.
    auto dash = Words(words[0], "-");
    auto slash = Words(words[0], "/");
    if (dash.size() == 3 && AllDigits(dash[0]) && MonthFromAbbrev(dash[1]) && AllDigits(dash[2])) {
      d = std::stoi(dash[0]);
      m = MonthFromAbbrev(dash[1]);
      y = std::stoi(dash[2]);
    } else if (dash.size() == 3 && AllDigits(dash[0]) && AllDigits(dash[1]) && AllDigits(dash[2]) && dash[0].size() == 4) {
      y = std::stoi(dash[0]);
      m = std::stoi(dash[1]);
      d = std::stoi(dash[2]);
    } else if (slash.size() == 3 && AllDigits(slash[0]) && AllDigits(slash[1]) && AllDigits(slash[2])) {
      m = std::stoi(slash[0]);  // month first, as the ship's computers write it
      d = std::stoi(slash[1]);
      y = std::stoi(slash[2]);
      // Two-digit years split at 30: 07 becomes 2007 and 29 becomes 2029, but 30 becomes 1930.
      if (slash[2].size() <= 2) y += y < 30 ? 2000 : 1900;
    } else {
      return std::nullopt;
    }
    next = 1;
  }
  if (!ValidDate(y, m, d)) return std::nullopt;
  int tod = 0;
  if (next < words.size()) {
    auto t = ParseTimeOfDay(words[next]);
    if (!t) return std::nullopt;
    tod = *t;
    // The noon hour is the special case: 12:20 PM stays as it is, while 12:20 AM drops twelve
    // hours to 00:20. A third kind of word here refuses the whole text.
    if (next + 1 < words.size()) {
      std::string ampm = Upper(words[next + 1]);
      if (ampm == "PM" && tod < 12 * 3600) tod += 12 * 3600;
      else if (ampm == "AM" && tod >= 12 * 3600) tod -= 12 * 3600;
      else if (ampm != "AM" && ampm != "PM") return std::nullopt;
    }
  }
  DateTime out = DateTime::FromCivil(y, m, d);
  out.seconds += tod;
  return out;
}

std::string FormatDate(const DateTime& t, std::string_view pattern) {
  // Upper case makes "y" and "Y" the same pattern; it also means "mm" alone is the month, never
  // the minutes.
  std::string p = Upper(pattern);
  std::string date = Two(t.Day()) + "-" + MonthAbbrev(t.Month()) + "-" + std::to_string(t.Year());
  std::string time = Two(t.Hour()) + ":" + Two(t.Minute()) + ":" + Two(t.Second());
  if (p == "DD-MMM-YYYY") return date;
  if (p == "HH:MM:SS" || p == "LONG TIME") return time;
  if (p == "DD-MMM-YYYY HH:MM:SS") return date + " " + time;
  if (p == "Y") return std::to_string(t.DayOfYear());
  if (p == "SHORT TIME" || p == "HH:MM") return Two(t.Hour()) + ":" + Two(t.Minute());
  if (p == "MM/DD/YYYY") return Two(t.Month()) + "/" + Two(t.Day()) + "/" + std::to_string(t.Year());
  if (p == "YYYY") return std::to_string(t.Year());
  if (p == "MM") return Two(t.Month());
  if (p == "DD") return Two(t.Day());
  if (p == "DDMMMYY") return Two(t.Day()) + MonthAbbrev(t.Month()) + Two(t.Year() % 100);
  if (p == "HHMMSS") return Two(t.Hour()) + Two(t.Minute()) + Two(t.Second());
  // An unknown pattern falls back to the full date and time.
  return date + " " + time;
}

}  // namespace vont
