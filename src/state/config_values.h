#pragma once
#include <array>
#include <cstddef>
#include <string>

namespace vont {

// The configuration values by what they are. The number of each is its line in the
// configuration file (blank lines not counted) and its box in the configuration editor.
enum class Cfg {
  Project = 1,        // "Vastrin", or "PARN" for the partner programme
  Study,              // YYMM and the vessel's code
  Ship,               // the ship's full name
  Leg,
  NextStation,        // the next station to load, "000"
  DataPath,           // the cruise folder
  ProgramPath,        // C:\VONT
  EventPath,
  AtDepthPath,        // the folder of the CTD-at-depth event file
  ColumnLabelsFile,   // the list files of the program folder...
  CastTypeFile,
  O2CaseFile,
  SaltCaseFile,
  NutrientRackFile,
  InitialsFile,
  DefaultO2Case,
  O2BoxPath,          // where the O2 box files go
  BottleSampling,     // 12 or 24
  LastDicNumber,      // the running DIC sample number
  PhCheckSamples,     // how many pH check samples
  LastChlVial,        // the last chl vial filled
  Fluorometer,
  StationList,        // the reference station list file
};
inline constexpr int kCfgValues = 23;

// Holdcfg: the configuration values as read and as they will be written back.
class ConfigValues {
 public:
  std::string& operator[](Cfg c) { return m_values[std::size_t(c)]; }
  const std::string& operator[](Cfg c) const { return m_values[std::size_t(c)]; }
  // Value n of the file layout, 1 to kCfgValues (line n of the file, box n of the editor).
  std::string& Value(int n) { return m_values.at(std::size_t(n)); }
  const std::string& Value(int n) const { return m_values.at(std::size_t(n)); }
  void Clear() { m_values.fill({}); }
  // Every slot as the dump shows it: 0 unused, 1 to 23 the values, two spare ones after them.
  const std::array<std::string, 26>& Slots() const { return m_values; }
  bool operator==(const ConfigValues&) const = default;

 private:
  std::array<std::string, 26> m_values{};
};

}  // namespace vont
