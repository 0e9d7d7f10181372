/*
 * Turns product records into text and back, prices the coin box and formats prices for the cards.
 * Nothing here keeps state, and a record is read whole or not at all, so a bad one costs only
 * itself.
 */
#include "meta/shop/product_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "base/log.h"
#include "base/number_text.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

constexpr int kProductFields = 6;
constexpr int kLeastBoxCoinPrice = 5000;

int DivisorFor(int64_t own_coins) {
  if (own_coins > 10'000'000) return 4;
  if (own_coins > 5'000'000) return 5;
  if (own_coins > 1'000'000) return 6;
  if (own_coins > 100'000) return 7;
  return 5;
}

}  // namespace

std::optional<ShopListRecord> ShopListRecord::Read(std::string_view text) {
  const std::vector<std::string> fields = Split(text, ",");
  // Fields beyond the sixth are ignored.
  if (fields.size() < kProductFields) return std::nullopt;
  const auto id = ParseInt(fields[0]);
  const auto price = ParseInt(fields[1]);
  const auto amount = ParseInt(fields[2]);
  const auto badge = ParseBool(fields[3]);
  const auto discount = ParseInt(fields[4]);
  const auto buyable = ParseBool(fields[5]);
  // Asks whether each field was read, not what it holds: a price of 0 or a badge of False passes.
  if (!id || !price || !amount || !badge || !discount || !buyable) return std::nullopt;
  return ShopListRecord{*id, *price, *amount, *badge, *discount, *buyable};
}

std::string ShopListRecord::Write() const {
  return fmt::format("{},{},{},{},{},{}", id, price, amount, BoolText(badge), discount_percent, BoolText(buyable));
}

std::vector<ShopListRecord> ReadShopList(std::string_view list, std::string_view name) {
  std::vector<ShopListRecord> records;
  // Every '-' ends a record, so no field can hold a negative number.
  for (const std::string& text : Split(list, "-")) {
    if (const auto record = ShopListRecord::Read(text)) {
      records.push_back(*record);
    } else {
      Log::Warning("Skipping the product \"{}\" of the title data's {}, which is not one", text, name);
    }
  }
  return records;
}

// The board's sum is taken in 64 bits: a hundred rich players overflow 32.
int BoxCoinPriceForPlayer(const std::vector<int64_t>& coins_around, int64_t own_coins) {
  const int64_t sum = std::accumulate(coins_around.begin(), coins_around.end(), int64_t{0});
  // With 40,000,000 coins around and 2,000,000 of their own, 400,000 / 6 is about 66,667, which
  // the next line cuts to 66,000.
  const float share = static_cast<float>(sum / 100) / static_cast<float>(DivisorFor(own_coins));
  const int64_t price = static_cast<int64_t>(share) / 1000 * 1000;
  Log::Info("REAL LOOTBOX PRICE: {}", price);
  // An empty board gives 0 and so 5000. The upper bound keeps the cast within int and the price in
  // whole thousands.
  return static_cast<int>(
      std::clamp<int64_t>(price, kLeastBoxCoinPrice, std::numeric_limits<int>::max() / 1000 * 1000));
}

std::string PriceFigure(float price) {
  if (std::trunc(price) == price && std::abs(price) < 1e9f) return Grouped(static_cast<int64_t>(price));
  return fmt::format("{}", price);
}

}  // namespace dicehaven
