// The configuration file C:\VONT\VONT.cfg: read by the program's configuration load and
// written back, and read by the configuration editor into its boxes (File, Edit VONT.cfg).
#include "app/config_editor.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  d.Write("c/vont/VONT.cfg", d.bytes);
  if (vont::LoadConfiguration(cx.state, cx.files, cx.prompter)) (void)vont::ConfigFileLines(cx.state);
  d.program().Dispatch(vont::Event{vont::EventKind::Click, vont::kMainWindow, "mnuEditCfg"});
  cx.forms.Unload(vont::kConfigEditor);
  return 0;
}
