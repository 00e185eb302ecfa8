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
  // Cast times and positions: rows 1 start, 2 at depth, 3 end of cast; columns 1 local
  // date-time, 2 UTC date-time, 3 latitude, 4 longitude (row 0 and column 0 unused).
  StringTable CastTable{4, 5};

  // Bookkeeping of the cast import, not shown in the dump:
  int CastImportDepth = 0;  // imports under way; a cast log dialog inside one never starts another
  int CastLayouts = 0;      // how many times a cast was laid out in the grid (FillLogFromMarkers)

  // The column titles of the sample log grid, from the column-label list.
  std::vector<std::string> ColumnTitles;
};

}  // namespace vont
