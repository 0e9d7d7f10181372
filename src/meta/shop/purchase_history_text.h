#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "values/collection_types.h"

namespace dicehaven {

using PurchaseRecords = std::vector<PurchaseHistoryDataPair>;

// The history as the device stores it and the backend keeps it, under the same key: each purchase is the product's id,
// '_' and the date of the game clock, and they are joined by '|', oldest first:
//
//   501_2024-03-07 21:15:00|12_2024-03-09 08:02:11
struct PurchaseHistoryText {
  static constexpr char kKey[] = "PurchaseHistory";
  // What the backend holds for a player who has bought nothing.
  static constexpr char kNone[] = "Null";

  // A record without '_', or whose id is not a number, is skipped with a line in the log. The date ends at a second
  // '_', if there is one.
  static PurchaseRecords Parse(std::string_view text);
  static std::string Write(const PurchaseRecords& records);
};

// The records of `ours`, then those of `theirs` that are not among them, each in its own order. The same product bought
// twice has two dates, so two records.
PurchaseRecords MergePurchaseHistory(const PurchaseRecords& ours, const PurchaseRecords& theirs);

}  // namespace dicehaven
