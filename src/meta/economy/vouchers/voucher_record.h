#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "values/item_catalogue.h"
#include "values/quest_types.h"

namespace dicehaven {

// The player's vouchers, one count for each quality of item they pay for. Stored and sent as the record "Vouchers",
// the four counts from common to legendary joined by '-': three common, no rare, twelve epic and one legendary voucher
// are "3-0-12-1".
struct VoucherCounts {
  static constexpr char kKey[] = "Vouchers";

  // More of one quality is no record the game wrote, and its tickets would not fit a count.
  static constexpr int kMostOfAQuality = 1'000'000;

  // Null unless the text begins with four counts of at most kMostOfAQuality; what follows them is ignored.
  static std::optional<VoucherCounts> Parse(std::string_view text);
  std::string ToString() const;

  int& Of(ProductQuality quality) { return counts[static_cast<size_t>(quality)]; }
  int Of(ProductQuality quality) const { return counts[static_cast<size_t>(quality)]; }
  bool IsEmpty() const { return counts == std::array<int, 4>{}; }
  // What they are worth when they are turned into tickets: those of one quality, and all of them.
  int TicketsFor(ProductQuality quality) const;
  int Tickets() const;

  friend bool operator==(const VoucherCounts&, const VoucherCounts&) = default;

  // Common, rare, epic, legendary: in the order of ProductQuality, and of RewardRarity.
  std::array<int, 4> counts{};
};

inline constexpr ProductQuality kVoucherQualities[] = {ProductQuality::Normal, ProductQuality::Rare,
                                                       ProductQuality::Epic, ProductQuality::Legendary};

// A voucher of a rarity pays for an item of the quality of the same rank.
constexpr ProductQuality PaidFor(RewardRarity rarity) { return static_cast<ProductQuality>(rarity); }
// False for a value outside the four.
constexpr bool IsVoucherQuality(ProductQuality quality) {
  return quality >= ProductQuality::Normal && quality <= ProductQuality::Legendary;
}

}  // namespace dicehaven
