#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "state/date_time.h"
#include "state/string_table.h"

namespace vont {

constexpr int kTrue = -1;   // the program's flags: True is -1, False is 0
constexpr int kFalse = 0;

// The program-wide state: one object, owned by the program, passed to every procedure.
struct ProgramState {
  std::array<std::string, 26> Holdcfg{};  // configuration values 1..23

  std::string ProjectName;
  std::string StudyCode;
  std::string CruiseYYMM;
  std::string ShipName;
  int ShipFlag = kFalse;
  std::string Leg;
  int OrderOcc = 0;
  std::string OrderOccStr;
  std::string DataPath;
  std::string LogsPath;
  std::string ProgPath;
  std::string EventPath;
  std::string AtDepthPath;   // normalised value 9
  std::string AtDepthFile;   // AtDepthPath + StudyCode + "CTDATDEPTH.csv"
  std::string O2BoxPath;
  int DefaultO2Case = 0;
  std::string SlogFile;
  int LogSaved = kFalse;
  int FormOnlySave = kFalse;
  int UseHdrInfo = kFalse;
  int CastLogRead = kFalse;
  int ManualLog = kFalse;
  StringTable CtdLogTable{41, 25};
  int CastRowCount = 0;
  std::array<std::string, 21> EventFields{};
  int LastBottle = 0;
  int SaltSampleNo = 0;
  std::optional<DateTime> CastTimeUtc;
  std::string CastTimeLocal;
  std::array<std::string, 25> FlaskList{};
  std::string LoadMode;
  StringTable InsuranceTable{28, 36};

  // Cast times and positions of the station database files: rows 1 start, 2 at depth,
  // 3 end of cast; columns 1 local time, 2 UTC, 3 latitude, 4 longitude.
  StringTable CastTable{4, 5};
  // The station-cast summary took its position from the navigation file.
  int NavPositionUsed = kFalse;
  // Chl samples counted by the chl base file; the worksheet's running vial number after it.
  int ChlCount = 0;
  // The chl base file replaced an existing one of this station.
  int ChlFileReplaced = kFalse;
  // Chl sample volumes (ml) of bottle rows 1..24 from the volume list; index 0 unused.
  std::array<std::string, 25> ChlVolumes{};
  // "hh:mm" of the first and of the latest keystroke in the grid's O2 T column.
  std::string O2DrawStartTime;
  std::string O2DrawEndTime;

  // The column titles of the sample log grid, from the column-label list.
  std::vector<std::string> ColumnTitles;
};

}  // namespace vont
