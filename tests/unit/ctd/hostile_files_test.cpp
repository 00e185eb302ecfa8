// Hostile CTD files: each gives one message naming the file and what is wrong, however many
// readers of one action (the import, the cast table, the station-cast summary) read it, and
// nothing of what is wrong reaches the cast log, the cast table or the station-cast summary.
#include <algorithm>

#include "ctd/cast_log.h"
#include "ctd/ctd_text.h"
#include "ctd/hdr_file.h"
#include "ctd/station_loading.h"
#include "outputs/cast_table.h"
#include "outputs/station_writers.h"
#include "samplelog/sample_log_file.h"
#include "samplelog/sample_log_grid.h"
#include "state/number.h"
#include "state/text.h"
#include "support/ctd_cruise_test.h"

namespace vont::test {
namespace {

// Takes the three files of station 2 as known good text and sets up station 20, whose files the
// test writes itself. A case then spoils one of the three while the other two stay readable.
class HostileFiles : public CruiseTest {
 protected:
  Context* cx = nullptr;
  std::string mrk, hdr, nav;  // the good files of station 2
  // GoogleTest calls the override alone, so the base class's SetUp has to be called by hand.
  void SetUp() override {
    CruiseTest::SetUp();
    cx = &Ready();
    cx->state.OrderOcc = 20;
    cx->state.OrderOccStr = "020";
    mrk = root.Read("q/codes/0701/CTD/0701002.MRK");
    hdr = root.Read("q/codes/0701/CTD/0701002.HDR");
    nav = root.Read("q/codes/0701/CTD/0701002.NAV");
  }
  // The explicit count of 30 keeps the NUL bytes, at which a plain literal would end. It also
  // stops just before the last line break, so the text ends in mid-line as well, yet the expected
  // message names the binary data alone.
  static std::string Binary() { return std::string("* h\r\n\0\x01\xff\xfe\r\nmark number 1,\0 is \r\n", 30); }
  // Adds 2000 digits after good text that ends in a line break, so they form a line of their own,
  // well past the limit of 1024 characters.
  static std::string LongLine(const std::string& good) { return good + std::string(2000, '7') + "\r\n"; }
  // Keeps what stands before the first match of at. If at does not occur, find gives npos and the
  // whole text comes back uncut, so these markers must match the fixture files exactly.
  static std::string CutShort(const std::string& good, const std::string& at) { return good.substr(0, good.find(at)); }
};

TEST_F(HostileFiles, OneMessageEachAndNothingWrongInTheOutputs) {
  // Ends in the dot, so an extension can be added directly; BuildCastLog takes the path without
  // extension, and the dot is cut off for it.
  const std::string P = "Q:\\CODES\\0701\\CTD\\0701020.";
  // A case may list several faults, but they are expected as phrases of one message, in this
  // order. A marker file cut in its last data line, for instance, loses that line, which in turn
  // leaves mark 7 without data.
  struct Case {
    const char* what;
    CtdFileKind kind;
    std::string bytes;                 // the hostile file (the other two stay good)
    std::vector<std::string> faults;   // the one message's phrases
    std::string never = {};            // a text that must reach no output ("" for none)
  };
  // Cut inside the minutes and without a line break. What is left, 32 5, could still pass for a
  // position of 32 degrees 5 minutes, so the whole last line has to be dropped rather than parsed.
  const std::string cutLat = "* NMEA Latitude = 32 5";
  const std::vector<Case> cases = {
      {"empty header", CtdFileKind::Header, "", {"is empty"}},
      {"header of blank lines", CtdFileKind::Header, "\r\n  \r\n", {"is empty"}},
      {"binary header", CtdFileKind::Header, Binary(), {"holds binary data, not text; it was not read"}},
      {"header with a line longer than any real one", CtdFileKind::Header, LongLine(hdr),
       {"has a line of more than 1024 characters (line 20); it was not read"}, "7777777777"},
      {"header cut short in its latitude line", CtdFileKind::Header, CutShort(hdr, "* NMEA Latitude") + cutLat,
       {"ends in the middle of a line (the file was cut short); its last line was left out"}, "32 5"},
      {"header latitude out of range", CtdFileKind::Header,
       ReplaceAll(hdr, "* NMEA Latitude = 32 50.12 N", "* NMEA Latitude = 95 50.12 N"),
       {"has a latitude out of range (95 50.12 N); it was left out"}, "95 50"},
      {"header upload time that is no date", CtdFileKind::Header,
       ReplaceAll(hdr, "UpLoad Time = Jul 05 2007", "UpLoad Time = Jul 45 2007"),
       {"has an upload time that is no date-time (Jul 45 2007 07:05:12); it was left out"}, "Jul 45"},
      {"empty marker file", CtdFileKind::Marker, "", {"is empty"}},
      {"binary marker file", CtdFileKind::Marker, Binary(), {"holds binary data, not text; it was not read"}},
      {"marker file with a line longer than any real one", CtdFileKind::Marker, LongLine(mrk),
       {"has a line of more than 1024 characters (line 15); it was not read"}, "7777777777"},
      {"marker file cut short in its last data line", CtdFileKind::Marker, CutShort(mrk, "     0.5000      0.8980"),
       {"ends in the middle of a line (the file was cut short); its last line was left out",
        "has a mark without its data line (mark 7); it was left out"}},
      {"marker file without its columns", CtdFileKind::Marker,
       ReplaceAll(mrk, "prDM      depSM      t090C      t190C      sal00      sal11", "pr         de         te         te         sa         sa   "),
       {"has no depth, temperature or salinity column named on its second line; it was not read"}},
      {"marker depth out of range", CtdFileKind::Marker, ReplaceAll(mrk, "504.000    500.000", "504.000    5.0e+77"),
       {"has values out of range, left empty: mark 1 depth 5.0e+77"}, "e+77"},
      {"marker temperature that is no number", CtdFileKind::Marker, ReplaceAll(mrk, "5.9123", "5.9x23"),
       {"has values out of range, left empty: mark 1 temperature 5.9x23"}, "5.9x23"},
      {"mark numbered 0", CtdFileKind::Marker, ReplaceAll(mrk, "mark number 2,", "mark number 0,"),
       {"has marks numbered outside 1 to 26 or not numbered; they were left out"}},
      {"empty navigation file", CtdFileKind::Navigation, "", {"is empty"}},
      {"binary navigation file", CtdFileKind::Navigation, Binary(), {"holds binary data, not text; it was not read"}},
      {"navigation file with a line longer than any real one", CtdFileKind::Navigation,
       "Time\r\n" + std::string(5000, '8') + "\r\n", {"has a line of more than 1024 characters (line 2); it was not read"}},
      {"navigation file without its position line", CtdFileKind::Navigation, CutShort(nav, "07/05"),
       {"has no position line (its second line); it was not read"}},
      {"navigation file cut short in its position line", CtdFileKind::Navigation, CutShort(nav, "117 30"),
       {"ends in the middle of a line (the file was cut short); its last line was left out",
        "has no position line (its second line); it was not read"}},
      {"navigation position out of range", CtdFileKind::Navigation, ReplaceAll(nav, "117 30.0000", "117 75.0000"),
       {"has a position out of range on its second line (32 45.0000, 117 75.0000); it was not read"}},
      {"navigation date that is no date", CtdFileKind::Navigation, ReplaceAll(nav, "07/05/2007", "07/55/2007"),
       {"has no readable date-time on its second line"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All three files are written anew for each case, so the one spoiled by the case before is
    // good again.
    root.Write("q/codes/0701/CTD/0701020.MRK", c.kind == CtdFileKind::Marker ? c.bytes : mrk);
    root.Write("q/codes/0701/CTD/0701020.HDR", c.kind == CtdFileKind::Header ? c.bytes : hdr);
    root.Write("q/codes/0701/CTD/0701020.NAV", c.kind == CtdFileKind::Navigation ? c.bytes : nav);
    // Log and summary of the round before are removed, otherwise the outputs searched below could
    // be old ones.
    std::filesystem::remove(root / "q/codes/0701/LOGS/0701020.Log");
    std::filesystem::remove(root / "q/codes/0701/stacst/stacst");
    ProgramState& st = cx->state;
    for (int r = 1; r <= 3; ++r)
      for (int k = 1; k <= 4; ++k) st.CastTable.Set(r, k, {});
    // This record is what keeps a fault from being told again. It is cleared once per case and not
    // between the calls below, so several readers meeting the same fault must still produce one
    // message.
    st.CtdFaultsTold.clear();  // one action of the user
    prompter.asked.clear();

    // The import, then a save's cast table and station-cast summary, all in one action.
    st.UseHdrInfo = true;
    // Reads navigation only while UseHdrInfo is set, which is why the flag comes first; it is set
    // again before the header read, whatever the import left in it.
    ReadNavFile(*cx, P + "NAV");
    const bool built = BuildCastLog(*cx, P.substr(0, P.size() - 1));
    st.UseHdrInfo = true;
    // The extensions are in lower case here and in the next call, while the expected message has
    // them in upper case. Both spellings must count as the same file, or the fault would be told
    // twice.
    ReadHdrTimes(*cx, P + "hdr");
    CollectCastTimes(*cx, P + "mrk", P + "nav");
    WriteStaCstEntry(*cx);

    const std::string path = P + (c.kind == CtdFileKind::Header ? "HDR" : c.kind == CtdFileKind::Marker ? "MRK" : "NAV");
    // Comparing the whole list checks the wording and the count together: one message, with all
    // faults of the case in it.
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{CtdFaultText(c.kind, path, c.faults)});
    // A fault makes the file unusable when it says the file was not read or is empty. Faults that
    // merely leave out a value, a mark or a last line do not.
    const bool unusable = std::any_of(c.faults.begin(), c.faults.end(),
                                      [](const std::string& f) { return Contains(f, "it was not read") || f == "is empty"; });
    // The import fails for an unusable header or marker file. An unusable navigation file does not
    // stop it, and neither does a file that just lost some values.
    EXPECT_EQ(built, !(unusable && c.kind != CtdFileKind::Navigation));
    if (!c.never.empty()) {
      // Gathers every output into one text, so a single search shows whether the bad value got
      // through anywhere.
      std::string out = root.Read("q/codes/0701/LOGS/0701020.Log");
      out += root.Read("q/codes/0701/stacst/stacst");
      for (int r = 1; r <= 3; ++r)
        for (int k = 1; k <= 4; ++k) out += st.CastTable.Get(r, k) + ",";
      // The station put on screen from its cast log, as a save would write its sample log.
      if (built) {
        // The grid is cleared first so that nothing from an earlier case is in the sample log
        // lines. Without a built cast log there is no station to load, hence the condition.
        ClearGrid(*cx);
        LoadStation(*cx);
        FillLogFromMarkers(*cx);
        for (const std::string& line : SampleLogFileLines(*cx)) out += line + "\n";
      }
      EXPECT_FALSE(Contains(out, c.never)) << out;
    }
  }
}

}  // namespace
}  // namespace vont::test
