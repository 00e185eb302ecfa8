// Printing the main window through the desktop's printing system (a CUPS queue that prints to
// PDF files), the printer-failure message, the F9 print preview, and the chl worksheet results
// arriving in the desktop window.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <thread>

#include "platform/process.h"
#include "qt_test_support.h"
#include "ui/qt_desktop_services.h"
#include "ui/worksheet_watch.h"

namespace vont::test {
namespace {

namespace fs = std::filesystem;

// A program on the window fixture cruise printing through the real desktop services.
struct PrintingProgram : testing::CruiseProgram {
  PrintingProgram() : windows((App(), Built())) {
    qtDesktop.SetWindowLookup([this](const std::string& name) { return windows.ClientArea(name); });
    windows.SetOnEnded([] {});
    windows.Start();
    windows.mainWindow()->resize(1100, 800);
    QApplication::processEvents();
    prompter.asked.clear();  // the fixture station's start-up notes
  }
  QtDesktopServices qtDesktop;
  WindowManager windows;

 private:
  Program& Built() {
    prompter.strict = false;
    root.CopyFixture("qt");
    return Make(qtDesktop, clock);
  }
};

// What a command prints on its standard output ("" when it cannot be run).
std::string Output(const std::vector<std::string>& argv) { return RunProcess(argv, "").output; }

std::set<fs::path> PdfFiles() {
  std::set<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(testing::CupsPdfFolder(), ec))
    if (e.path().extension() == ".pdf") files.insert(e.path());
  return files;
}

// The PDF the queue makes of the next sample log print: a file that was not there before, once
// it has stopped growing. cups-pdf names its files after the job, so the chl worksheets other
// tests print at the same time are told apart.
fs::path AwaitNewPdf(const std::set<fs::path>& before) {
  for (int i = 0; i < 600; ++i) {
    for (const fs::path& p : PdfFiles()) {
      if (before.count(p) || p.filename().string().rfind("VONT_Sample_Log", 0) != 0) continue;
      std::error_code ec;
      auto size = fs::file_size(p, ec);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      if (!ec && size > 0 && fs::file_size(p, ec) == size && Output({"pdfinfo", p.string()}).find("Pages:") != std::string::npos)
        return p;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return {};
}

std::string InfoField(const std::string& info, const std::string& name) {
  std::size_t at = info.find(name + ":");
  if (at == std::string::npos) return {};
  std::size_t end = info.find('\n', at);
  std::string v = info.substr(at + name.size() + 1, end - at - name.size() - 1);
  return v.substr(v.find_first_not_of(' '));
}

// The page rendered by pdftoppm: the share of its pixels that are not white, and the box around them.
struct Ink {
  double share = -1;
  QRect box;
};
Ink PageInk(const fs::path& pdf) {
  fs::path out = fs::temp_directory_path() / ("vont_print_" + std::to_string(::getpid()));
  RunProcess({"pdftoppm", "-r", "30", "-png", "-singlefile", pdf.string(), out.string()}, "");
  QImage image(QString::fromStdString(out.string() + ".png"));
  fs::remove(out.string() + ".png");
  Ink ink;
  if (image.isNull()) return ink;
  long dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 230) {
        ++dark;
        ink.box |= QRect(x, y, 1, 1);
      }
  ink.share = double(dark) / double(image.width() * image.height());
  return ink;
}

bool HavePrintQueue(std::string& why) {
  for (const char* tool : {"lpstat", "pdfinfo", "pdftoppm"})
    if (FindProgram({tool}).empty()) {
      why = std::string(tool) + " is not installed (CUPS / poppler-utils)";
      return false;
    }
  if (QPrinterInfo::defaultPrinter().isNull()) {
    why = "no default printer (run scripts/setup-print-queue)";
    return false;
  }
  if (Output({"lpstat", "-v", QPrinterInfo::defaultPrinter().printerName().toStdString()}).find("cups-pdf") ==
      std::string::npos) {
    why = "the default printer is not a cups-pdf queue";
    return false;
  }
  return true;
}

TEST(Printing, TheMainWindowPrintsOnOnePageOfTheDefaultPrinterInEachOrientation) {
  std::string why;
  App();
  if (!HavePrintQueue(why)) GTEST_SKIP() << why;
  PrintingProgram p;
  struct Case {
    const char* menu;
    bool landscape;
  } cases[] = {{"mnuPrint", false}, {"mnuLandscape", true}, {"mnuPrint", false}};
  for (const Case& c : cases) {
    auto before = PdfFiles();
    p.windows.Act([&](UserActions& a) { a.Menu(c.menu); });
    EXPECT_TRUE(p.prompter.asked.empty()) << c.menu << ": " << p.prompter.asked.front().text;
    fs::path pdf = AwaitNewPdf(before);
    ASSERT_FALSE(pdf.empty()) << c.menu << ": no PDF arrived in " << testing::CupsPdfFolder();
    std::string info = Output({"pdfinfo", pdf.string()});
    EXPECT_EQ(InfoField(info, "Pages"), "1") << info;
    double w = 0, h = 0;
    ASSERT_EQ(std::sscanf(InfoField(info, "Page size").c_str(), "%lf x %lf", &w, &h), 2) << info;
    EXPECT_LT(w, h) << info;  // the queue's paper is portrait A4 or Letter
    // The window is wider than high: printed upright on the portrait sheet it spans the sheet's
    // width; in landscape the sheet is turned, so on the stored page it runs along the height.
    Ink ink = PageInk(pdf);
    EXPECT_GT(ink.share, 0.02) << c.menu << ": the page is blank";
    if (c.landscape) EXPECT_GT(ink.box.height(), ink.box.width() * 5 / 4) << c.menu;
    else EXPECT_GT(ink.box.width(), ink.box.height() * 5 / 4) << c.menu;
    fs::remove(pdf);
  }
}

TEST(Printing, WithoutADefaultPrinterTheMenuReportsAPrinterProblem) {
  App();
  // No default printer: the user's default names a printer that does not exist.
  std::string old = qEnvironmentVariable("PRINTER").toStdString();
  bool had = qEnvironmentVariableIsSet("PRINTER");
  qputenv("PRINTER", "VONT-No-Such-Printer");
  bool none = QPrinterInfo::defaultPrinter().isNull();
  PrintingProgram p;
  if (none) {
    EXPECT_FALSE(p.qtDesktop.PrintWindow("frmSampForm", Orientation::Portrait));
    p.windows.Act([](UserActions& a) { a.Menu("mnuLandscape"); });
    ASSERT_EQ(p.prompter.asked.size(), 1u);
    EXPECT_EQ(p.prompter.asked[0].text, "A printer problem exists");
    EXPECT_EQ(p.prompter.asked[0].title, "Print Error");
    EXPECT_EQ(p.prompter.asked[0].buttons, Buttons::OK);
  }
  if (had) qputenv("PRINTER", QByteArray::fromStdString(old));
  else qunsetenv("PRINTER");
  if (!none) GTEST_SKIP() << "the printing system ignores PRINTER here; the failure is not reachable";
}

TEST(Printing, F9ShowsAPrintPreviewOfTheSampleLogPage) {
  PrintingProgram p;
  bool shown = false;
  QTimer::singleShot(0, [&] {
    if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
      shown = true;
      preview->reject();
    }
  });
  p.windows.Act([](UserActions& a) { a.Key("F9"); });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(p.prompter.asked.empty());
}

// A spreadsheet that fills at once and always fails to store.
class StoreFails : public SpreadsheetApp {
 public:
  WorksheetResult Fill(const WorksheetJob&) override {
    WorksheetResult r;
    r.appPresent = r.opened = r.printed = true;
    r.error = "storing failed: disk full";
    return r;
  }
};

TEST(WorksheetWatch, AFinishedFillIsReportedInOneMessageAndInTheStatusBar) {
  PrintingProgram p;
  p.program->cx().main().statusPanels[0] = "All files saved/printed...";
  p.program->UseSpreadsheet(std::make_shared<StoreFails>());
  WorksheetWatch watch(p.windows, 10);
  WorksheetJob job;
  job.programPath = "Q:\\CODES\\0701\\Chl\\0701ChlForm007.xls";
  job.cells = {{"C3", "Vastrin 0701"}, {"B9", "1"}, {"C9", " 41"}};
  p.program->worksheets().Submit(job);
  p.program->worksheets().Drain();
  for (int i = 0; i < 100 && p.prompter.asked.empty(); ++i) {
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(p.prompter.asked.size(), 1u);
  EXPECT_NE(p.prompter.asked[0].text.find("Storing the chl worksheet as Q:\\CODES\\0701\\Chl\\0701ChlForm007.xls failed"),
            std::string::npos)
      << p.prompter.asked[0].text;
  EXPECT_NE(p.prompter.asked[0].text.find("Q:\\CODES\\0701\\Chl\\0701ChlForm007.csv"), std::string::npos);
  EXPECT_TRUE(p.program->files().FileExists("Q:\\CODES\\0701\\Chl\\0701ChlForm007.csv"));
  // The fill ends after the save that started it; the desktop says so where the save's text was.
  EXPECT_EQ(p.windows.mainWindow()->statusPanel(0)->text(), QStringLiteral("Chl worksheet NOT stored (see its message)"));
  // Reported once.
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
  EXPECT_EQ(p.prompter.asked.size(), 1u);
}

}  // namespace
}  // namespace vont::test
