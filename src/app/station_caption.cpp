/*
 * Builds one caption text for the main and partner windows, from the header boxes or from the
 * event record.
 */
#include "app/station_caption.h"

#include "partner/partner_window.h"

namespace vont {

void ShowStationCaption(Context& cx, const std::string& cruise, const std::string& station) {
  std::string head = cx.state.ProjectName + " " + cruise + ": Sta " + station;
  cx.main().caption = head + " Sample Log";
  if (PartnerForm* parn = PartnerWindow(cx)) parn->caption = head + " PARN Sample Log";
}

void ShowBoxesCaption(Context& cx) {
  MainForm& f = cx.main();
  ShowStationCaption(cx, cx.state.StudyCode, f.Line().text + "  " + f.Station().text);
}

void ShowEventCaption(Context& cx) {
  // Field 1 is the cruise, 3 the line and 4 the station, so the new event record must be read
  // first.
  const auto& E = cx.state.EventFields;
  ShowStationCaption(cx, E[1], E[3] + " " + E[4]);
}

}  // namespace vont
