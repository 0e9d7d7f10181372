/*
 * Turns the purchase history into one text and back, and joins two histories. The separators are
 * not escaped, so a date comes back whole only if it holds neither '|' nor '_'.
 */
#include "meta/shop/purchase_history_text.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

constexpr char kRecordSeparator[] = "|";
constexpr char kPurchaseFieldSeparator[] = "_";

std::optional<PurchaseHistoryDataPair> ParseRecord(std::string_view record) {
  const size_t separator = record.find(kPurchaseFieldSeparator);
  if (separator == record.npos) return std::nullopt;
  const std::optional<int> id = ParseInt(record.substr(0, separator));
  if (!id) return std::nullopt;
  const std::string_view rest = record.substr(separator + 1);
  // "12_2024-03-09_x" gives 12 and "2024-03-09". Without a second '_' the search finds nothing and
  // the cut takes all the rest.
  return PurchaseHistoryDataPair{*id, std::string(rest.substr(0, rest.find(kPurchaseFieldSeparator)))};
}

}  // namespace

PurchaseRecords PurchaseHistoryText::Parse(std::string_view text) {
  PurchaseRecords records;
  for (const std::string& piece : SplitSkippingEmpty(text, kRecordSeparator)) {
    if (auto record = ParseRecord(piece)) {
      records.push_back(std::move(*record));
    } else {
      Log::Warning("Skipped the unreadable purchase \"{}\" of the history", piece);
    }
  }
  return records;
}

std::string PurchaseHistoryText::Write(const PurchaseRecords& records) {
  std::vector<std::string> pieces;
  for (const PurchaseHistoryDataPair& record : records) {
    pieces.push_back(std::to_string(record.ShopItemId) + kPurchaseFieldSeparator + record.PurchaseDate);
  }
  // No records give an empty text, not `kNone`.
  return Join(pieces, kRecordSeparator);
}

PurchaseRecords MergePurchaseHistory(const PurchaseRecords& ours, const PurchaseRecords& theirs) {
  PurchaseRecords merged = ours;
  for (const PurchaseHistoryDataPair& record : theirs) {
    // Looks in `ours`, not in `merged`: only what the first list holds is left out, and `theirs`
    // is not compared with itself.
    if (std::ranges::find(ours, record) == ours.end()) merged.push_back(record);
  }
  return merged;
}

}  // namespace dicehaven
