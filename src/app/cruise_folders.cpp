/*
 * Keeps one list of the folders written to, from which new ones are made and stray files are
 * removed. The sub-folder names are appended as they are, so dataPath must end in a backslash.
 */
#include "app/cruise_folders.h"

#include "state/configuration.h"

namespace vont {
std::string ConfigFolder() {
  std::string path = kConfigPath;
  return path.substr(0, path.rfind('\\') + 1);
}

std::vector<std::string> CruiseWriteFolders(const std::string& dataPath) {
  std::vector<std::string> folders{dataPath};
  for (const char* sub : {"LOGS\\", "CSV\\", "CSV\\bak\\", "salt\\", "O2\\", "Chl\\", "stacst\\"})
    folders.push_back(dataPath + sub);
  return folders;
}

bool MakeNewCruiseFolders(Context& cx, const std::string& dataPath) {
  bool ok = true;
  // MakeFolder stands before ok, so one failure does not stop the remaining folders from being
  // tried.
  for (const std::string& folder : CruiseWriteFolders(dataPath)) ok = cx.files.MakeFolder(folder) && ok;
  return ok;
}

void RemoveStrayWriteFiles(Context& cx) {
  const ProgramState& st = cx.state;
  std::vector<std::string> folders = CruiseWriteFolders(st.DataPath);
  folders.push_back(st.DataPath + "exchange\\");
  folders.push_back(ConfigFolder());
  folders.push_back(st.ProgPath);
  folders.push_back("O:\\");
  for (const std::string& folder : folders) cx.files.RemoveStrayFiles(folder);
}

}  // namespace vont
