#pragma once

#include <optional>
#include <string_view>

// The rules of the shop's row of bundles, on plain values.
namespace dicehaven {

// The bundles of the row are the products 700, 701 and 702, offered in that order.
inline constexpr int kFirstBundleId = 700;

// The stored "ShopBundle": the last bundle bought, as its product id and the day of the year it was bought on, joined
// by '-'. The game only reads it.
struct LastBundleBought {
  static constexpr char kKey[] = "ShopBundle";

  int product_id = 0;
  int day_of_year = 0;

  // Nothing for a text that is not two integers joined by '-'.
  static std::optional<LastBundleBought> Parse(std::string_view text);
};

// The index of the bundle for a player who holds this much and has never bought one; nothing once the player holds
// plenty.
std::optional<int> BundleForHoldings(int coins, int tickets);
// The next bundle of the row, from the second day after the last one was bought, by the days of the year: a day of the
// new year counts as before. Nothing before then, and nothing after the last of the row.
std::optional<int> BundleAfter(const LastBundleBought& bought, int today);
// Whether a purchase of this product withdraws the offer from a player who has never bought a bundle.
bool WithdrawsBundles(int product_id);

}  // namespace dicehaven
