#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "values/item_catalogue.h"

namespace dicehaven {

class CollectionItemView;

// One of the five places of the card row.
class SubLootParent final : public View {
 public:
  const int Id = Field("slot");
};

// One reward card of an opened box: it shows what its sub-loot holds face down, pays what is paid at the tap, turns
// over and sounds by the reward's rarity. The box's systems make it the listener of the sub-loot with its `id`.
class SubLootView final : public View,
                          public ISubLootListener,
                          public ILootTypeListener,
                          public IOnSubLootBoxClickedListener,
                          public IDuplicateLootCreditRewardListener,
                          public IPlusLootConsumedListener,
                          public IRefreshViewListener,
                          public IGoldenListener,
                          public IAnyGiveLootListener {
 public:
  ~SubLootView() override;

  // The tap. A card pays once: a second tap before it has turned is ignored.
  void OnClicked();
  // Face down and tappable again, for the next box.
  void ResetMe();

  // From 0 to 4, as its sub-loot's.
  const int id = Field("cardId");
  CoreEntityRef LinkedEntity;

 private:
  void Create() override;
  void Start() override;

  void OnSubLoot(CoreEntity& entity, int id) override;
  void OnAnyGiveLoot(CoreEntity&, LootboxQualityType) override { DuplicatedObject.SetActive(false); }
  void OnLootType(CoreEntity& entity, LootType type, int index) override;
  void OnGolden(CoreEntity& entity) override;
  void OnDuplicateLootCreditReward(CoreEntity& entity, int value) override;
  void OnOnSubLootBoxClicked(CoreEntity& entity) override;
  // Nothing raises it.
  void OnPlusLootConsumed(CoreEntity&) override {}
  void OnRefreshView(CoreEntity& entity) override;

  // The steps of showing a reward.
  void ClearPrize();
  void ShowItem(const CollectionItemView& item, LootType kind);
  void ShowRarity() const;
  void OnCollectionItemProgress(const CoreEntity& item, int amount);

  // The steps of a tap.
  void PlayEffects() const;
  void PayAtTheTap(LootType kind, int amount);

  void ShowUnlockAnimation(int progress, int needed);
  Routine TurnOver(bool has_duplicate);
  Routine FlyDuplicateCoin();
  Routine ShowUnlocked();
  // The item of an item reward; null for the other kinds, or an id that no item has.
  CollectionItemView* ItemOf(LootType kind, int id) const;

  const Button MyButton = Field("button");
  const Node RotatingTransform = Field("turning");
  const std::vector<Node> ObjectsThatNeedToBeOffAfterTransform = Field("offAfterTurn");
  const std::vector<Node> ObjectsThatNeedToBeOnAfterTransform = Field("onAfterTurn");
  const Node Face = Field("face");
  const Image BgImage_AfterRotate = Field("faceBackground");
  // By rarity, from Normal to Legendary.
  const std::vector<Sprite> FaceSprites = Field("faceSprites");
  const Handle PrizeText = Field("caption");

  const Node Prize_CheckerSet_Object = Field("checkerSetPrize");
  const Node Prize_Avatar_Object = Field("avatarPrize");
  const Node Prize_Sticker_Object = Field("stickerPrize");
  const Node Prize_Title_Object = Field("titlePrize");
  const Node Prize_NormalBox_Object = Field("boxPrize");
  const Node Prize_Currency_Parent_Object = Field("currencyPrize");
  // Of tickets, more coins, experience, more ranked points, coins and festival points.
  const std::vector<Node> CurrencyPictures = Field("currencyPictures");
  // The two experience pictures carry their amount.
  const Handle XpAmount = Field("xpAmount");
  const Handle FestivalAmount = Field("festivalAmount");
  const Image Prize_CheckerSet_Image = Field("checkerSetImage");
  const Image Prize_Avatar_Image = Field("avatarImage");
  const Image Prize_Sticker_Image = Field("stickerImage");
  const Prefab CheckerSetBackdrop = Field("checkerSetBackdrop");

  const Node GeneralGoldenSign = Field("goldenSign");
  // The golden marks of checker sets, avatars, stickers and titles, and that of every other kind.
  const std::vector<Node> ItemGoldenMarks = Field("itemGoldenMarks");
  const Node Prize_SHARED_Golden = Field("sharedGolden");
  // By rarity, from Normal to Legendary.
  const std::vector<Node> RarityFrames = Field("rarityFrames");

  const Node ProgressParent = Field("progress");
  const Gauge ProgressImage = Field("progressFill");
  const Handle ProgressText = Field("progressText");
  const Node DuplicatedObject = Field("duplicate");
  const Handle DuplicatedRewardText = Field("duplicateCoins");
  const Node DupCoin = Field("duplicateCoin");
  const Node DupCoinPos = Field("duplicateCoinStart");
  const Particles HitParticle = Field("hit");

  ProductQuality Quality = ProductQuality::Normal;
  Node instantiated_checker_set_object_;
  int prog_ = 0;
  int cap_ = 0;
  // Tapped and not yet reset.
  bool pressed_ = false;
};

}  // namespace dicehaven
