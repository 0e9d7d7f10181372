#include "meta/shop/bundle_rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/numbers.h"

namespace dicehaven {
namespace {

constexpr int kLastBundleIndex = 2;

// The most a player may hold, in coins and in tickets, to be offered each bundle of the row: below both.
struct Holdings {
  int coins;
  int tickets;
};
constexpr std::array<Holdings, 3> kHoldingsBelow = {{{7000, 70}, {18000, 150}, {58000, 500}}};

// The special offers and the cards that withdraw the bundles.
constexpr std::array<std::pair<int, int>, 2> kWithdrawingProducts = {{{500, 503}, {200, 202}}};

}  // namespace

std::optional<LastBundleBought> LastBundleBought::Parse(std::string_view text) {
  const auto fields = ParseIntPair(text, '-');
  if (!fields) return std::nullopt;
  return LastBundleBought{fields->first, fields->second};
}

std::optional<int> BundleForHoldings(int coins, int tickets) {
  for (int index = 0; index <= kLastBundleIndex; ++index) {
    const Holdings& below = kHoldingsBelow[index];
    if (coins < below.coins || tickets < below.tickets) return index;
  }
  return std::nullopt;
}

std::optional<int> BundleAfter(const LastBundleBought& bought, int today) {
  if (today - bought.day_of_year <= 1) return std::nullopt;
  const int next = bought.product_id - kFirstBundleId + 1;
  if (next < 1 || next > kLastBundleIndex) return std::nullopt;
  return next;
}

bool WithdrawsBundles(int product_id) {
  return std::ranges::any_of(kWithdrawingProducts, [product_id](auto range) {
    return product_id >= range.first && product_id <= range.second;
  });
}

}  // namespace dicehaven
