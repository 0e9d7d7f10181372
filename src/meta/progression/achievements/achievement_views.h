#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/localized_text.h"
#include "ecs/ecs.h"
#include "engine/sprite.h"
#include "engine/view.h"
#include "values/achievement_catalogue.h"

namespace dicehaven {

class AchievementFace;

// One card of the achievements panel, made by the service from a catalogue card. It hears its own `Achievement`
// entity: the entity's announcement, its reward becoming claimable, and its reward being claimed. What it shows, its
// face, is made as the card first comes into sight, and is shown then what the card has heard.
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
  // The card's own picture.
  Sprite IconSprite() const;
  // Fills the bar with `value` of the card's count, or hides it once there is nothing left to count.
  void ShowProgress(int value);

  bool IsGranted = false;
  bool rewardAvailable = false;
  bool IsClaimed() const { return claimed_; }
  CoreEntityRef LinkedEntity;

 private:
  friend class AchievementService;
  friend class AchievementFace;
  // Everything the face shows, from what the card has heard so far.
  void Show(const AchievementFace& face) const;
  void ShowReward(const AchievementFace& face) const;
  void ShowProgress(const AchievementFace& face) const;
  const AchievementFace* Face() const;
  void ReportGrantedCount() const;
  void OnAchievement(CoreEntity& entity, int id) override;
  void OnRewardAvailable(CoreEntity& entity) override;
  void OnRewardClaimedDateTime(CoreEntity& entity, const QnDateTime& claimed) override;

  const AchievementCard* card_ = nullptr;
  // The date it was won on, once known; the count of its bar, once told.
  std::string granted_date_;
  std::optional<int> progress_;
  bool claimed_ = false;
  Node face_;
};

// What a card shows, made as the card first comes into sight.
class AchievementFace final : public View {
 private:
  friend class AchievementUi;
  void Start() override;

  const Image icon_ = Field("icon");
  const Node icon_border_ = Field("iconBorder");
  const Button icon_button_ = Field("iconButton");
  const Text title_ = Field("title");
  const Text instruction_ = Field("instruction");
  const Image reward_image_ = Field("rewardImage");
  const Text reward_text_ = Field("rewardText");
  const Node checker_set_preview_ = Field("checkerSetPreview");
  const Image checker_black_ = Field("checkerBlack");
  const Image checker_white_ = Field("checkerWhite");
  const Node granted_border_ = Field("grantedBorder");
  const Text granted_date_ = Field("grantedDate");
  const Node progress_ = Field("progress");
  const Gauge progress_bar_ = Field("progressBar");
  const Text progress_text_ = Field("progressText");
  const Button claim_ = Field("claim");
  const Node claimed_ = Field("claimed");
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
  // Lights the red sign of one page at once.
  void ShowPageSign(AchievementType page);
  bool IsPageSignShown(AchievementType page) const;
  bool IsMainMenuSignShown() const { return main_menu_sign_.IsActive(); }
  // Puts a card before every other.
  void BringToFront(const AchievementUi& card);

  // The reward art of coins, of a title and of a box.
  const Sprite GoldRewardSprite = Field("goldRewardSprite");
  const Sprite TitleRewardSprite = Field("titleRewardSprite");
  const Sprite LootboxRewardSprite = Field("lootboxRewardSprite");
  // The words of each kind of reward, as a card and the grant pop-up name them.
  LocalizedText AchRewardTypeCredit;
  LocalizedText AchRewardTypeAvatar;
  LocalizedText AchRewardTypeCheckerSet;
  LocalizedText AchRewardTypeTitle;
  LocalizedText AchRewardTypeLootbox;

  // The name of a kind of reward in the grant pop-up.
  const LocalizedText& RewardKindWords(AchRewardType kind) const;

 private:
  void Create() override;
  void Start() override;
  void LightPageSigns();
  const Node* PageSign(AchievementType page) const;

  const Prefab card_ = Field("card");
  const Node MainParentForSortingOut = Field("grid");
  const Node FakeParentForSortingOut = Field("holding");
  const std::vector<ScrollList> ScrlBars = Field("scrollBars");
  const std::vector<Node> Headers = Field("headers");
  const std::vector<Node> HeadersRedNotifIcons = Field("headerSigns");
  const Node main_menu_sign_ = Field("menuSign");
  RoutineHandle coming_signs_;
};

}  // namespace dicehaven
