#include "state/configuration.h"

#include <array>

#include "platform/drive_map.h"
#include "state/number.h"
#include "state/text.h"
#include "state/vessel_tables.h"

namespace vont {
namespace {

// Capacities of the lists that start-up checks (values 10 to 15).
constexpr std::array<std::size_t, 6> kListCapacity = {21, 7, 16, 16, 11, 34};

}  // namespace

std::vector<std::string> CountedLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines)
    if (!Trim(line).empty()) out.push_back(line);
  return out;
}

std::vector<std::string> TrimmedValues(const std::vector<std::string>& lines) {
  std::vector<std::string> values;
  for (const auto& line : lines)
    if (std::string v = Trim(line); !v.empty()) values.push_back(std::move(v));
  return values;
}

std::vector<std::string> ReadConfigValues(const std::vector<std::string>& lines) {
  std::vector<std::string> values = TrimmedValues(lines);
  values.resize(23);
  return values;
}

std::vector<std::string> ConfigFileLines(const ProgramState& st) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 23; ++i) lines.push_back(st.Holdcfg[std::size_t(i)]);
  return lines;
}

std::string NormalisePath(const std::string& value) {
  std::string p = RemoveBlanks(value);
  if (p.empty() || p.back() != '\\') p += '\\';
  return p;
}

std::vector<std::string> ReadListLines(const std::string& path, const FileSystem& files) {
  auto lines = files.ReadLines(path);
  return lines ? CountedLines(*lines) : std::vector<std::string>{};
}

void LoadListFile(const std::string& path, std::vector<std::string>& list, FileSystem& files,
                  Prompter& prompter, std::size_t capacity) {
  if (!files.FileExists(path)) {
    prompter.Message("Can't find " + path + ", fix/find and rerun...");
    return;
  }
  std::vector<std::string> lines = ReadListLines(path, files);
  if (capacity > 0 && lines.size() > capacity) {
    lines.resize(capacity);
    prompter.Message(path + " has more than" + Str(double(capacity)) + " entries; only the first" +
                     Str(double(capacity)) + " are used.");
  }
  list = std::move(lines);
}

bool LoadConfiguration(ProgramState& st, FileSystem& files, Prompter& prompter) {
  auto lines = files.FileExists(kConfigPath) ? files.ReadLines(kConfigPath) : std::nullopt;
  if (!lines) {
    // The desktop box says, under the message, where the file was looked for and how a cruise
    // is found.
    AskExtras extras;
    extras.detail = "VONT looked for it at " + files.Resolve(kConfigPath) +
                    ".\n\nTo point VONT at a cruise, start it with VONT_ROOT set to the cruise folder "
                    "(VONT_ROOT=DIR reads DIR/c/vont/VONT.cfg), or give the folder of each drive letter "
                    "in the drive map file " +
                    DriveMap::UserMapFile() +
                    " (a line such as C=/srv/cruise/c). The README's \"Pointing VONT at a cruise\" tells more.";
    prompter.AskWith(std::string("Unable to find ") + kConfigPath, "VONT", Buttons::OK, Icon::None, extras);
    return false;
  }
  std::vector<std::string> values = ReadConfigValues(*lines);
  for (auto& h : st.Holdcfg) h.clear();
  for (int i = 1; i <= 23; ++i) st.Holdcfg[std::size_t(i)] = values[std::size_t(i - 1)];
  st.DicNumberUnsaved = kFalse;
  const auto& H = st.Holdcfg;

  st.ShipFlag = kFalse;
  st.ProjectName = H[1];
  st.StudyCode = H[2];
  st.CruiseYYMM = Left(H[2], 4);
  st.ShipName = H[3];
  st.ShipFlag = IsFlaggedVessel(H[3]) ? kTrue : kFalse;
  st.Leg = H[4];

  st.OrderOcc = CInt(Val(H[5]));
  st.OrderOccStr = Format(st.OrderOcc, "000");

  st.DataPath = NormalisePath(H[6]);
  st.LogsPath = st.DataPath + "LOGS\\";
  st.ProgPath = NormalisePath(H[7]);
  st.EventPath = NormalisePath(H[8]);
  st.AtDepthPath = NormalisePath(H[9]);
  st.O2BoxPath = NormalisePath(H[17]);

  for (int k = 0; k < 6; ++k) {
    std::vector<std::string> list;
    LoadListFile(st.ProgPath + H[std::size_t(10 + k)], list, files, prompter, kListCapacity[std::size_t(k)]);
    if (k == 0) st.ColumnTitles = list;
  }
  st.AtDepthFile = st.AtDepthPath + st.StudyCode + "CTDATDEPTH.csv";
  return true;
}

}  // namespace vont
