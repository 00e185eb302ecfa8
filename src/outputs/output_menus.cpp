#include "outputs/output_menus.h"

#include "form/context.h"
#include "outputs/save_driver.h"
#include "outputs/station_csv_file.h"
#include "outputs/station_writers.h"

namespace vont {

void RegisterOutputHandlers(HandlerTable& handlers) {
  auto on = [&](const char* menu, void (*writer)(Context&)) {
    // A file alone is filed under the station of the Proc# box, as a whole save is.
    handlers.On(kMainWindow, menu, EventKind::Click, [writer](Context& cx, const Event&) {
      if (!RefuseSaveWithoutStation(cx)) writer(cx);
    });
  };
  on("mnuSalt", WriteSaltFile);
  on("mnuSaveO2", WriteO2BoxFile);
  // A Yes to the productivity question of the station files makes the cast type PRODO, which
  // the sample log does not name yet: the next save request writes it.
  on("mnuCSV", [](Context& cx) {
    const std::string castType = cx.main().CastType().text;
    WriteStationCsvFiles(cx);
    if (cx.main().CastType().text != castType) cx.state.LogSaved = false;
  });
  on("mnuSaveChl", WriteChlFile);
  on("mnustacst", WriteStaCstEntry);
  handlers.On(kMainWindow, "mnuRegen", EventKind::Click, [](Context& cx, const Event&) {
    Answer a = cx.prompter.Ask("The will regenerate ALL the sta.csvs & casts.csv entries! You Sure? Y/N",
                               "Do you want to overwrite all the sta.csvs & casts.csv?", Buttons::YesNo,
                               Icon::Critical);
    if (a == Answer::Yes) RegenerateStationCsvFiles(cx);
  });
}

}  // namespace vont
