#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/localized_text.h"
#include "values/collection_types.h"
#include "values/quest_types.h"

namespace dicehaven {

enum class ProductQuality { Normal, Rare, Epic, Legendary };

// One thing to collect, as its catalogue describes it.
struct CollectionItem {
  CollectionItemType Kind = CollectionItemType::None;
  // Unique within the kind. Stored lists, peers and reward tables know an item by it, so it never changes.
  int Id = 0;
  // Owned from the first start.
  bool Default = false;
  UnlockMethod UnlockMthd = UnlockMethod::LootBox;
  // What a loot-box item is worth in coins, or the index of the achievement that awards the item.
  int PriceOrAchievementId = 0;
  ProductQuality Quality = ProductQuality::Normal;
  // The festival during which the item is on show; None for all year.
  FestivalMode FestivalObjectMode = FestivalMode::None;
  // The name of its picture, or the stem of the names of a set's pictures.
  std::string Art;

  AvatarType Figure = AvatarType::Misc;
  StickerType Mood = StickerType::Misc;
  // A rude sticker.
  bool BadWord = false;
  // Carries the store build's mark: that build leaves it out of the collection's lists, or hides it, by its mode.
  bool StoreMarked = false;
  // A title's words.
  LocalizedText MyText;
};

// In the order of the kind's file in assets/catalogues.
std::vector<CollectionItem> ReadItemCatalogue(CollectionItemType kind);
// The same from a text in the form of the kind's file.
std::vector<CollectionItem> ReadItemCatalogue(CollectionItemType kind, std::string_view catalogue);
// The first of the items of the kind that every player owns, as the kind's service finds it; 0 if the kind has none.
int FirstDefaultItemId(CollectionItemType kind);

}  // namespace dicehaven
