/*
 * Turns the configuration file into program state: its lines that are not blank become the
 * numbered values of Holdcfg, and names, station number and folders are derived from those.
 * LoadConfiguration leads the work and must set the folders before it reads the lists, whose paths
 * start with ProgPath. Of the lists only the column titles are kept; the others are loaded for the
 * messages they may raise. ConfigFileLines goes the other way and gives the values back in file
 * order.
 */
#include "state/configuration.h"

#include <array>

#include "platform/drive_map.h"
#include "state/number.h"
#include "state/text.h"
#include "state/vessel_tables.h"

namespace vont {
namespace {

// The lists that start-up checks, with their capacities.
struct ListValue {
  Cfg file;
  std::size_t capacity;
};
constexpr ListValue kLists[] = {{Cfg::ColumnLabelsFile, 21}, {Cfg::CastTypeFile, 7}, {Cfg::O2CaseFile, 16},
                                {Cfg::SaltCaseFile, 16},     {Cfg::NutrientRackFile, 11}, {Cfg::InitialsFile, 34}};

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
  // A short file is padded with empty values and surplus lines are dropped, so LoadConfiguration
  // can index all 23 without a check.
  values.resize(23);
  return values;
}

std::vector<std::string> ConfigFileLines(const ProgramState& st) {
  std::vector<std::string> lines;
  for (int i = 1; i <= kCfgValues; ++i) lines.push_back(st.Holdcfg.Value(i));
  return lines;
}

std::string NormalisePath(const std::string& value) {
  std::string p = RemoveBlanks(value);
  // An empty value comes out as a lone backslash. Callers rely on the ending and append a file
  // name directly.
  if (p.empty() || p.back() != '\\') p += '\\';
  return p;
}

std::vector<std::string> ReadListLines(const std::string& path, const FileSystem& files, Prompter& prompter) {
  auto lines = files.ReadLines(path);
  if (!lines) return {};
  std::vector<std::string> kept;
  // Once this text reaches 40 characters it takes no more numbers, but later lines that are too
  // long are still left out.
  std::string tooLong;  // the numbers of the lines left out
  for (std::size_t i = 0; i < lines->size(); ++i) {
    if ((*lines)[i].size() <= kMaxListLineLength) {
      kept.push_back(std::move((*lines)[i]));
    } else if (tooLong.size() < 40) {
      // Numbers count from 1 over the raw lines, blank ones included, so they match what an editor
      // shows. That is why CountedLines runs only at the end.
      tooLong += (tooLong.empty() ? "" : ", ") + std::to_string(i + 1);
    }
  }
  if (!tooLong.empty())
    prompter.Message("The list file " + path + " has lines of more than " + std::to_string(kMaxListLineLength) +
                         " characters (line " + tooLong + "); they were left out.",
                     "VONT", Icon::Warning);
  return CountedLines(kept);
}

void LoadListFile(const std::string& path, std::vector<std::string>& list, FileSystem& files,
                  Prompter& prompter, std::size_t capacity) {
  if (!files.FileExists(path)) {
    prompter.Message("Can't find " + path + ", fix/find and rerun...");
    return;
  }
  std::vector<std::string> lines = ReadListLines(path, files, prompter);
  // The capacity is held against the lines that remain after blank and overlong ones are gone; 0
  // switches the limit off.
  if (capacity > 0 && lines.size() > capacity) {
    lines.resize(capacity);
    prompter.Message(path + " has more than" + Str(double(capacity)) + " entries; only the first" +
                     Str(double(capacity)) + " are used.");
  }
  // A file that exists but cannot be read arrives here as no lines and empties the list, unlike a
  // missing one.
  list = std::move(lines);
}

bool LoadConfiguration(ProgramState& st, FileSystem& files, Prompter& prompter) {
  // A file that is there but cannot be read takes the same way out as a missing one, before any of
  // the state is touched.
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
  st.Holdcfg.Clear();
  // Values count from 1 and the vector from 0, so value 1 comes from index 0.
  for (int i = 1; i <= kCfgValues; ++i) st.Holdcfg.Value(i) = values[std::size_t(i - 1)];
  st.DicNumberUnsaved = false;
  const auto& H = st.Holdcfg;

  st.ShipFlag = false;
  st.ProjectName = H[Cfg::Project];
  st.StudyCode = H[Cfg::Study];
  st.CruiseYYMM = Left(H[Cfg::Study], 4);
  st.ShipName = H[Cfg::Ship];
  st.ShipFlag = IsFlaggedVessel(H[Cfg::Ship]);
  st.Leg = H[Cfg::Leg];

  // Going through the number evens out the text: "7" in the file gives station 7 and the string
  // "007".
  st.OrderOcc = CInt(Val(H[Cfg::NextStation]));
  st.OrderOccStr = Format(st.OrderOcc, "000");

  st.DataPath = NormalisePath(H[Cfg::DataPath]);
  st.LogsPath = st.DataPath + "LOGS\\";
  st.ProgPath = NormalisePath(H[Cfg::ProgramPath]);
  st.EventPath = NormalisePath(H[Cfg::EventPath]);
  st.AtDepthPath = NormalisePath(H[Cfg::AtDepthPath]);
  st.O2BoxPath = NormalisePath(H[Cfg::O2BoxPath]);

  for (const ListValue& l : kLists) {
    // A new list each time round, so a missing file gives no entries rather than those of the list
    // before it.
    std::vector<std::string> list;
    LoadListFile(st.ProgPath + H[l.file], list, files, prompter, l.capacity);
    if (l.file == Cfg::ColumnLabelsFile) st.ColumnTitles = list;
  }
  st.AtDepthFile = st.AtDepthPath + st.StudyCode + "CTDATDEPTH.csv";
  return true;
}

}  // namespace vont
