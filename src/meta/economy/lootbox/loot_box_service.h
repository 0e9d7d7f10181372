#pragma once

#include <vector>

#include "base/random.h"
#include "ecs/ecs.h"
#include "engine/view.h"
#include "meta/collection/item_views.h"
#include "meta/economy/lootbox/loot_rules.h"

namespace dicehaven {

// Decides what an opened box holds. Its five cards are sub-loot entities (`SubLoot` with ids 0 to 4); each is given a
// `LootType` in turn, one card after another:
//
//   0  3 to 5 tickets
//   1  an item, of the box's grade: a legendary box gives a legendary item of the drawn kind while one can be had
//   2  an item, as from a normal box
//   3  experience, festival points, a bonus on coins or on ranked points, coins or boxes
//   4  as 2
//
// An item is a sticker, a title, a checker set or an avatar that the player has not unlocked, can win from a box, and
// that no other card of the box holds; the draw moves up to the next kinds while one has nothing left, and a card that
// finds nothing gives tickets. The chances are those of the scene until the title data's "LootboxChances" replaces
// them. Each box seeds a generator of its own, which the box's golden rolls draw from as well.
class LootBoxService final : public Service<LootBoxService>, public IAnyPlayfabLootboxChancesListener {
 public:
  // Draws the rewards of these sub-loots, in this order, and lowers `GlobalLoading` when done. Returns at once.
  void CreateSubLootsAsync(const std::vector<CoreEntity*>& sub_loots);

  // The items of a kind that a box can still give.
  std::vector<CollectionItemView*> GetCollectionItemsListThatCanBeContainedThroughLootbox(
      CollectionItemType type) const;
  // Whether an avatar can still come from a box.
  bool CanCollectAnyItemTypeFromLootbox() const;
  // Whether another card of the box holds the same reward. Tickets are never repeats.
  bool IsLootExactDuplicated(const CoreEntity& loot) const;
  // Whether a card may pay battle-pass points: a pass runs and has levels left.
  static bool IsBattlePassRunning();

  // The chances in force. The cards read `Golden` from here.
  LootChances Chances;
  // The chance of the box being opened.
  RandomSource BoxRandom{0};

 private:
  void Create() override;
  void Start() override;
  void OnAnyPlayfabLootboxChances(CoreEntity&, const std::string& value) override;

  void SeedTheDraw();
  Routine DrawSubLoots(std::vector<CoreEntityRef> sub_loots);
  Routine DrawItem(CoreEntityRef sub_loot, LootboxQualityType grade);
  bool SetItemOfRange(CoreEntity& sub_loot, DrawnRange range, LootboxQualityType grade);
  void SetBoxesFromTheBoxRange(CoreEntity& sub_loot);
  void SetNewTypeReward(CoreEntity& sub_loot, int number);
  void SetFallbackTickets(CoreEntity& sub_loot);
  CollectionItemView& ChooseByRarity(const std::vector<CollectionItemView*>& candidates, LootboxQualityType grade);
  int DrawFrom(int lowest) { return BoxRandom.Range(lowest, kLastDrawNumber + 1); }

  const LootChances scene_chances_ = {
      .Ticket = Field("ticketChance"),
      .Sticker = Field("stickerChance"),
      .Title = Field("titleChance"),
      .CheckerSet = Field("checkerSetChance"),
      .Plus = Field("plusChance"),
      .Avatar = Field("avatarChance"),
      .Golden = Field("goldenChance"),
      .Common = Field("commonChance"),
      .Rare = Field("rareChance"),
      .Epic = Field("epicChance"),
      .Legendary = Field("legendaryChance"),
      .Default = Field("defaultBoxes"),
  };
};

}  // namespace dicehaven
