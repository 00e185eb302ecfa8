// Damaged event, at-depth, navigation and header files: what each reader keeps of them.
#include "ctd/event_files.h"
#include "ctd/hdr_file.h"
#include "ctd/station_loading.h"
#include "support/ctd_cruise_test.h"

namespace vont::test {
namespace {

// Writes damaged files into the cruise folder and calls the readers directly. EventPath is the
// program's name for the folder that the tests fill as q/codes/0701/events.
class BadCtdInput : public CruiseTest {
 protected:
  Context* cx = nullptr;
  void SetUp() override {
    CruiseTest::SetUp();
    cx = &Ready();
    cx->state.EventPath = "Q:\\CODES\\0701\\events\\";
  }
  // Clears what the last reader left, so that a field or message from one case cannot pass for the
  // result of the next.
  void Reset() {
    for (auto& f : cx->state.EventFields) f.clear();
    prompter.asked.clear();
  }
  // The length is given because the text contains zero bytes, at which a plain literal would end.
  // The 14 bytes form three lines, and the first is four bytes without a comma.
  static std::string Binary() { return std::string("\0\x01\xff\xfe\r\n\x80,\x81\0\r\n\0,", 14); }
};

// The first field is kept at full length: "CTD" and 100 000 letters make 100003. With 100 000
// commas it is just "CTD", 3 characters, and the surplus fields bring one message. UseHdrInfo is
// set in every case.
TEST_F(BadCtdInput, EventLogLines) {
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t field1Size;  // EventFields(1) afterwards
    bool tooMany;
  };
  std::string many;
  for (int i = 0; i < 20000; ++i) many += "x\r\n";
  const std::vector<Case> cases = {
      {"empty", "", 0, false},
      {"binary without CTD", Binary(), 0, false},
      {"20 000 lines without CTD", many, 0, false},
      {"a 100 000-character CTD line", "CTD" + std::string(100000, 'e'), 100003, false},
      {"a CTD line of 100 000 commas", "CTD" + std::string(100000, ','), 3, true},
  };
  for (const auto& c : cases) {
    root.Write("q/codes/0701/events/0701events.csv", c.bytes);
    Reset();
    std::string line = " 0,header row";
    SplitEventLine(*cx, line);
    EXPECT_TRUE(cx->state.UseHdrInfo) << c.what;
    EXPECT_EQ(cx->state.EventFields[1].size(), c.field1Size) << c.what;
    EXPECT_EQ(prompter.Texts(), c.tooMany ? std::vector<std::string>{"More that 20 events fields!  Too Many..."}
                                          : std::vector<std::string>{})
        << c.what;
  }
}

TEST_F(BadCtdInput, AtDepthNavigationAndHeaderFiles) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string atDepth1;  // EventFields(1) from the at-depth file
    bool navMessage;       // the navigation file's fault was told
    std::string lat;       // the latitude text of ReadHdrTimes
  };
  // A latitude line with a valid beginning and end but 100 000 digits too many; the expected
  // latitude is empty, so no part of it may be taken over.
  const std::string longLat = "* NMEA Latitude = " + std::string(100000, '9') + "32 50.12 N";
  const std::vector<Case> cases = {
      {"empty", "", "", true, ""},
      {"binary", Binary(), std::string("\0\x01\xff\xfe", 4), true, ""},
      // A line longer than any real CTD file: the navigation and header files are not read.
      {"100 000-character lines", std::string(100000, 'a') + "\r\n" + longLat, std::string(100000, 'a'), true, ""},
  };
  for (const auto& c : cases) {
    root.Write("q/codes/0701/events/0701CTDATDEPTH.csv", c.bytes);
    root.Write("q/codes/0701/CTD/0701040.NAV", c.bytes);
    root.Write("q/codes/0701/CTD/0701040.HDR", c.bytes);
    Reset();
    ReadAtDepthFile(*cx, cx->state.AtDepthFile);
    EXPECT_FALSE(cx->state.UseHdrInfo) << c.what;
    EXPECT_EQ(cx->state.EventFields[1], c.atDepth1) << c.what;

    Reset();
    // Reading the at-depth file has just turned this off, so it is set again before the navigation
    // file is read. The Reset above leaves only that reader's messages to be counted.
    cx->state.UseHdrInfo = true;
    ReadNavFile(*cx, "Q:\\CODES\\0701\\CTD\\0701040.NAV");
    EXPECT_EQ(cx->state.EventFields[8], "") << c.what;
    EXPECT_EQ(!prompter.asked.empty(), c.navMessage) << c.what;

    ReadHdrTimes(*cx, "Q:\\CODES\\0701\\CTD\\0701040.HDR");
    EXPECT_EQ(cx->state.CastTable.Get(1, 3), c.lat) << c.what;
  }
}

}  // namespace
}  // namespace vont::test
