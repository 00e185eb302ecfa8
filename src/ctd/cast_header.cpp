#include "ctd/cast_header.h"

#include "state/text.h"

namespace vont {
namespace {

// The text after the first mark and the one character that follows it; "" without the mark.
std::string AfterMark(const std::string& line, char mark) {
  std::size_t p = line.find(mark);
  if (p == std::string::npos) return {};
  return Mid(line, p + 3);
}

void ReadAnswers(const std::string& line, const std::string& up, CastHeader& h) {
  if (Contains(up, "SHIP:")) h.shipLine = line;
  if (Contains(up, "CRUISE")) h.cruise = Trim(AfterMark(line, ':'));
  if (Contains(up, "STATION:")) h.station = Trim(line.substr(line.find(':') + 1));
  if (Contains(up, "CAST:")) h.cast = AfterMark(line, ':');
  if (Contains(up, "OPERATOR")) h.operatorInitials = AfterMark(line, ':');
  if (Contains(up, "CAST TYPE")) h.castType = AfterMark(line, ':');
}

// Everything after the first "="; "" without one.
std::string AfterEquals(const std::string& line) {
  std::size_t p = line.find('=');
  return p == std::string::npos ? std::string() : line.substr(p + 1);
}

void ReadSystemLine(const std::string& line, const std::string& up, CastHeader& h) {
  if (Contains(up, "UPLOAD TIME")) {
    std::string text = AfterEquals(line);
    h.times.push_back({HeaderTime::Kind::Upload, text, ParseDateTime(text)});
  } else if (Contains(up, "UTC") && !Contains(up, "START_TIME")) {
    // A converted file's "# start_time = ... [System UTC, ...]" is the data's start, not the cast's.
    HeaderTime::Kind kind = Contains(up, "NMEA UTC") ? HeaderTime::Kind::NmeaUtc : HeaderTime::Kind::OtherUtc;
    h.times.push_back({kind, AfterEquals(line), ParseDateTime(Right(line, 21))});
  } else if (h.latitude.empty() && Contains(up, "NMEA LATITUDE")) {
    h.latitude = AfterMark(line, '=');
  } else if (h.longitude.empty() && Contains(up, "NMEA LONGITUDE")) {
    h.longitude = AfterMark(line, '=');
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
    std::string up = Upper(line);
    if (Left(line, 2) == "**")
      ReadAnswers(line, up, h);
    else
      ReadSystemLine(line, up, h);
  }
  return h;
}

std::optional<CastHeader> ReadCastHeader(Context& cx, const std::string& path) {
  auto text = ReadCtdText(cx.files, path, CtdFileKind::Header);
  if (!text) return std::nullopt;
  CastHeader h = ParseCastHeader(text->lines);
  h.path = path;
  return h;
}

}  // namespace vont
