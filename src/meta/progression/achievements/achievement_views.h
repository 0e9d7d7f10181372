#pragma once

#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "engine/sprite.h"
#include "engine/view.h"
#include "meta/progression/achievement_catalogue.h"

namespace dicehaven {

// One card of the achievements panel, made by the service from a catalogue card. It hears its own `Achievement`
// entity: the entity's announcement, its reward becoming claimable, and its reward being claimed.
class AchievementUi final : public View,
                            public IAchievementListener,
                            public IRewardAvailableListener,
                            public IRewardClaimedDateTimeListener {
 public:
  const AchievementCard& card() const { return *card_; }
  // Shows the card as won on the date that begins `date_text` ("yyyy-MM-dd HH:mm:ss").
  void OnGranted(const std::string& date_text);
  // The picture of what the card pays, as the reward-claimed pop-up shows it.
  Sprite RewardSprite() const;

  bool IsGranted = false;
  bool rewardAvailable = false;
  CoreEntityRef LinkedEntity;

 private:
  friend class AchievementService;
  void OnAchievement(CoreEntity& entity, int id) override;
  void OnRewardAvailable(CoreEntity& entity) override;
  void OnRewardClaimedDateTime(CoreEntity& entity, const QnDateTime& claimed) override;

  const AchievementCard* card_ = nullptr;
};

// The achievements panel: its cards, in the catalogue's order, its six pages and their red signs, and the red sign on
// the menu's achievements button.
class AchievementService final : public Service<AchievementService> {
 public:
  // Every card, in the panel's order.
  std::vector<AchievementUi*> AchievementUiList;
  // The card of this index, or none.
  AchievementUi* Find(int index) const;

  // Shows the page of this name, such as "Statistics".
  void SetAchPage(const std::string& page);
  // Puts the cards won before the others, each group in the catalogue's order.
  void SortOutGrantedAchievementsGrid();
  // Lights each page's red sign after a moment, from the cards whose reward waits.
  void CheckRewardAvailableSigns();
  // The red sign on the menu's achievements button.
  void ShowMainMenuSign(bool shown);
};

}  // namespace dicehaven
