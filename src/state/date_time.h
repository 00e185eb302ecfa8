#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vont {

// A calendar date and time without a zone; the program's local time is PST (UTC - 8 h).
struct DateTime {
  std::int64_t seconds = 0;  // since 1970-01-01 00:00:00 of the same zone

  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfYear() const;
  DateTime AddSeconds(std::int64_t s) const { return DateTime{seconds + s}; }
  bool operator==(const DateTime&) const = default;
  auto operator<=>(const DateTime&) const = default;
};

// Three-letter English month names, "Jan" to "Dec".
const char* MonthAbbrev(int month);
// Month number of a three-letter name, any case; 0 when it is none.
int MonthFromAbbrev(std::string_view name);

// The date-time texts the CTD, event and log files use:
//   "Jul 05 2007 15:20:10" (also with two blanks before the hour), "07/05/2007 15:20:10",
//   "05-Jul-2007 15:20:10", "2007-07-05 15:20:10", and each of them without the time.
std::optional<DateTime> ParseDateTime(std::string_view text);
// A time of day "15:20:10" or "15:20" as seconds after midnight.
std::optional<int> ParseTimeOfDay(std::string_view text);

// Date patterns: "DD-MMM-YYYY", "HH:MM:SS", "DD-MMM-YYYY HH:MM:SS", "y" (day of year),
// "Short Time" (HH:MM), "long time" (HH:MM:SS), "MM/DD/YYYY", "YYYY", "MM", "DD",
// "ddmmmyy" (16Jul15).
std::string FormatDate(const DateTime& t, std::string_view pattern);

}  // namespace vont
