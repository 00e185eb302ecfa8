/*
 * Runs sample log tests on a started program. The fixture builds the program over a copied cruise
 * at a fixed time, and its helpers send clicks and keys and reach files by drive path. FillStation
 * writes a whole station straight into the boxes and both grids, without events, so a test can go
 * on from there. The paths at the end of the class fit cruise 0701 and the station 005 that
 * FillStation sets.
 */
#pragma once
// A whole program on a copy of a small cruise, with a prompter that answers from a queue.
#include <string>
#include <vector>

#include "partner/partner_window.h"
#include "samplelog/sample_log_grid.h"
#include "state/date_time.h"
#include "support/station_header.h"
#include "support/test_support.h"

namespace vont::test {

class SlogCruiseTest : public ::testing::Test, protected testing::CruiseProgram {
 protected:
  // The copy and the clock come before Make and Start, so the program starts on the cruise's files
  // with the time already fixed. With strictFiles an unexpected file dialog fails the test.
  void SetUp() override {
    prompter.strictFiles = true;
    root.CopyFixture("slog_cruise");
    clock.Fix(DateTime::FromCivil(2025, 12, 23, 14, 32, 5).seconds);
    Make();
    program->Start();
    // The prompter answers OK-only boxes without failing, so this check is what catches a message
    // shown during the start.
    ASSERT_TRUE(prompter.asked.empty()) << prompter.asked[0].text;
    cx().forms.Ensure(kPartnerWindow);
  }

  bool Ended() const { return program->Ended(); }
  PartnerForm& partner() { return EnsurePartnerWindow(cx()); }
  Grid& pgrid() { return *partner().grid(); }
  void Click(const std::string& control) { program->Dispatch(Event{EventKind::Click, "frmSampForm", control}); }
  void Key(const std::string& name) { program->PressKey(name); }
  void SetClock(int hour, int minute) { clock.Fix(DateTime::FromCivil(2025, 12, 23, hour, minute, 0).seconds); }

  // The marker tells a file that can't be read from one that is empty; Lines gives an empty list
  // for a failed read.
  std::string Read(const std::string& path) {
    auto b = files().ReadBytes(path);
    return b ? *b : std::string("<missing>");
  }
  std::vector<std::string> Lines(const std::string& path) {
    auto l = files().ReadLines(path);
    return l ? *l : std::vector<std::string>{};
  }
  // A failed ASSERT_TRUE leaves only this helper: the test is marked failed but carries on.
  void Write(const std::string& path, const std::vector<std::string>& lines) {
    ASSERT_TRUE(files().WriteLines(path, lines));
  }
  void WriteRaw(const std::string& path, const std::string& bytes) { ASSERT_TRUE(files().WriteBytes(path, bytes)); }

  // A station as the drawers leave it: header boxes, n sampled bottles, initials, partner fields.
  // The program starts showing the saved log of station 4; this is station 5, reached as a move to
  // a new station leaves it: an empty log, not yet saved.
  void FillStation(int bottles = 20) {
    ClearGrid(cx());
    st().LogSaved = false;
    st().OrderOcc = 5;
    MainForm& m = main();
    testing::PutHeader(m, {.proc = "005", .leg = "I", .date = "05-Jul-2007", .time = "15:20:10",
                           .event = "186.152010", .latitude = "32 54.30N", .longitude = "117 23.10W"});
    const char* combos[7] = {"93.3", "26.7", "ROS", "2", "3", "B", "Red"};
    for (int i = 0; i < 7; ++i) m["Combo1(" + std::to_string(i) + ")"].text = combos[i];
    Grid& g = grid();
    Grid& pg = pgrid();
    // All 24 rows are written, so rows past the last bottle are blanked. With 20 bottles, row 3
    // gets depth 440.0 and flask 103, and rows 21 to 24 are empty.
    for (int r = 1; r <= 24; ++r) {
      bool used = r <= bottles;
      auto two = [&](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
      g.SetText(r, kNiskin, used ? two(r) : "");
      g.SetText(r, kSample, used ? two(r) : "");
      g.SetText(r, kDepth, used ? std::to_string(500 - r * 20) + ".0" : "");
      g.SetText(r, kMrkT, used ? "12.35" : "");
      g.SetText(r, kMrkS, used ? "33.400" : "");
      g.SetText(r, kFlask, used ? std::to_string(100 + r) : "");
      g.SetText(r, kO2T, used ? "11.5" : "");
      g.SetText(r, kSalt, used ? two(r) : "");
      pg.SetText(r, 0, used ? two(r) : "");
      pg.SetText(r, 1, used ? std::to_string(500 - r * 20) : "");
      pg.SetText(r, 2, used && r % 3 == 0 ? "X" : "");
    }
    // Row 3 is written whatever the count, so with fewer than three bottles these texts stand in a
    // row without a bottle.
    g.SetText(3, kProdo, "1ABC");
    g.SetText(3, kComments, "Prodo;");
    g.SetText(kInitialsRow, kSample, "Init.");
    g.SetText(kInitialsRow, kO2T, "AB");
    pg.SetText(kInitialsRow, 1, "Init.");
    pg.SetText(kInitialsRow, 2, "GH");
    PartnerForm& p = partner();
    p.ChlMaxBox().text = "45";
    p.SccoosStatus().text = "Done";
    p.LopcStatus().text = "Skipped";
    p.StationType().text = "Mod3";
    st().OrderOccStr = "005";
  }

  const std::string kLog = "Q:\\CODES\\0701\\LOGS\\0701005SLog.csv";
  const std::string kBtl = "Q:\\CODES\\0701\\CSV\\0701BTL.csv";
  const std::string kSampId = "Q:\\CODES\\0701\\CSV\\0701SampID.csv";
};

// Empty fields are kept: "a,,b" gives three fields and an empty line gives one. Quotes have no
// special meaning, so a comma inside them splits too.
inline std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> f{""};
  for (char c : line) {
    if (c == ',') f.emplace_back();
    else f.back() += c;
  }
  return f;
}

}  // namespace vont::test
