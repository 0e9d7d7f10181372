// The lists that sell: the title data's products of the shop and its records of the tables, with their fees and prizes,
// the history of purchases that the device and the account keep, and the last bundle bought. Any text is read as far
// as it can be, and what was read writes back the same; two histories merged lose no purchase of either, and the last
// bundle bought offers one of the row or none on any day.

#include <algorithm>
#include <tuple>

#include "base/text.h"
#include "fuzz/fuzz.h"
#include "meta/shop/bundle_rules.h"
#include "meta/shop/product_rules.h"
#include "meta/shop/purchase_history_text.h"
#include "values/table_values.h"

namespace dicehaven::fuzz {
namespace {

void ReadProducts(std::string_view text) {
  const std::vector<ShopListRecord> records = ReadShopList(text, "a test");
  Require(records.size() <= Split(text, "-").size(), "a list has no more products than records");
  for (const ShopListRecord& record : records) {
    Require(ShopListRecord::Read(record.Write()) == record, "a product reads back the same");
    std::ignore = PriceFigure(static_cast<float>(record.price));
  }
}

void ReadTable(std::string_view text) {
  const auto record = ReadAndWriteBack(
      text, TableRecord::Parse, [](const TableRecord& r) { return r.ToString(); }, "A table's record");
  Require(!record || (record->EntryFee >= 0 && record->Prize >= 0), "a table neither pays to sit nor takes a prize");
}

void ReadHistory(std::string_view text) {
  const PurchaseRecords ours =
      ReadAndWriteBack(text, PurchaseHistoryText::Parse, PurchaseHistoryText::Write, "A history of purchases");
  const PurchaseRecords theirs = PurchaseHistoryText::Parse("501_2024-03-07 21:15:00|12_2024-03-09 08:02:11");
  const PurchaseRecords merged = MergePurchaseHistory(ours, theirs);
  for (const PurchaseHistoryDataPair& purchase : ours)
    Require(std::ranges::count(merged, purchase) > 0, "a purchase of the device is kept");
  for (const PurchaseHistoryDataPair& purchase : theirs) {
    Require(std::ranges::count(merged, purchase) > 0, "a purchase of the account is kept");
  }
  Require(MergePurchaseHistory(merged, theirs) == merged, "merging the same history again adds nothing");
}

void ReadLastBundle(std::string_view text) {
  const std::optional<LastBundleBought> bought = LastBundleBought::Parse(text);
  if (!bought) return;
  const std::string written = std::to_string(bought->product_id) + "-" + std::to_string(bought->day_of_year);
  const std::optional<LastBundleBought> again = LastBundleBought::Parse(written);
  Require(again && again->product_id == bought->product_id && again->day_of_year == bought->day_of_year,
          "the last bundle bought reads back the same");
  for (const int today : {1, 2, 364, 365, bought->day_of_year}) {
    const std::optional<int> next = BundleAfter(*bought, today);
    Require(!next || *next == bought->product_id - kFirstBundleId + 1, "the bundle offered is the next of the row");
    Require(!next || (*next >= 1 && *next <= 2), "the bundle offered is of the row, after the first");
  }
}

}  // namespace

std::vector<std::string> Seeds() {
  return {
      "300,20,1,False,0,True-301,50,3,True,20,True",
      "3,50,100,2,True",
      "501_2024-03-07 21:15:00|12_2024-03-09 08:02:11_x|7_",
      "701-364",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = AsText(data, size);
  ReadProducts(text);
  ReadTable(text);
  ReadHistory(text);
  ReadLastBundle(text);
  return 0;
}

}  // namespace dicehaven::fuzz
