#pragma once
// The header boxes of a station as a test puts them on the main window by hand: the cruise, the
// vessel and the other boxes a station's files are written from. A box left unset here keeps
// what the window already shows.
#include <optional>
#include <string>

#include "form/main_form.h"

namespace vont::testing {

struct StationHeader {
  std::string proc{};
  std::string leg = "1";
  std::string date{};
  std::string time{};
  std::optional<std::string> event{}, latitude{}, longitude{};
  std::optional<std::string> line{}, station{}, castType{};
};

inline void PutHeader(MainForm& m, const StationHeader& h) {
  m.ProcBox().text = h.proc;
  m.ExpeditionBox().text = "Vastrin 0701";
  m.VesselBox().text = "New Horizon";
  m.LegBox().text = h.leg;
  m.DateBox().text = h.date;
  m.TimeBox().text = h.time;
  auto put = [](Control& c, const std::optional<std::string>& v) {
    if (v) c.text = *v;
  };
  put(m.EventBox(), h.event);
  put(m.LatitudeBox(), h.latitude);
  put(m.LongitudeBox(), h.longitude);
  put(m.Line(), h.line);
  put(m.Station(), h.station);
  put(m.CastType(), h.castType);
}

}  // namespace vont::testing
