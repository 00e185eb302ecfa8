#pragma once
#include <string>

#include "form/context.h"

namespace vont {

// The master workbook of the chl worksheet.
inline constexpr const char* kChlFormMaster = "C:\\VONT\\ChlFormMaster.xls";

// Where the station's worksheet is stored: DataPath + "Chl\" + CruiseYYMM + "ChlForm" + OrderOccStr + ".xls".
std::string ChlFormPath(const ProgramState& st);

// The worksheet step after the chl base file: takes the volumes (ChlVolumes) the chl base file
// read from the volume list, so that its messages come once a save; hands out the
// station's vial numbers (ChlCount, Holdcfg(21)), works out every cell of the sheet and hands
// the fill (print and store) to the background queue; notes "+Form" in the saved-files cell.
// The vial numbers are handed out whether or not the fill succeeds later.
void FillChlWorksheet(Context& cx);

// What the user learns of a finished fill: nothing when it went well, one message when a step
// failed, naming the step and the file that holds the worksheet's values.
void ReportChlWorksheet(Context& cx, const FinishedWorksheet& done);
// The status bar line of a finished fill, for a desktop where the fill ends after the save that
// started it ("Chl worksheet 005 printed and stored").
std::string ChlWorksheetStatusText(const FinishedWorksheet& done);

}  // namespace vont
