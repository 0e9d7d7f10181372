#pragma once

#include <string>

namespace dicehaven {

enum class CollectionItemType { Avatar, Title, Sticker, CheckerSet, None, DiceSet };
// How an item is obtained.
enum class UnlockMethod { LootBox, Achievement, Plus, Occasional, BattlePass, Bundles, Weekend, Rank };
enum class AvatarType { Misc, Man, Woman, Animal, Plus };
enum class StickerType { Misc, Greeting, Joy, Sorrow, Anger, Taunt };

// One purchase in the shop.
struct PurchaseHistoryDataPair {
  int ShopItemId = 0;
  std::string PurchaseDate;

  friend bool operator==(const PurchaseHistoryDataPair&, const PurchaseHistoryDataPair&) = default;
};

}  // namespace dicehaven
