/*
 * Describes ProgramState as a compile-time tuple that pairs each member with a name and a flag for
 * the dump. Shown and NotShown make the entries, and ForEachStateField hands them one by one to a
 * visitor, which reaches the value through the member pointer. Two static_asserts compare the
 * tuple with the struct while building, so adding or removing a field means changing both. The
 * order of the entries is the order of the visits; no check compares it with the struct's.
 */
#pragma once
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "state/field_count.h"
#include "state/program_state.h"

namespace vont {

// One field of ProgramState: its name and whether the dump shows it (the observable state) or
// leaves it out (the program's own bookkeeping, or a value no dump has shown).
template <class T, bool Dumped>
struct StateField {
  // Part of the type, not stored in the entry, so a visitor can choose at compile time and need
  // not compile dump code for a hidden field.
  static constexpr bool dumped = Dumped;
  // May differ from the member's own name: PhHoldCheck is listed as "holdCheck". The entry keeps
  // only the pointer, so the text must live as long as the entry; string literals do.
  const char* name;  // the state variable's name, the one the dump shows
  T ProgramState::*member;
};

// T is deduced from the member pointer, so an entry cannot give the wrong type for its field.
// Choosing between this and NotShown is what sets the flag.
template <class T>
constexpr StateField<T, true> Shown(const char* name, T ProgramState::*member) {
  return {name, member};
}
// The field stays in the tuple and is still visited by ForEachStateField; leaving it out of the
// dump is up to the visitor, which must look at dumped.
template <class T>
constexpr StateField<T, false> NotShown(const char* name, T ProgramState::*member) {
  return {name, member};
}

// The description of ProgramState, field by field in the struct's order. The dump walks it;
// a field added to the struct and not described here stops the build (the checks below).
inline constexpr std::tuple kProgramStateFields{
    Shown("Holdcfg", &ProgramState::Holdcfg),
    Shown("ProjectName", &ProgramState::ProjectName),
    Shown("StudyCode", &ProgramState::StudyCode),
    Shown("CruiseYYMM", &ProgramState::CruiseYYMM),
    Shown("ShipName", &ProgramState::ShipName),
    Shown("ShipFlag", &ProgramState::ShipFlag),
    Shown("Leg", &ProgramState::Leg),
    Shown("OrderOcc", &ProgramState::OrderOcc),
    Shown("OrderOccStr", &ProgramState::OrderOccStr),
    Shown("DataPath", &ProgramState::DataPath),
    Shown("LogsPath", &ProgramState::LogsPath),
    Shown("ProgPath", &ProgramState::ProgPath),
    Shown("EventPath", &ProgramState::EventPath),
    NotShown("AtDepthPath", &ProgramState::AtDepthPath),
    NotShown("AtDepthFile", &ProgramState::AtDepthFile),
    Shown("O2BoxPath", &ProgramState::O2BoxPath),
    Shown("DefaultO2Case", &ProgramState::DefaultO2Case),
    Shown("SlogFile", &ProgramState::SlogFile),
    Shown("LogSaved", &ProgramState::LogSaved),
    Shown("FormOnlySave", &ProgramState::FormOnlySave),
    Shown("UseHdrInfo", &ProgramState::UseHdrInfo),
    Shown("CastLogRead", &ProgramState::CastLogRead),
    Shown("ManualLog", &ProgramState::ManualLog),
    Shown("CtdLogTable", &ProgramState::CtdLogTable),
    Shown("CastRowCount", &ProgramState::CastRowCount),
    Shown("EventFields", &ProgramState::EventFields),
    Shown("LastBottle", &ProgramState::LastBottle),
    Shown("SaltSampleNo", &ProgramState::SaltSampleNo),
    Shown("CastTimeUtc", &ProgramState::CastTimeUtc),
    Shown("CastTimeLocal", &ProgramState::CastTimeLocal),
    Shown("FlaskList", &ProgramState::FlaskList),
    Shown("LoadMode", &ProgramState::LoadMode),
    Shown("InsuranceTable", &ProgramState::InsuranceTable),
    Shown("StationTable", &ProgramState::StationTable),
    Shown("holdCheck", &ProgramState::PhHoldCheck),
    NotShown("DicNumberUnsaved", &ProgramState::DicNumberUnsaved),
    Shown("NormalOrder", &ProgramState::NormalOrder),
    Shown("PickedText", &ProgramState::PickedText),
    Shown("SavedRow", &ProgramState::SavedRow),
    Shown("SavedCol", &ProgramState::SavedCol),
    NotShown("PickedRow", &ProgramState::PickedRow),
    NotShown("PickedCol", &ProgramState::PickedCol),
    Shown("O2DrawStartTime", &ProgramState::O2DrawStartTime),
    Shown("O2DrawEndTime", &ProgramState::O2DrawEndTime),
    Shown("StudyEdited", &ProgramState::StudyEdited),
    NotShown("NewCruiseSetUp", &ProgramState::NewCruiseSetUp),
    Shown("bcnt", &ProgramState::bcnt),
    Shown("LogText", &ProgramState::LogText),
    Shown("MainCopy", &ProgramState::MainCopy),
    Shown("PartnerCopy", &ProgramState::PartnerCopy),
    Shown("CastTable", &ProgramState::CastTable),
    Shown("NavPositionUsed", &ProgramState::NavPositionUsed),
    Shown("ChlCount", &ProgramState::ChlCount),
    Shown("ChlFileReplaced", &ProgramState::ChlFileReplaced),
    NotShown("ChlVialStation", &ProgramState::ChlVialStation),
    NotShown("ChlVialCount", &ProgramState::ChlVialCount),
    NotShown("ChlVialLast", &ProgramState::ChlVialLast),
    Shown("ChlFormPath", &ProgramState::ChlFormPath),
    Shown("ChlVolumes", &ProgramState::ChlVolumes),
    Shown("SlogsCopyPath", &ProgramState::SlogsCopyPath),
    NotShown("SharedLogPath", &ProgramState::SharedLogPath),
    NotShown("SharedLogSeen", &ProgramState::SharedLogSeen),
    NotShown("CtdFaultsTold", &ProgramState::CtdFaultsTold),
    NotShown("CastImportDepth", &ProgramState::CastImportDepth),
    NotShown("CastLayouts", &ProgramState::CastLayouts),
    NotShown("LogsShown", &ProgramState::LogsShown),
    NotShown("ColumnTitles", &ProgramState::ColumnTitles),
};

// Calls f(field) for each field of the description.
template <class F>
constexpr void ForEachStateField(F&& f) {
  // The comma fold calls f from left to right, in tuple order. The entries have different types,
  // so f must accept each of them, usually as a generic lambda; what it returns is discarded.
  std::apply([&](const auto&... field) { (f(field), ...); }, kProgramStateFields);
}

namespace program_state_fields_detail {
// Two entries clash if they share either the member or the name. This catches a copied line in
// which only one of the two was changed.
template <class A, bool DA, class B, bool DB>
constexpr bool SameField(const StateField<A, DA>& a, const StateField<B, DB>& b) {
  bool sameMember = false;
  // Pointers to members of unrelated types may not compare at all, so the comparison is compiled
  // only for equal types. Entries of different types cannot mean the same member and are compared
  // by name alone.
  if constexpr (std::is_same_v<A, B>) sameMember = a.member == b.member;
  return sameMember || std::string_view(a.name) == std::string_view(b.name);
}

// Each field is described once, under a name of its own.
constexpr bool EachFieldOnce() {
  // Compares each entry with the whole tuple, itself included, which is why the right count is 1
  // and not 0. An entry repeated under the same name would give 2 and make the result false.
  return std::apply(
      [](const auto&... a) {
        auto timesDescribed = [](const auto& one) {
          // Each bool is cast to int so that the fold adds up matches.
          return std::apply([&](const auto&... b) { return (int(SameField(one, b)) + ...); },
                            kProgramStateFields);
        };
        return ((timesDescribed(a) == 1) && ...);
      },
      kProgramStateFields);
}
}  // namespace program_state_fields_detail

// The count alone does not prove the description complete: leaving out one field and listing
// another twice gives the same number. Together with the next check it does, since as many
// distinct members as the struct has fields must be all of them.
static_assert(std::tuple_size_v<std::remove_const_t<decltype(kProgramStateFields)>> ==
                  FieldCount<ProgramState>(),
              "every field of ProgramState is described in kProgramStateFields");
// Names are compared as text, so two different fields under one name also stop the build;
// otherwise their dump entries could not be told apart.
static_assert(program_state_fields_detail::EachFieldOnce(),
              "kProgramStateFields describes each field once, each under its own name");

}  // namespace vont
