#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "state/program_state.h"

namespace vont {

// One station as its files on disk hold it, read without putting it on screen: the saved
// sample log, the cast log of its cast and the pressures of its marker file.
struct SavedStation {
  std::string orderOcc;                        // "012", or "012B" for a cast B
  std::string logPath;                         // the sample log read
  std::vector<std::string> header;             // the 25 header fields
  std::vector<std::vector<std::string>> rows;  // grid rows 0 to 25, main columns 0 to 17
  bool oldLayout = false;                      // a log of the older layout: no DIC column
  std::vector<int> overlongRows;               // grid rows whose line holds more fields than the title line
  std::vector<std::string> castEvent;          // the cast log's event line, fields 0 on ("" when none)
  std::vector<std::vector<std::string>> castRows;  // the cast log's rows as CtdLogTable holds them
  std::map<int, double> markerPressure;        // pressure (dbar) at each bottle mark, by mark number
};

// Reads the station of the sample log at logPath; orderOcc is the station as its file name
// gives it. Nothing when the log cannot be read or is no sample log ('why' says which).
std::optional<SavedStation> ReadSavedStation(const FileSystem& files, const ProgramState& st,
                                             const std::string& logPath, const std::string& orderOcc,
                                             std::string& why);

// The sample logs of the cruise's LOGS folder, in station order: program path and the station
// ("012", "012B") its name gives.
std::vector<std::pair<std::string, std::string>> SavedLogsOfCruise(const FileSystem& files, const ProgramState& st);

}  // namespace vont
