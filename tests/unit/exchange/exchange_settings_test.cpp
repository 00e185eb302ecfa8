// The export window's values: what an EXPOCODE, SECT_ID and stamp code may be, and their file.
#include <gtest/gtest.h>

#include "exchange/exchange_settings.h"
#include "support/test_support.h"

namespace vont {
namespace {

TEST(ExchangeSettings, ExpocodeIsAShipCodeAndADepartureDate) {
  // The check functions return a problem, so a false result means the code is accepted. 20240229
  // passes because 2024 is a leap year, and a suffix such as _1 may follow the date.
  for (const char* good : {"33RO20260310", "325S20070705", "49NZ20240229", "33RO20260310_1"})
    EXPECT_FALSE(ExpocodeProblem(good)) << good;
  // The dates fail on the calendar as well as on their length: 20261310 has month 13, 20260431 is
  // a 31st of April, and 20230229 is a 29th of February outside a leap year.
  for (const char* bad : {"", "33RO2026", "33RO20261310", "33RO20260431", "33RO20230229", "33R-20260310",
                          "33RO20260310ABC", "33RO2026031X", "33RO 20260310"})
    EXPECT_TRUE(ExpocodeProblem(bad)) << bad;
}

TEST(ExchangeSettings, SectIdAndStampCodeNeverCarryACommaOrBlank) {
  // SECT_ID may be left empty, whereas the stamp code below may not.
  EXPECT_FALSE(SectIdProblem(""));
  EXPECT_FALSE(SectIdProblem("P02"));
  EXPECT_TRUE(SectIdProblem("P02,A"));
  EXPECT_TRUE(SectIdProblem("P 02"));
  EXPECT_FALSE(StampCodeProblem("OCEUCSDABC"));
  EXPECT_TRUE(StampCodeProblem(""));
  EXPECT_TRUE(StampCodeProblem("OCE,UCSD"));
  EXPECT_TRUE(StampCodeProblem("OCE \xC9"));
}

TEST(ExchangeSettings, KeptWholeBetweenRuns) {
  testing::TempDir t;
  FileSystem files(DriveMap::WithRoot(t.str()));
  EXPECT_EQ(ReadExchangeSettings(files).expocode, "");  // no file yet: defaults
  ASSERT_TRUE(files.MakeFolder("C:\\VONT\\"));
  ExchangeSettings s{"33RO20260310", "P02", "OCEUCSDABC", true};
  ASSERT_TRUE(WriteExchangeSettings(files, s));
  // One value a line in a fixed order, each line ended by CR LF; the true flag is written as the
  // word CRUISE.
  EXPECT_EQ(t.Read("c/VONT/Exchange.cfg"), "33RO20260310\r\nP02\r\nOCEUCSDABC\r\nCRUISE\r\n");
  ExchangeSettings back = ReadExchangeSettings(files);
  EXPECT_EQ(back.expocode, s.expocode);
  EXPECT_EQ(back.sectId, s.sectId);
  EXPECT_EQ(back.stampCode, s.stampCode);
  EXPECT_TRUE(back.wholeCruise);
  // A refused write has to report false and leave the earlier file whole, so the last read still
  // finds the first EXPOCODE and not LOST.
  files.FailWritesUnder("C:\\VONT\\");
  s.expocode = "LOST";
  EXPECT_FALSE(WriteExchangeSettings(files, s));
  EXPECT_EQ(ReadExchangeSettings(files).expocode, "33RO20260310");
}

}  // namespace
}  // namespace vont
