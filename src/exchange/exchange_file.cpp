/*
 * Builds the lines of a bottle file in memory and leaves writing them to the caller. A first pass
 * over the casts finds which sample parameters were drawn, and that one list then sets the extra
 * columns of the names, units and data lines, which keeps the three aligned. Comment lines go
 * before the names line, and END_DATA closes the result even without casts.
 */
#include "exchange/exchange_file.h"

#include "state/text.h"

namespace vont {
namespace {

std::string Key(const ExchangeCast& c) { return "# STNNBR " + c.stnnbr + " CASTNO " + std::to_string(c.castno); }

std::string Key(const ExchangeCast& c, const ExchangeBottle& b) {
  return Key(c) + " SAMPNO " + b.sampno + " BTLNBR " + b.btlnbr;
}

}  // namespace

std::vector<std::string> ExchangeFileLines(const ExchangeSettings& settings, const std::string& stampDate,
                                           const std::vector<ExchangeCast>& casts) {
  std::vector<std::string> lines;
  lines.push_back("BOTTLE," + stampDate + Upper(settings.stampCode));
  lines.push_back("# Bottle sampling log of the cruise at sea: a sample drawn and not analysed yet is -999 "
                  "with flag 1, a sample not drawn -999 with flag 9");
  lines.push_back("# CTDTMP and CTDSAL are the shipboard values at the bottle marks, not calibrated (CTD flag 1)");
  lines.push_back("# STNNBR is the log's station number; CASTNO 1 is the station's cast (or cast A), 2 its "
                  "cast B, 3 its cast C");
  lines.push_back("# Lines keyed STNNBR CASTNO SAMPNO BTLNBR hold the bottles' remarks, O2 flasks and draw "
                  "temperatures, and samples of kinds without a parameter");
  // Which parameters the casts draw.
  std::vector<std::size_t> drawn;
  // Indices are collected in table order, so the columns keep that order whatever the casts hold.
  // Only flag 1 in some bottle opens a column.
  for (std::size_t p = 0; p < kParameterCount; ++p) {
    bool any = false;
    for (const auto& c : casts) {
      for (const auto& b : c.bottles)
        if (b.flags[p] == 1) {
          any = true;
          break;
        }
      if (any) break;
    }
    if (any) drawn.push_back(p);
  }
  for (const auto& c : casts) {
    for (const auto& text : c.comments) lines.push_back(Key(c) + ": " + text);
    for (const auto& b : c.bottles)
      for (const auto& text : b.comments) lines.push_back(Key(c, b) + ": " + text);
  }
  std::string names = "EXPOCODE,SECT_ID,STNNBR,CASTNO,SAMPNO,BTLNBR,BTLNBR_FLAG_W,DATE,TIME,LATITUDE,LONGITUDE,"
                      "CTDPRS,CTDPRS_FLAG_W,CTDTMP,CTDTMP_FLAG_W,CTDSAL,CTDSAL_FLAG_W";
  // Flag columns and text columns have an empty unit; the leading commas bring DBAR under CTDPRS.
  std::string units = ",,,,,,,,,,,DBAR,,ITS-90,,PSS-78,";
  for (std::size_t p : drawn) {
    names += std::string(",") + kSampleParameters[p].name + "," + kSampleParameters[p].name + "_FLAG_W";
    units += std::string(",") + kSampleParameters[p].unit + ",";
  }
  lines.push_back(names);
  lines.push_back(units);
  const std::string sectId = settings.sectId.empty() ? "-999" : settings.sectId;
  const std::string cruise = settings.expocode + "," + sectId + ",";
  // Fields are joined without quoting, so a comma inside a value would shift the columns after it.
  for (const auto& c : casts) {
    const std::string station = c.stnnbr + "," + std::to_string(c.castno) + ",";
    const std::string place = c.date + "," + c.time + "," + c.latitude + "," + c.longitude + ",";
    for (const auto& b : c.bottles) {
      std::string l = cruise + station + b.sampno + "," + b.btlnbr + "," + std::to_string(b.btlFlag) + "," + place;
      l += b.ctdprs + ",1,";
      // The test is on the exact text -999, which gets flag 5; any other text gets flag 1.
      l += b.ctdtmp + (b.ctdtmp == "-999" ? ",5," : ",1,");
      l += b.ctdsal + (b.ctdsal == "-999" ? ",5" : ",1");
      for (std::size_t p : drawn) {
        // Flag 0 goes out as 9, so a bottle without the sample adds ",-999,9" and a drawn one
        // ",-999,1". The flag becomes a single character, so it must stay within 0 to 9.
        char f = b.flags[p] == 0 ? 9 : b.flags[p];
        l += ",-999,";
        l += static_cast<char>('0' + f);
      }
      lines.push_back(std::move(l));
    }
  }
  lines.push_back("END_DATA");
  return lines;
}

}  // namespace vont
