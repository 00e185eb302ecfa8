#include "ctd/cast_header.h"

#include "state/text.h"

namespace vont {
namespace {

// An answer line "** Key: value": the answer is the one whose key it names (the text between the
// "**" and the first colon, blanks trimmed, any case), so that "** Cruise Start Date:" is not the
// cruise and "** Pressure frequency switch pos 2 before station:" is not the station.
void ReadAnswer(const std::string& line, CastHeader& h) {
  std::size_t colon = line.find(':');
  if (colon == std::string::npos) return;
  const std::string key = Upper(Trim(line.substr(2, colon - 2)));
  const std::string value = line.substr(colon + 1);
  const std::string afterBlank = Mid(value, 2);  // the value without the blank after the colon
  if (key == "SHIP") h.shipLine = line;
  else if (key == "CRUISE") h.cruise = Trim(value);
  else if (key == "STATION") h.station = Trim(value);
  else if (key == "CAST") h.cast = afterBlank;
  else if (key == "OPERATOR") h.operatorInitials = afterBlank;
  else if (key == "CAST TYPE") h.castType = afterBlank;
}

// Everything after the first "="; "" without one.
std::string AfterEquals(const std::string& line) {
  std::size_t p = line.find('=');
  return p == std::string::npos ? std::string() : line.substr(p + 1);
}

void TakePosition(const std::string& text, int maxDegrees, const char* hemispheres, const char* what,
                  std::string& into, std::vector<std::string>& faults) {
  if (IsPositionText(text, maxDegrees, hemispheres))
    into = text;
  else
    faults.push_back(std::string("has a ") + what + " out of range (" + Left(Trim(text), 40) + "); it was left out");
}

void ReadSystemLine(const std::string& line, const std::string& up, CastHeader& h) {
  if (Contains(up, "UPLOAD TIME")) {
    std::string text = AfterEquals(line);
    auto time = ParseDateTime(text);
    if (!time) {
      h.faults.push_back("has an upload time that is no date-time (" + Left(Trim(text), 40) + "); it was left out");
      return;
    }
    h.times.push_back({HeaderTime::Kind::Upload, text, time});
  } else if (Contains(up, "UTC") && !Contains(up, "START_TIME")) {
    // A converted file's "# start_time = ... [System UTC, ...]" is the data's start, not the cast's.
    HeaderTime::Kind kind = Contains(up, "NMEA UTC") ? HeaderTime::Kind::NmeaUtc : HeaderTime::Kind::OtherUtc;
    h.times.push_back({kind, AfterEquals(line), ParseDateTime(Right(line, 21))});
  } else if (h.latitude.empty() && Contains(up, "NMEA LATITUDE")) {
    TakePosition(Mid(AfterEquals(line), 2), 90, "NS", "latitude", h.latitude, h.faults);
  } else if (h.longitude.empty() && Contains(up, "NMEA LONGITUDE")) {
    TakePosition(Mid(AfterEquals(line), 2), 180, "EW", "longitude", h.longitude, h.faults);
  }
}

}  // namespace

const HeaderTime* CastHeader::Last(HeaderTime::Kind kind) const {
  for (auto it = times.rbegin(); it != times.rend(); ++it)
    if (it->kind == kind) return &*it;
  return nullptr;
}

const HeaderTime* CastHeader::LastUtc() const {
  for (auto it = times.rbegin(); it != times.rend(); ++it)
    if (it->kind != HeaderTime::Kind::Upload) return &*it;
  return nullptr;
}

CastHeader ParseCastHeader(const std::vector<std::string>& lines) {
  CastHeader h;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (Left(line, 2) == "**")
      ReadAnswer(line, h);
    else
      ReadSystemLine(line, Upper(line), h);
  }
  return h;
}

std::optional<CastHeader> ReadCastHeader(Context& cx, const std::string& path) {
  auto text = ReadCtdText(cx.files, path, CtdFileKind::Header);
  if (!text) return std::nullopt;
  CastHeader h = ParseCastHeader(text->lines);
  h.path = path;
  h.faults.insert(h.faults.begin(), text->faults.begin(), text->faults.end());
  TellCtdFaults(cx, CtdFileKind::Header, path, h.faults);
  if (!text->usable) return std::nullopt;
  return h;
}

}  // namespace vont
