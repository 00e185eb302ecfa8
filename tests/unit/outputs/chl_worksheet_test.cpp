// The chl worksheet: its cells and vial numbers, the background queue, what the user is told
// when a step fails, and the real fill through LibreOffice Calc read back from the stored file.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "app/spreadsheet_setup.h"
#include "outputs/chl_worksheet.h"
#include "outputs/station_writers.h"
#include "platform/process.h"
#include "state/date_time.h"
#include "state/number.h"
#include "state/text.h"
#include "support/test_support.h"

namespace vont::testing {
namespace {

namespace fs = std::filesystem;

// A spreadsheet application that does every step at once and remembers the fills.
class Recorder : public SpreadsheetApp {
 public:
  WorksheetResult Fill(const WorksheetJob& job) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    jobs.push_back(job);
    WorksheetResult r;
    r.appPresent = r.opened = r.printed = r.stored = true;
    return r;
  }
  std::vector<WorksheetJob> jobs;

 private:
  std::mutex m_mutex;
};

std::map<std::string, std::string> Cells(const WorksheetJob& job) {
  return {job.cells.begin(), job.cells.end()};
}

// A station of cruise 0701 on a copy of the chl fixture cruise.
class ChlWorksheetTest : public ::testing::Test, protected CruiseProgram {
 protected:
  void SetUp() override {
    root.CopyFixture("chl_cruise");
    clock.Fix(DateTime::FromCivil(2015, 7, 16, 14, 32, 5).seconds);
    Make();
    program->UseSpreadsheet(recorder);
    ProgramState& st = program->state();
    auto cfg = program->files().ReadLines("C:\\VONT\\VONT.cfg");
    ASSERT_TRUE(cfg && cfg->size() >= 23);
    for (int i = 1; i <= kCfgValues; ++i) st.Holdcfg.Value(i) = Trim((*cfg)[std::size_t(i - 1)]);
    st.StudyCode = st.CruiseYYMM = "0701";
    st.DataPath = "Q:\\CODES\\0701\\";
    st.ProgPath = "C:\\VONT\\";
    Station("005");
  }
  void TearDown() override { program.reset(); }
  void Station(const std::string& proc) {
    MainForm& main = program->cx().main();
    main.ProcBox().text = proc;
    main.ExpeditionBox().text = "Vastrin 0701";
    main.Line().text = "93.3";
    main.Station().text = "26.7";
    main.CastType().text = "ROS";
    program->state().OrderOcc = int(Val(proc));
    program->state().OrderOccStr = proc;
    Grid& g = grid();
    for (int r = 1; r <= 24; ++r) g.SetText(r, 9, "");
    g.SetText(25, 6, "JDFKW");
  }
  void ChlRows(std::initializer_list<int> rows) {
    for (int r : rows) grid().SetText(r, 9, std::to_string(100 + r));
  }
  // Writes the chl file (and so the worksheet) and waits for the fill.
  WorksheetJob Save() {
    std::size_t before = recorder->jobs.size();
    WriteChlFile(program->cx());
    program->worksheets().Drain();
    program->CollectWorksheets();
    EXPECT_EQ(recorder->jobs.size(), before + 1);
    return recorder->jobs.empty() ? WorksheetJob{} : recorder->jobs.back();
  }
  std::string SavedLastVial() {
    auto cfg = program->files().ReadLines("C:\\VONT\\VONT.cfg");
    return cfg && cfg->size() > 20 ? (*cfg)[20] : "?";
  }
  std::vector<std::string> Vials(const WorksheetJob& job) {
    std::vector<std::string> v;
    for (const auto& [cell, text] : job.cells)
      if (cell[0] == 'C' && Val(cell.substr(1)) >= 9) v.push_back(text);
    return v;
  }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

std::vector<std::string> Numbered(int from, int to) {
  std::vector<std::string> v;
  for (int i = from; i <= to; ++i) v.push_back(" " + std::to_string(i));
  return v;
}

TEST_F(ChlWorksheetTest, VialsFollowTheLastOneAndARewrittenStationTakesItsOwnBack) {
  st().Holdcfg[Cfg::LastChlVial] = "000";
  ChlRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  WorksheetJob first = Save();
  EXPECT_EQ(Vials(first), Numbered(1, 12));
  EXPECT_EQ(Cells(first)["C9"], " 1");
  EXPECT_EQ(Cells(first)["C20"], " 12");
  EXPECT_EQ(st().Holdcfg[Cfg::LastChlVial], " 12");
  EXPECT_EQ(Trim(SavedLastVial()), "12");
  EXPECT_EQ(st().ChlCount, 12);

  prompter.answers = {Answer::Yes};  // the chl file exists: replace it
  EXPECT_EQ(Vials(Save()), Numbered(1, 12));
  EXPECT_EQ(st().Holdcfg[Cfg::LastChlVial], " 12");

  prompter.answers = {Answer::No};  // append: the station gets new vials
  EXPECT_EQ(Vials(Save()), Numbered(13, 24));
  EXPECT_EQ(st().Holdcfg[Cfg::LastChlVial], " 24");
  EXPECT_EQ(Trim(SavedLastVial()), "24");

  prompter.answers = {Answer::Cancel};  // nothing written, no worksheet, no vials
  WriteChlFile(program->cx());
  program->worksheets().Drain();
  EXPECT_EQ(recorder->jobs.size(), 3u);
  EXPECT_EQ(st().Holdcfg[Cfg::LastChlVial], " 24");
}

// A station written again after another station took vials must not take that station's
// vials: it takes back only vials that are its own and the last ones handed out.
TEST_F(ChlWorksheetTest, AStationWrittenAgainNeverTakesAnotherStationsVials) {
  st().Holdcfg[Cfg::LastChlVial] = "000";
  ChlRows({1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(Vials(Save()), Numbered(1, 7));  // station 5
  Station("006");
  ChlRows({1, 2, 3});
  EXPECT_EQ(Vials(Save()), Numbered(8, 10));  // station 6
  Station("005");
  ChlRows({1, 2, 3, 4, 5, 6, 7});
  prompter.answers = {Answer::Yes};  // station 5's chl file exists: replace it
  EXPECT_EQ(Vials(Save()), Numbered(11, 17));
  EXPECT_EQ(Trim(SavedLastVial()), "17");
  ChlRows({1, 2, 3, 4, 5, 6, 7, 8});  // one chl sample more, written again: its own 7 come back
  prompter.answers = {Answer::Yes};
  EXPECT_EQ(Vials(Save()), Numbered(11, 18));
  EXPECT_EQ(Trim(SavedLastVial()), "18");

  // A new run of the program knows only the configuration: the station written again (its chl
  // file replaced) takes back as many vials as it lists, as the last ones recorded.
  program.reset();
  Make();
  program->UseSpreadsheet(recorder);
  st().Holdcfg[Cfg::LastChlVial] = "12";
  st().StudyCode = st().CruiseYYMM = "0701";
  st().DataPath = "Q:\\CODES\\0701\\";
  st().ProgPath = "C:\\VONT\\";
  Station("005");
  ChlRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  prompter.answers = {Answer::Yes};
  EXPECT_EQ(Vials(Save()), Numbered(1, 12));
  EXPECT_EQ(Trim(SavedLastVial()), "12");
  prompter.answers = {Answer::Yes};  // its own and the last of this run: written again, the same
  EXPECT_EQ(Vials(Save()), Numbered(1, 12));
  // The last vial changed by hand (a new box of vials): the station gets vials from the new number.
  st().Holdcfg[Cfg::LastChlVial] = "100";
  prompter.answers = {Answer::Yes};
  EXPECT_EQ(Vials(Save()), Numbered(101, 112));
}

TEST_F(ChlWorksheetTest, EveryCellOfTheSheet) {
  st().Holdcfg[Cfg::LastChlVial] = "40";
  clock.Fix(DateTime::FromCivil(2015, 12, 31, 23, 50, 0).seconds);  // a quarter hour later is next year
  ChlRows({3, 7, 20});
  program->cx().main().statusPanels[0] = "All files saved/printed...";
  WorksheetJob job = Save();
  std::vector<std::pair<std::string, std::string>> want = {
      {"C3", "Vastrin 0701"}, {"C4", "93.3 26.7"}, {"C5", "ROS"}, {"F3", "JDF"}, {"G3", "01/01/2016"},
      {"H3", "00:05"}, {"J3", "005"}, {"J5", st().Holdcfg[Cfg::Fluorometer]},
      // rows 3, 7 and 20 in order; row 3's listed volume is 0, row 20 has none in the list
      {"B9", "103"}, {"C9", " 41"}, {"D9", "138"}, {"E9", "8"},
      {"B10", "107"}, {"C10", " 42"}, {"D10", "275"}, {"E10", "8"},
      {"B11", "120"}, {"C11", " 43"}, {"D11", "138"}, {"E11", "8"}};
  EXPECT_EQ(job.cells, want);
  EXPECT_EQ(job.header, "");
  EXPECT_EQ(job.footer, "VONTv1110.exe");
  EXPECT_TRUE(job.print);
  EXPECT_EQ(job.programPath, "Q:\\CODES\\0701\\Chl\\0701ChlForm005.xls");
  EXPECT_EQ(job.masterHostPath, (root.path() / "c" / "vont" / "ChlFormMaster.xls").string());
  EXPECT_EQ(st().ChlVolumes[3], "138");
  EXPECT_EQ(st().ChlVolumes[1], "250");
  EXPECT_EQ(Right(grid().Text(25, 17), 14), "+Chl File+Form") << grid().Text(25, 17);
  EXPECT_EQ(Trim(SavedLastVial()), "43");
  // A fill that went well is silent: no message, and the status bar keeps what the save showed.
  EXPECT_TRUE(prompter.Titled("Chl Worksheet").empty());
  EXPECT_EQ(program->cx().main().statusPanels[0], "All files saved/printed...");
}

TEST_F(ChlWorksheetTest, AStationWithoutChlSamplesGetsTheHeaderOnlyAndKeepsTheLastVial) {
  st().Holdcfg[Cfg::LastChlVial] = "17";
  WorksheetJob job = Save();
  EXPECT_EQ(job.cells.size(), 8u);
  EXPECT_EQ(st().Holdcfg[Cfg::LastChlVial], " 17");
  EXPECT_EQ(Trim(SavedLastVial()), "17");
}

TEST_F(ChlWorksheetTest, WithoutTheApplicationTheVialsAreStillHandedOutAndTheValuesKept) {
  program->UseSpreadsheet(std::make_shared<MissingSpreadsheet>());
  st().Holdcfg[Cfg::LastChlVial] = "7";
  ChlRows({2, 4});
  WriteChlFile(program->cx());
  program->worksheets().Drain();
  EXPECT_EQ(program->CollectWorksheets().size(), 1u);
  EXPECT_EQ(Trim(SavedLastVial()), "9");  // vials 8 and 9 are taken
  auto boxes = prompter.Titled("Chl Worksheet");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, Icon::Warning);
  EXPECT_EQ(boxes[0].text,
            "The spreadsheet application could not be started (no spreadsheet application is installed). "
            "The worksheet values are in Q:\\CODES\\0701\\Chl\\0701ChlForm005.csv. The station keeps vials 8 to 9.");
  auto values = program->files().ReadLines("Q:\\CODES\\0701\\Chl\\0701ChlForm005.csv");
  ASSERT_TRUE(values);
  std::vector<std::string> want = {"Cell,Value", "C3,Vastrin 0701", "C4,93.3 26.7", "C5,ROS", "F3,JDF",
                                   "G3,07/16/2015", "H3,14:47", "J3,005", "J5," + st().Holdcfg[Cfg::Fluorometer],
                                   "B9,102", "C9, 8", "D9,300", "E9,8", "B10,104", "C10, 9", "D10,275", "E10,8",
                                   "Header,", "Footer,VONTv1110.exe"};
  EXPECT_EQ(*values, want);
  EXPECT_TRUE(program->CollectWorksheets().empty());  // reported once
}

TEST_F(ChlWorksheetTest, TheValuesGoToTheProgramFolderWhenTheChlFolderCannotBeWritten) {
  program->UseSpreadsheet(std::make_shared<MissingSpreadsheet>());
  ChlRows({1});
  WriteChlFile(program->cx());
  program->files().FailWritesUnder("Q:\\");
  program->worksheets().Drain();
  program->CollectWorksheets();
  EXPECT_TRUE(program->files().FileExists("C:\\VONT\\0701ChlForm005.csv"));
  auto boxes = prompter.Titled("Chl Worksheet");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("The worksheet values are in C:\\VONT\\0701ChlForm005.csv."), std::string::npos);
}

TEST_F(ChlWorksheetTest, AMissingMasterIsReportedWithoutStartingTheOffice) {
  std::string bridge = FindWorksheetBridge();
  if (bridge.empty() || FindProgram({"soffice", "libreoffice"}).empty())
    GTEST_SKIP() << "LibreOffice Calc or its bridge tools/chl_worksheet.py is not installed";
  program->UseSpreadsheet(InstalledSpreadsheet());
  fs::remove(root.path() / "c" / "vont" / "ChlFormMaster.xls");
  ChlRows({5});
  auto start = std::chrono::steady_clock::now();
  WriteChlFile(program->cx());
  program->worksheets().Drain();
  auto done = program->CollectWorksheets();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_TRUE(done[0].result.appPresent);
  EXPECT_FALSE(done[0].result.opened);
  auto boxes = prompter.Titled("Chl Worksheet");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.rfind("The master workbook C:\\VONT\\ChlFormMaster.xls could not be opened", 0), 0u)
      << boxes[0].text;
  EXPECT_TRUE(program->files().FileExists("Q:\\CODES\\0701\\Chl\\0701ChlForm005.csv"));
  EXPECT_EQ(Trim(SavedLastVial()), "1");
}

// Reads a stored workbook's first sheet back through LibreOffice as CSV rows.
std::vector<std::vector<std::string>> ReadBack(const fs::path& xls, const fs::path& work) {
  fs::path profile = work / "profile";
  fs::path out = work / "csv";
  fs::create_directories(out);
  RunProcess({FindProgram({"soffice", "libreoffice"}), "-env:UserInstallation=file://" + profile.string(),
              "--headless", "--convert-to", "csv", "--outdir", out.string(), xls.string()},
             "");
  std::ifstream in(out / (xls.stem().string() + ".csv"), std::ios::binary);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      char ch = line[i];
      if (quoted && ch == '"' && i + 1 < line.size() && line[i + 1] == '"') cell += line[++i];
      else if (ch == '"') quoted = !quoted;
      else if (ch == ',' && !quoted) cells.push_back(std::exchange(cell, {}));
      else cell += ch;
    }
    cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

TEST_F(ChlWorksheetTest, LibreOfficeFillsPrintsAndStoresTheWorksheet) {
  if (FindWorksheetBridge().empty() || FindProgram({"soffice", "libreoffice"}).empty() ||
      RunProcess({"/usr/bin/python3", "-c", "import uno"}, "").exitCode != 0)
    GTEST_SKIP() << "LibreOffice Calc, python3-uno or the bridge tools/chl_worksheet.py is not installed";
  bool printer = !FindProgram({"lp"}).empty() &&
                 RunProcess({"lpstat", "-d"}, "").output.find("system default destination:") != std::string::npos;
  fs::path pdfs = CupsPdfFolder();
  auto listPdfs = [&pdfs] {
    std::set<fs::path> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(pdfs, ec)) found.insert(e.path());
    return found;
  };
  std::set<fs::path> before = listPdfs();
  program->UseSpreadsheet(InstalledSpreadsheet());
  st().Holdcfg[Cfg::LastChlVial] = "99";
  ChlRows({1, 2, 19});
  WriteChlFile(program->cx());
  program->worksheets().Drain();
  auto done = program->CollectWorksheets();
  ASSERT_EQ(done.size(), 1u);
  const WorksheetResult& r = done[0].result;
  EXPECT_TRUE(r.opened) << r.error;
  EXPECT_TRUE(r.stored) << r.error;
  if (printer) {
    EXPECT_TRUE(r.printed) << r.error;
    // A cups-pdf default queue makes a file of the print: one page with the sheet's texts.
    if (RunProcess({"lpstat", "-v"}, "").output.find("cups-pdf") != std::string::npos &&
        !FindProgram({"pdfinfo"}).empty() && !FindProgram({"pdftoppm"}).empty()) {
      fs::path pdf;
      for (int i = 0; i < 900 && pdf.empty(); ++i) {
        for (const fs::path& p : listPdfs())
          if (!before.count(p) && p.filename().string().find("Chl_worksheet") != std::string::npos) pdf = p;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      ASSERT_FALSE(pdf.empty()) << "no print arrived in " << pdfs;
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      std::string info = RunProcess({"pdfinfo", pdf.string()}, "").output;
      EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
      // The printed page is not blank.
      fs::path png = root.path() / "print";
      RunProcess({"pdftoppm", "-r", "30", "-gray", "-singlefile", "-f", "1", "-l", "1", pdf.string(), png.string()}, "");
      std::ifstream in(png.string() + ".pgm", std::ios::binary);
      std::string magic;
      int w = 0, h = 0, maxv = 0;
      in >> magic >> w >> h >> maxv;
      in.get();
      std::string pixels((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ASSERT_EQ(magic, "P5");
      long dark = std::count_if(pixels.begin(), pixels.end(), [](char c) { return static_cast<unsigned char>(c) < 200; });
      EXPECT_GT(dark, 50) << "the printed worksheet is blank";
      // The print stays: another run of this test at the same time (a second build tree) may be
      // waiting for a new worksheet print in the same folder and take this one.
    }
  }
  fs::path xls = root.path() / "q" / "codes" / "0701" / "Chl" / "0701ChlForm005.xls";
  ASSERT_TRUE(fs::exists(xls));
  auto rows = ReadBack(xls, root.path());
  auto at = [&rows](const std::string& cell) -> std::string {
    std::size_t col = std::size_t(cell[0] - 'A');
    std::size_t row = std::size_t(Val(cell.substr(1))) - 1;
    return row < rows.size() && col < rows[row].size() ? rows[row][col] : "<none>";
  };
  for (const auto& [cell, text] : done[0].job.cells) EXPECT_EQ(at(cell), text) << cell;
  EXPECT_EQ(at("C9"), " 100");
  EXPECT_EQ(at("D11"), "50");
  EXPECT_EQ(at("B3"), "Expedition");  // the master's own texts stay
  EXPECT_EQ(done[0].job.cells.size(), 8u + 12u);
}

// A spreadsheet application that takes its time and counts how many fills run at once.
class Slow : public SpreadsheetApp {
 public:
  WorksheetResult Fill(const WorksheetJob& job) override {
    int now = ++m_running;
    int seen = most.load();
    while (now > seen && !most.compare_exchange_weak(seen, now)) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    --m_running;
    WorksheetResult r;
    r.appPresent = r.opened = r.printed = r.stored = true;
    r.error = job.programPath;
    return r;
  }
  std::atomic<int> most{0};

 private:
  std::atomic<int> m_running{0};
};

TEST(WorksheetQueue, FillsRunOneAfterTheOtherInTheirOrderAndSubmittingDoesNotWait) {
  auto slow = std::make_shared<Slow>();
  WorksheetQueue queue(slow);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 4; ++i) {
    WorksheetJob job;
    job.programPath = std::to_string(i);
    queue.Submit(job);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  EXPECT_TRUE(queue.Busy());
  queue.Drain();
  EXPECT_FALSE(queue.Busy());
  auto done = queue.TakeFinished();
  ASSERT_EQ(done.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(done[std::size_t(i)].job.programPath, std::to_string(i));
  EXPECT_EQ(slow->most.load(), 1);
  EXPECT_TRUE(queue.TakeFinished().empty());
}

TEST_F(ChlWorksheetTest, TheSaveDriversPrintIgnoresAPrinterFailureTheMenusReportIt) {
  desktop.printerWorks = false;
  PrintSampleLog(program->cx());
  EXPECT_TRUE(prompter.asked.empty());
  struct Case {
    const char* menu;
    Orientation orientation;
  } cases[] = {{"mnuPrint", Orientation::Portrait}, {"mnuLandscape", Orientation::Landscape}};
  for (const Case& c : cases) {
    prompter.asked.clear();
    program->Dispatch(Event{EventKind::Click, "frmSampForm", c.menu});
    EXPECT_EQ(desktop.prints.back(), c.orientation);
    ASSERT_EQ(prompter.asked.size(), 1u) << c.menu;
    EXPECT_EQ(prompter.asked[0].text, "A printer problem exists");
    EXPECT_EQ(prompter.asked[0].title, "Print Error");
    EXPECT_EQ(prompter.asked[0].icon, Icon::Warning);
    EXPECT_EQ(prompter.asked[0].buttons, Buttons::OK);
  }
  EXPECT_EQ(desktop.prints.front(), Orientation::Portrait);
  desktop.printerWorks = true;
  prompter.asked.clear();
  program->Dispatch(Event{EventKind::Click, "frmSampForm", "mnuLandscape"});
  PrintSampleLog(program->cx());  // a full save after a landscape print prints in portrait
  EXPECT_EQ(desktop.prints.back(), Orientation::Portrait);
  EXPECT_TRUE(prompter.asked.empty());
}

}  // namespace
}  // namespace vont::testing

namespace vont::testing {
namespace {

// The demo cruise's master, filled and printed by the bridge into a PDF file: one landscape A4
// page, every heading readable on its own (none running into the next).
TEST(DemoChlMaster, PrintsOnOneLandscapeA4PageWithEveryHeadingApart) {
  const std::string bridge = FindWorksheetBridge();
  if (bridge.empty() || FindProgram({"soffice", "libreoffice"}).empty() ||
      RunProcess({"/usr/bin/python3", "-c", "import uno"}, "").exitCode != 0 || FindProgram({"pdftotext"}).empty())
    GTEST_SKIP() << "LibreOffice Calc, python3-uno, the bridge or poppler-utils is not installed";
  TempDir dir;
  const std::string pdf = dir / "sheet.pdf";
  const std::string job = nlohmann::json{{"master", std::string(VONT_DEMO) + "/c/vont/ChlFormMaster.xls"},
                                         {"output", ""},
                                         {"cells", {{"C3", "Vastrin 0701"}, {"B9", "1"}, {"C9", " 41"}}},
                                         {"header", "Station 1"},
                                         {"footer", "Printed"},
                                         {"print", true},
                                         {"print_file", pdf}}
                              .dump();
  RunProcess({"/usr/bin/python3", bridge}, job);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string info = RunProcess({"pdfinfo", pdf}, "").output;
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  EXPECT_NE(info.find("841.89 x 595."), std::string::npos) << "not landscape A4: " << info;
  const std::string text = RunProcess({"pdftotext", "-layout", pdf, "-"}, "").output;
  // In the laid-out text each heading stands whole, with room before the next one.
  const char* headings[] = {"Sample", "Vial", "Vol filt (ml)", "Acetone (ml)", "Fo", "Fa",
                            "Chl a (ug/l)", "Phaeo (ug/l)", "Comments"};
  std::size_t at = text.find("Sample");
  ASSERT_NE(at, std::string::npos) << text;
  const std::string line = text.substr(at, text.find('\n', at) - at);
  std::size_t from = 0;
  for (const char* h : headings) {
    std::size_t found = line.find(h, from);
    ASSERT_NE(found, std::string::npos) << h << " missing from: " << line;
    if (from > 0) {
      EXPECT_GE(found - from, 2u) << h << " runs into the heading before: " << line;
    }
    from = found + std::string(h).size();
  }
  for (const char* label : {"Expedition", "Read Time", "Proc #", "Fluorometer", "Vastrin 0701"})
    EXPECT_NE(text.find(label), std::string::npos) << label;
}

}  // namespace
}  // namespace vont::testing
