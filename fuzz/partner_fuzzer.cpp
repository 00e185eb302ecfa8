// The partner window's settings (PARN.cfg) and its station protocol (PARNStaProtocol.txt): the
// input before a line "--" is the settings file, the rest the protocol (both the whole input
// without it). The window is loaded on a station with a cast log.
#include "ctd/station_loading.h"
#include "fuzz_support.h"
#include "partner/partner_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  auto [settings, protocol] = vont::fuzz::SplitInput(d.bytes);
  d.Write("c/vont/PARN.cfg", settings);
  d.Write("c/vont/PARNStaProtocol.txt", protocol);
  cx.state.OrderOccStr = "001";
  vont::LoadStation(cx);
  vont::FillLogFromMarkers(cx);
  vont::LoadPartnerWindow(cx);
  vont::PartnerForm& f = vont::EnsurePartnerWindow(cx);
  f.Line().text = "93.3";
  f.Station().text = "26.7";
  vont::ApplyStationProtocol(cx);
  vont::UnloadPartnerWindow(cx);
  vont::LoadPartnerWindow(cx);
  return 0;
}
