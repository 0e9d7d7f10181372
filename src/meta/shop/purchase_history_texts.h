#pragma once

#include "base/localized_text.h"

namespace dicehaven::purchase_history_texts {

// A purchase of a product that the shop no longer lists.
inline const LocalizedText kUnknownPurchase = LocalizedText::All("Unknown Purchase");

}  // namespace dicehaven::purchase_history_texts
