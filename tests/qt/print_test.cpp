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
#include <iterator>
#include <sstream>
#include <thread>

#include "platform/process.h"
#include "state/text.h"
#include "qt_test_support.h"
#include "ui/qt_desktop_services.h"
#include "ui/window_print.h"
#include "ui/worksheet_watch.h"

namespace vont::test {
namespace {

namespace fs = std::filesystem;

using PrintingProgram = ServicesProgram;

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

// The page size of a PDF in points.
QSizeF PageSize(const std::string& info) {
  double w = 0, h = 0;
  if (std::sscanf(InfoField(info, "Page size").c_str(), "%lf x %lf", &w, &h) != 2) return {};
  return {w, h};
}

// The fonts pdffonts lists (one name a line after its two heading lines).
std::vector<std::string> Fonts(const fs::path& pdf) {
  std::vector<std::string> names;
  std::istringstream lines(Output({"pdffonts", pdf.string()}));
  std::string line;
  for (int n = 0; std::getline(lines, line); ++n)
    if (n >= 2 && !line.empty()) names.push_back(line.substr(0, line.find(' ')));
  return names;
}

// The largest image of the PDF as a share of the page's width and height (0 when none).
double LargestImageShare(const fs::path& pdf, QSizeF page) {
  double largest = 0;
  std::istringstream lines(Output({"pdfimages", "-list", pdf.string()}));
  std::string line;
  for (int n = 0; std::getline(lines, line); ++n) {
    if (n < 2) continue;
    // page num type width height ... x-ppi y-ppi size ratio (the object column may be one word or two)
    std::istringstream f(line);
    std::vector<std::string> w{std::istream_iterator<std::string>(f), std::istream_iterator<std::string>()};
    if (w.size() < 9) continue;
    const std::string &width = w[3], &height = w[4], &xppi = w[w.size() - 4], &yppi = w[w.size() - 3];
    const double wPt = std::stod(width) / std::stod(xppi) * 72, hPt = std::stod(height) / std::stod(yppi) * 72;
    largest = std::max({largest, wPt / page.width(), hPt / page.height()});
  }
  return largest;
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
    // Drawn, not a picture of the window: the queue may turn the fonts into Type 3 glyphs, but
    // fonts there are and no image covers the page.
    EXPECT_FALSE(Fonts(pdf).empty()) << c.menu;
    EXPECT_LT(LargestImageShare(pdf, QSizeF(w, h)), 0.2) << c.menu;
    EXPECT_EQ(p.FirstPanel(), QStringLiteral("Printed %1 on %2")
                                  .arg(c.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"),
                                       QPrinterInfo::defaultPrinter().printerName()));
    Ink ink = PageInk(pdf);
    EXPECT_GT(ink.share, 0.02) << c.menu << ": the page is blank";
    if (c.landscape) EXPECT_GT(ink.box.height(), ink.box.width() * 5 / 4) << c.menu;
    else EXPECT_GT(ink.box.width(), ink.box.height() * 5 / 4) << c.menu;
    fs::remove(pdf);
  }
}

// The program's own rendering of the page, into a PDF file: text as text in real fonts, no
// image of the window, the page filled across in the orientation chosen.
TEST(Printing, TheLogSheetIsDrawnOnThePageAsTextAndLinesFillingItsWidth) {
  PrintingProgram p;
  const std::string pdf = p.root.str() + "/sheet.pdf";
  p.qtDesktop.SetPdfOutput(QString::fromStdString(pdf));
  struct Case {
    const char* menu;
    bool landscape;
  } cases[] = {{"mnuPrint", false}, {"mnuLandscape", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    fs::remove(pdf);
    p.windows.Act([&](UserActions& a) { a.Menu(c.menu); });
    EXPECT_TRUE(p.prompter.asked.empty()) << p.prompter.asked.front().text;
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(p.FirstPanel().toStdString(),
              std::string("Printed ") + (c.landscape ? "landscape" : "portrait") + " on " + pdf);
    const std::string info = Output({"pdfinfo", pdf});
    if (info.empty()) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    EXPECT_EQ(InfoField(info, "Pages"), "1");
    const QSizeF page = PageSize(info);
    EXPECT_EQ(page.width() > page.height(), c.landscape) << info;
    EXPECT_FALSE(Fonts(pdf).empty());
    EXPECT_LT(LargestImageShare(pdf, page), 0.05);
    // The words of the window, readable from the file.
    const std::string text = Output({"pdftotext", "-layout", pdf, "-"});
    const Form& main = p.program->cx().main();
    for (const std::string& word : {main.Find("Label1(0)")->caption, main.Find("Text1(1)")->text,
                                    main.grid()->Text(0, 2), main.grid()->Text(4, 2)}) {
      EXPECT_NE(text.find(Trim(word)), std::string::npos) << "\"" << word << "\" not in:\n" << text;
    }
    // Across the printable width (the margins kept), from the top.
    Ink ink = PageInk(pdf);
    ASSERT_GT(ink.share, 0.02) << "the page is blank";
    EXPECT_GT(ink.box.width(), int(page.width() * 30 / 72 * 0.85)) << "the sheet does not fill the width";
    EXPECT_LT(ink.box.left(), int(page.width() * 30 / 72 * 0.1)) << "no left margin kept or off centre";
    EXPECT_GT(ink.box.left(), 0) << "the left margin is gone";
    if (c.landscape) {
      EXPECT_GT(ink.box.height(), int(page.height() * 30 / 72 * 0.7)) << "landscape is not filled";
    }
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
    EXPECT_EQ(p.FirstPanel(), QStringLiteral("Not printed: there is no default printer"));  // and why
  }
  if (had) qputenv("PRINTER", QByteArray::fromStdString(old));
  else qunsetenv("PRINTER");
  if (!none) GTEST_SKIP() << "the printing system ignores PRINTER here; the failure is not reachable";
}

TEST(Printing, F9ShowsAPrintPreviewOfTheSamePageThePrintMakes) {
  PrintingProgram p;
  const std::string printed = p.root.str() + "/printed.pdf", previewed = p.root.str() + "/previewed.pdf";
  p.qtDesktop.SetPdfOutput(QString::fromStdString(printed));
  p.windows.Act([](UserActions& a) { a.Menu("mnuPrint"); });
  bool shown = false;
  QTimer::singleShot(0, [&] {
    if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
      shown = true;
      // What the preview paints, into a file of its own.
      QPrinter file;
      file.setOutputFormat(QPrinter::PdfFormat);
      file.setOutputFileName(QString::fromStdString(previewed));
      PrepareWindowPrinter(file, Orientation::Portrait);
      emit preview->paintRequested(&file);
      preview->reject();
    }
  });
  p.windows.Act([](UserActions& a) { a.Key("F9"); });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(p.prompter.asked.empty());
  const std::string printedText = Output({"pdftotext", "-layout", printed, "-"});
  if (printedText.empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_NE(printedText.find("Vastrin 0701"), std::string::npos);
  EXPECT_EQ(Output({"pdftotext", "-layout", previewed, "-"}), printedText);
  EXPECT_EQ(PageInk(previewed).box, PageInk(printed).box);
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
