/*
 * Loads and saves the export settings as four lines of text and checks the values meant for an
 * exchange file. Reading and writing do no checking, so a stored value can still be refused later.
 * Each check returns the message to show, or nullopt when the value passes, and expects text
 * already trimmed.
 */
#include "exchange/exchange_settings.h"

#include <cctype>
#include <vector>

#include "state/date_time.h"
#include "state/text.h"

namespace vont {
namespace {

// The cast keeps isalnum defined for negative chars; the 128 limit shuts out accented letters that
// a locale might accept.
bool IsAsciiAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 128; }

}  // namespace

ExchangeSettings ReadExchangeSettings(const FileSystem& files) {
  ExchangeSettings s;
  auto lines = files.ReadLines(kExchangeSettingsPath);
  if (!lines) return s;
  auto line = [&](std::size_t i) { return i < lines->size() ? Trim((*lines)[i]) : std::string(); };
  s.expocode = line(0);
  s.sectId = line(1);
  s.stampCode = line(2);
  // Any other text, or a missing fourth line, selects the single station.
  s.wholeCruise = Upper(line(3)) == "CRUISE";
  return s;
}

bool WriteExchangeSettings(FileSystem& files, const ExchangeSettings& s) {
  // The order must match the line numbers in ReadExchangeSettings.
  return files.WriteLines(kExchangeSettingsPath,
                          {s.expocode, s.sectId, s.stampCode, s.wholeCruise ? "CRUISE" : "STATION"});
}

bool IsExchangeIdentifier(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!IsAsciiAlnum(c) && c != '_') return false;
  return true;
}

std::optional<std::string> ExpocodeProblem(const std::string& expocode) {
  const std::string problem =
      "The EXPOCODE \"" + expocode +
      "\" is not the ship's 4-character ICES code followed by the departure date YYYYMMDD "
      "(at most 14 characters, as in 33RO20260310). Nothing was written.";
  if (expocode.empty()) return "Enter the cruise's EXPOCODE: the ship's 4-character ICES code followed by the "
                               "departure date YYYYMMDD, as in 33RO20260310. Nothing was written.";
  // The length test comes first because the fixed positions read below need 12 characters;
  // 33RO20260310 has exactly 12, leaving up to two more.
  if (expocode.size() < 12 || expocode.size() > 14 || !IsExchangeIdentifier(expocode)) return problem;
  // The identifier test lets an underscore through, but the ship code may not hold one.
  for (std::size_t i = 0; i < 4; ++i)
    if (!IsAsciiAlnum(expocode[i])) return problem;
  for (std::size_t i = 4; i < 12; ++i)
    if (!std::isdigit(static_cast<unsigned char>(expocode[i]))) return problem;
  // These twelve characters are known to exist and the last eight to be digits, so stoi cannot
  // throw.
  int year = std::stoi(expocode.substr(4, 4)), month = std::stoi(expocode.substr(8, 2)),
      day = std::stoi(expocode.substr(10, 2));
  if (month < 1 || month > 12 || day < 1) return problem;
  DateTime d = DateTime::FromCivil(year, month, day);
  if (d.Month() != month || d.Day() != day) return problem;  // 31 April and the like
  return std::nullopt;
}

std::optional<std::string> SectIdProblem(const std::string& sectId) {
  for (char c : sectId) {
    unsigned char u = static_cast<unsigned char>(c);
    // Refuses control characters, the blank, DEL and everything above ASCII; an empty text passes,
    // as the section is optional.
    if (u <= 32 || u >= 127 || c == ',')
      return "The SECT_ID \"" + sectId + "\" may hold letters, digits and signs, but no blank or comma. "
             "Nothing was written.";
  }
  return std::nullopt;
}

std::optional<std::string> StampCodeProblem(const std::string& stampCode) {
  // Starting from false for an empty text makes the stamp code mandatory.
  bool ok = !stampCode.empty();
  for (char c : stampCode) ok = ok && IsAsciiAlnum(c);
  if (ok) return std::nullopt;
  return "Enter the file stamp's group, institution and initials in letters and digits only, as in "
         "OCEUCSDABC. Nothing was written.";
}

}  // namespace vont
