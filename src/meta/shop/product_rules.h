#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rules of the shop's own products, on plain values.
namespace dicehaven {

// One product of the title data's lists "LootBoxShopProducts" and "VouchersShopProducts". A list joins its records
// with '-', and a record its fields with ',': "300,20,1,False,0,True-301,50,3,True,20,True".
struct ShopListRecord {
  int id = 0;
  int price = 0;
  // Boxes or vouchers.
  int amount = 0;
  bool badge = false;
  int discount_percent = 0;
  bool buyable = true;

  // Nothing for a record of fewer than six fields, or with other text where a number or "True" or "False" belongs.
  static std::optional<ShopListRecord> Read(std::string_view text);
  std::string Write() const;

  friend bool operator==(const ShopListRecord&, const ShopListRecord&) = default;
};

// The records of a list that can be read, in their order. Each of the others is logged, under the list's `name`.
std::vector<ShopListRecord> ReadShopList(std::string_view list, std::string_view name);

// What the coin box costs this player: a share of the coins of the players around them on the board, the larger the
// fewer coins the player has of their own, in whole thousands and never below 5000.
int BoxCoinPriceForPlayer(const std::vector<int64_t>& coins_around, int64_t own_coins);

// A price as the cards show it: "50", "12.5".
std::string PriceFigure(float price);

}  // namespace dicehaven
