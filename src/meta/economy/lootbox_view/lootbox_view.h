#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

class Bartender;
class DraggableLootBox;
class SubLootParent;
class SubLootView;

// The box panel: the box that opens next, its opening and closing, the five cards that it lays out and takes away, and
// the box counts wherever they show: the menu's dock, the shop's box tab and the panel itself. It asks for an opening
// and follows it by what the box's systems raise.
class LootBoxView final : public Service<LootBoxView>,
                          public IAnyGiveLootListener,
                          public IAnyNumberOfOwnedLootBoxesListener,
                          public IAnyResetLootBoxListener,
                          public IAnyLootReadyToResetListener,
                          public IAnyLootBoxNewRewardMoreLeaguePointsListener,
                          public IAnyLootBoxNewRewardTenPercentMoreRewardListener,
                          public IAnyLootBoxSyncFailedRemovedListener {
 public:
  // Each time the panel comes into sight.
  void OnLootboxPanelOpen();
  // The box's clips call these as they end.
  void OnOpenAnimationFinished();
  void OnCloseAnimationFinished();

  // Where a card that completes an item bursts.
  const Particles ItemUnlockSuccessfulParticleSystem = Field("unlockBurst");
  const Ref<Bartender> bartender = Field("bartender");

 private:
  void Create() override;
  void Start() override;

  void OnAnyGiveLoot(CoreEntity&, LootboxQualityType quality) override;
  void OnAnyNumberOfOwnedLootBoxes(CoreEntity&, int normal, int legendary) override;
  void OnAnyResetLootBox(CoreEntity&) override;
  void OnAnyLootReadyToReset(CoreEntity&) override { OpenNextObject.SetActive(true); }
  void OnAnyLootBoxNewRewardMoreLeaguePoints(CoreEntity&, int percent) override;
  void OnAnyLootBoxNewRewardTenPercentMoreReward(CoreEntity&, int percent) override;
  // A later sync has reached the backend: the box that a failed one left shut can be pressed again.
  void OnAnyLootBoxSyncFailedRemoved(CoreEntity&) override;

  // The steps of the counts.
  void ShowShopButtons(int normal, int legendary) const;
  void ShowBadges(int normal, int legendary) const;

  // The steps after the box has closed.
  void ChooseTheBoxAfterClosing();
  void ChooseTheBox() const;
  void SwapBoxes(const Node& leaving, const Node& coming, float coming_scale);

  // Lays out the cards and shows or hides them.
  Routine ShowPrizes(bool is_show);
  void ShuffleCards();
  // A box whose cards came without its opening being seen: one that the game takes up again after a restart.
  void ShowCardsOfAnOpenedBox();

  static Animator AnimatorOf(const Node& box) { return box.Get("animator").As<Animator>(); }
  std::vector<Node> ActiveBoxes() const;

  const Node OpenNextObject = Field("nextStep");
  const Node BlackBG = Field("dimmer");
  const std::vector<Handle> NumberOfOwnedLootBoxesText = Field("countLabels");
  const Node MenuIcon_LootboxAvailable = Field("menuIcon");
  const Node MenuNotif = Field("menuBadge");
  const Node ShopNotif = Field("shopBadge");
  const Node LootboxPanelInsideNotif = Field("panelBadge");
  const Particles OpeningParticleHit = Field("openingBurst");
  const Button CloseButton = Field("closeButton");
  const Ref<DraggableLootBox> DraggableBox = Field("draggableBox");
  // The boxes of the panel, each with its `animator`.
  const std::vector<Node> Animators = Field("boxes");
  const Node SubLootsBgImage = Field("cardsBackdrop");
  const Node MoreLeaguePointsParent = Field("leagueBonus");
  const Node MoreGoldParent = Field("coinBonus");
  const Handle MoreLeaguePointsText = Field("leagueBonusWords");
  const Handle MoreGoldText = Field("coinBonusWords");
  const Node ShopOpenObject_Normal = Field("shopOpenNormal");
  const Node ShopOpenObject_Legendary = Field("shopOpenLegendary");
  const Node Shop_Normal_LootBox = Field("shopNormalBox");
  const Node Shop_Legendary1_LootBox = Field("shopLegendaryBox1");
  const Node Shop_Legendary2_LootBox = Field("shopLegendaryBox2");
  const Node LegendaryObject = Field("legendaryBox");
  const Node NormalObject = Field("normalBox");
  const Node DisabledBox = Field("disabledBox");
  const Node NumberOfLootboxesObject = Field("shopCount");
  const std::vector<Ref<SubLootView>> SubLootViews = Field("cards");
  const std::vector<Ref<SubLootParent>> SubLootParents = Field("slots");

  LootboxQualityType Quality = LootboxQualityType::Normal;
  // In the order of the last shuffle.
  std::vector<SubLootView*> cards_;
  bool prizes_shown_ = false;
  // From the opening of a box until it has closed again.
  bool opening_ = false;
  Node ready_after_closing_;
};

// The box in the panel, pressed to open it.
class DraggableLootBox final : public View {
 public:
  void OnClickedFromTop();
  // Shown and pressable again.
  void ResetMe();
  void SetPressable(bool pressable) const { _myButton.SetInteractable(pressable); }

 private:
  void Start() override {
    _myButton.OnClick([this] { OnClickedFromTop(); });
  }

  const Button _myButton = Field("button");
  bool Openable = false;
};

// Tells the panel when it is shown, and has the collection uploaded each time it is left but the first.
class LootBoxPanelMonoHandler final : public View {
 private:
  void OnEnable() override;
  void OnDisable() override;

  bool firstTime = true;
};

}  // namespace dicehaven
