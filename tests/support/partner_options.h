/*
 * Gives tests readable names for the partner window's option texts, each fetched by its position
 * in one of the window's own lists. A reworded option therefore carries through by itself, but
 * reordering a list makes a name here stand for another option without any compile error.
 */
#pragma once
#include <string>

#include "partner/partner_window.h"

namespace vont {

// The partner window's station options by what they say.
inline const std::string kParnDepth = PartnerForm::kTocOptions.Name(0);
inline const std::string kNormalLine = PartnerForm::kTocOptions.Name(1);
inline const std::string kFullProfile = PartnerForm::kTocOptions.Name(2);
// Positions start again at 0 for each list.
inline const std::string kSccoos = PartnerForm::kCastTypeOptions.Name(0);
inline const std::string kCardinal = PartnerForm::kCastTypeOptions.Name(1);
inline const std::string kRos = PartnerForm::kCastTypeOptions.Name(2);
inline const std::string kPrpoosYes = PartnerForm::kPrpoosOptions.Name(0);
inline const std::string kPrpoosNo = PartnerForm::kPrpoosOptions.Name(1);
inline const std::string kPrpoosCancelledWea = PartnerForm::kPrpoosOptions.Name(2);
inline const std::string kPrpoosCancelledTime = PartnerForm::kPrpoosOptions.Name(3);
inline const std::string kLugolsYes = PartnerForm::kLugolsOptions.Name(0);
inline const std::string kLugolsNo = PartnerForm::kLugolsOptions.Name(1);

}  // namespace vont
