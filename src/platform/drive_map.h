#pragma once
#include <map>
#include <string>

namespace vont {

// Where the program's drive letters live on this host.
//  - VONT_ROOT=DIR maps every letter X: to DIR/x (or DIR/X when only that folder is there).
//  - Otherwise the per-user file $XDG_CONFIG_HOME/vont/drives.cfg (~/.config/vont/drives.cfg)
//    holds lines "C=/home/me/vont-c"; a letter it does not name lives in
//    $XDG_DATA_HOME/vont/drives/x (~/.local/share/vont/drives/x).
class DriveMap {
 public:
  static DriveMap FromEnvironment();
  static DriveMap WithRoot(const std::string& root);

  void Map(char letter, const std::string& hostDir);
  // Host folder of a drive letter (either case).
  std::string HostFolder(char letter) const;
  // Whether a letter lives in its default folder (neither VONT_ROOT nor the map file names it),
  // the one folder the program makes itself when it first writes there.
  bool IsDefaultFolder(char letter) const;
  // The per-user map file, whether it exists or not.
  static std::string UserMapFile();

 private:
  std::map<char, std::string> m_letters;
  std::string m_root;          // VONT_ROOT, when set
  std::string m_defaultBase;   // base of unmapped letters
};

}  // namespace vont
