#include "outputs/print_sample_log.h"

#include "outputs/station_writers.h"

namespace vont {
namespace {

// A print on demand: the orientation is set for every print; a failure is reported.
void PrintOnDemand(Context& cx, Orientation orientation) {
  if (!cx.desktop.PrintWindow(kMainWindow, orientation))
    cx.prompter.Message("A printer problem exists", "Print Error", Icon::Warning);
}

}  // namespace

// The paper log of a full save: portrait; a printer failure does not stop the save.
void PrintSampleLog(Context& cx) { cx.desktop.PrintWindow(kMainWindow, Orientation::Portrait); }

void RegisterPrintHandlers(HandlerTable& handlers) {
  handlers.On(kMainWindow, "mnuPrint", EventKind::Click,
              [](Context& cx, const Event&) { PrintOnDemand(cx, Orientation::Portrait); });
  handlers.On(kMainWindow, "mnuLandscape", EventKind::Click,
              [](Context& cx, const Event&) { PrintOnDemand(cx, Orientation::Landscape); });
  handlers.On(kMainWindow, "F9", EventKind::Key,
              [](Context& cx, const Event&) { cx.desktop.PreviewWindowPrint(kMainWindow); });
}

}  // namespace vont
