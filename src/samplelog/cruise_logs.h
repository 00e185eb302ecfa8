#pragma once
#include <map>
#include <string>
#include <vector>

#include "form/grid.h"
#include "platform/file_system.h"
#include "samplelog/check_log.h"

namespace vont {

// The numbers of the saved sample logs of the cruise that are unique over the whole cruise:
// the DIC sample numbers, issued from one running number (configuration value 19). (The chl
// vials are numbered at the save, in the chl worksheet, and never stand in a sample log.)
// Each log is read once per run, and again only when its size or time changed.
class CruiseLogs {
 public:
  // Reads what is new or changed among the saved logs (StudyCode + station + "SLog.csv") of
  // the folders (the LOGS folder, and the program folder that holds the logs a save could
  // not write to the share), and forgets the logs that are gone.
  void Refresh(const FileSystem& files, const std::vector<std::string>& folders, const std::string& studyCode);
  // The DIC numbers of the grid that another station's saved log holds too, and each saved
  // log that could not be read; `ownStation` is the station on screen, whose own logs are
  // never compared with it.
  std::vector<Finding> Findings(const Grid& g, const std::string& ownStation) const;
  // How many saved logs were read (not taken from what was read before) in all refreshes.
  int Reads() const { return m_reads; }

 private:
  struct SavedLog {
    FileSystem::FileStamp stamp;
    std::string station;  // the characters between the cruise code and "SLog.csv", upper-cased
    std::string path;     // program path
    std::string problem;  // why it could not be read; empty when it was
    std::vector<std::string> dic;
  };
  void Read(const FileSystem& files, SavedLog& log);

  std::map<std::string, SavedLog> m_logs;  // by program path, upper-cased
  std::map<std::string, std::vector<std::string>> m_logsOf;  // DIC number -> the logs holding it
  std::vector<std::string> m_folders;
  int m_reads = 0;
};

}  // namespace vont
