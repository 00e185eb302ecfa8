#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "exchange/saved_station.h"

namespace vont {

// A parameter of the data office's list that a sample kind of the log maps to.
struct ExchangeParameter {
  const char* name;
  const char* unit;  // "" for a parameter without unit
};

// Every parameter the export can write for a sample kind, in the order of their columns.
inline constexpr std::array<ExchangeParameter, 22> kSampleParameters{{
    {"SALNTY", "PSS-78"}, {"OXYGEN", "UMOL/KG"}, {"SILCAT", "UMOL/KG"}, {"NITRAT", "UMOL/KG"},
    {"NITRIT", "UMOL/KG"}, {"PHSPHT", "UMOL/KG"}, {"NH4", "UMOL/KG"},    {"TCARBN", "UMOL/KG"},
    {"ALKALI", "UMOL/KG"}, {"PH_TOT", ""},        {"DELC13", "/MILLE"}, {"DELO18", "/MILLE"},
    {"DOC", "UMOL/KG"},    {"TOC", "UMOL/KG"},    {"POC", "UG/KG"},     {"PON", "UG/KG"},
    {"CHLORA", "UG/L"},    {"PPHYTN", "UG/L"},    {"PHYTOP", "1/ML"},   {"HPLC", ""},
    {"FCM", ""},           {"DNA", ""},
}};
inline constexpr std::size_t kParameterCount = kSampleParameters.size();

// Water-sample flags of a bottle, one per parameter: 1 drawn (no result yet), 9 not drawn,
// 5 not reported (a log that has no such column); 0 where the log has no such kind at all.
using SampleFlags = std::array<char, kParameterCount>;

struct ExchangeBottle {
  std::string sampno;
  std::string btlnbr;   // "-999" when the bottle's number is unknown or withheld (flags 1, 9)
  int btlFlag = 2;
  std::string ctdprs;   // always a value
  std::string ctdtmp, ctdsal;  // "-999" when the log has none
  SampleFlags flags{};
  std::vector<std::string> comments;  // texts for the bottle's keyed comment lines
};

struct ExchangeCast {
  std::string stnnbr;
  int castno = 1;
  std::string date, time;       // UTC YYYYMMDD and hhmm
  std::string latitude, longitude;
  std::vector<std::string> comments;  // texts for the cast's keyed comment lines
  std::vector<ExchangeBottle> bottles;
};

// The parameters a grid column's title names (an extra sample column), by the words of the
// title: "HPLC", "POC; PON", "13C"...; none for a kind the list does not define.
std::vector<std::size_t> ParametersOfTitle(const std::string& title);

// The station and cast numbers of a station "012" or "012B": STNNBR "12", CASTNO 1 for the
// main cast (or A), 2 for B, 3 for C...
void StationKey(const std::string& orderOcc, std::string& stnnbr, int& castno);

// A position text of the log ("32.4623", "-118.6194", "32 50.10N", "117 30.20 W") as signed
// decimal degrees with 4 decimals; nothing when it reads as none or is out of range.
std::optional<std::string> DecimalPosition(const std::string& text, double limit);

// A number of the log as the format writes numbers (digits, one point, a leading "-"); nothing
// for a text that is no number.
std::optional<std::string> ExchangeNumber(const std::string& text);

// The station as the data office's lines: nothing, and 'refusal' says why, when the cast has
// no time or position; 'notes' gets each gap filled or bottle left out.
std::optional<ExchangeCast> BuildExchangeCast(const SavedStation& s, std::vector<std::string>& notes,
                                              std::string& refusal);

}  // namespace vont
