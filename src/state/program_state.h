#pragma once
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "state/config_values.h"
#include "state/date_time.h"
#include "state/string_table.h"

namespace vont {

// The program-wide state: one object, owned by the program, passed to every procedure. Each
// field is described in state/program_state_fields.h (its name, whether the dump shows it): the
// build stops on a field that is not.
struct ProgramState {
  ConfigValues Holdcfg;  // the configuration values, by name

  std::string ProjectName;
  std::string StudyCode;
  std::string CruiseYYMM;
  std::string ShipName;
  bool ShipFlag = false;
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
  bool LogSaved = false;
  bool FormOnlySave = false;
  bool UseHdrInfo = false;
  bool CastLogRead = false;
  bool ManualLog = false;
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
  // The reference station list: entries 1..115 (0 unused) by fields 0..6, read once at start.
  StringTable StationTable{116, 7};
  // frmAddph's holdCheck: the pH sample count the window opened with.
  int PhHoldCheck = 0;
  // DIC numbers were issued since the configuration file was last read or written: value 19
  // is newer in Holdcfg than in the file until the next save writes it.
  bool DicNumberUnsaved = false;

  // Grid editing at the rosette.
  bool NormalOrder = true;       // O2 temperature entry deep to shallow (Enter moves down)
  std::string PickedText;        // flask or prodo text picked up, waiting for its put-down click
  int SavedRow = 0;              // the cell a handler remembers (pick-up source, temperature row)
  int SavedCol = 0;
  // The cell PickedText came from: a swap sends the displaced text back there, whatever the
  // handlers have remembered in SavedRow and SavedCol since the pick-up.
  int PickedRow = 0;
  int PickedCol = 0;
  std::string O2DrawStartTime;   // "hh:mm" of the first key typed in the O2 T column
  std::string O2DrawEndTime;     // "hh:mm" of the latest key typed in the O2 T column
  bool StudyEdited = false;      // a key was typed into the configuration editor's Study box
  bool NewCruiseSetUp = false;   // the configuration editor set up a new cruise whose folders are not made yet
  int bcnt = -1;                 // frmBottleOpt: last option that got a caption from bottles.txt
  StringTable LogText{27, 33};  // a sample log file as read: line 0 the header, line k grid row k - 1
  // The log as an erase or insert of a bottle found it: main grid rows 1..24 by columns 0..17,
  // partner grid rows 1..24 by columns 0..12 (row 0 unused).
  StringTable MainCopy{25, 18};
  StringTable PartnerCopy{25, 13};

  // Cast times and positions of the station database files: rows 1 start, 2 at depth,
  // 3 end of cast; columns 1 local time, 2 UTC, 3 latitude, 4 longitude.
  StringTable CastTable{4, 5};
  // The station-cast summary took its position from the navigation file.
  bool NavPositionUsed = false;
  // Chl samples counted by the chl base file; the worksheet's running vial number after it.
  int ChlCount = 0;
  // The chl base file replaced an existing one of this station.
  bool ChlFileReplaced = false;
  // The station that took the last chl vials handed out in this run, how many it took and the
  // last of them (empty before the first worksheet of the run): only they can be taken back,
  // and only while configuration value 21 still names that last vial.
  std::string ChlVialStation;
  int ChlVialCount = 0;
  long long ChlVialLast = 0;
  // Where the chl worksheet of the last fill is stored (program path of the .xls).
  std::string ChlFormPath;
  // Chl sample volumes (ml) of bottle rows 1..24 from the volume list; index 0 unused.
  std::array<std::string, 25> ChlVolumes{};
  // Main window: the SLOGS copy of the log of the station last left by Back (answered No) or
  // NEXT; "Load O2s" merges from it.
  std::string SlogsCopyPath;
  // The station's sample log on the share as this workstation last put it on screen or saved
  // it: the file and the fingerprint of its lines ("none" when there was none). A save that
  // finds the file changed since asks before it replaces another workstation's log.
  std::string SharedLogPath;
  std::string SharedLogSeen;

  // Bookkeeping of the cast import, not shown in the dump:
  // The messages about faulty CTD files told in the user's current action: each is told once,
  // though the import and the save read a file more than once. Emptied at each action.
  std::set<std::string> CtdFaultsTold;
  int CastImportDepth = 0;  // imports under way; a cast log dialog inside one never starts another
  int CastLayouts = 0;      // how many times a cast was laid out in the grid (FillLogFromMarkers)
  // Logs put on screen (a grid cleared for a station, a log filled from its file, a cast laid
  // out, a log created by hand): the undo history belongs to the latest of them.
  int LogsShown = 0;

  // The column titles of the sample log grid, from the column-label list.
  std::vector<std::string> ColumnTitles;
};

}  // namespace vont
