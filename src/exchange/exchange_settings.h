#pragma once
#include <optional>
#include <string>

#include "platform/file_system.h"

namespace vont {

// What the export window keeps between runs, in C:\VONT\Exchange.cfg: one value a line.
struct ExchangeSettings {
  std::string expocode;   // ICES ship code + departure date YYYYMMDD
  std::string sectId;     // WHP section, may be empty
  std::string stampCode;  // group, institution and initials of the file stamp: OCEUCSDABC
  bool wholeCruise = false;
};

inline constexpr const char* kExchangeSettingsPath = "C:\\VONT\\Exchange.cfg";

// The settings file's values; defaults for a missing file or missing lines.
ExchangeSettings ReadExchangeSettings(const FileSystem& files);
// Writes the file whole (or leaves the old one); false when it could not be written.
bool WriteExchangeSettings(FileSystem& files, const ExchangeSettings& s);

// Why a value cannot go into an exchange file, or nothing when it can. The texts are the
// messages the export shows.
std::optional<std::string> ExpocodeProblem(const std::string& expocode);
std::optional<std::string> SectIdProblem(const std::string& sectId);
std::optional<std::string> StampCodeProblem(const std::string& stampCode);

// Whether a text is a non-empty identifier of the format: 0-9, A-Z, a-z and _ only.
bool IsExchangeIdentifier(const std::string& text);

}  // namespace vont
