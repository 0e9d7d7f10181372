#pragma once

#include <optional>
#include <string>

#include <vector>

#include "base/localized_text.h"
#include "ecs/ecs.h"
#include "engine/sprite.h"
#include "engine/view.h"

namespace dicehaven {

// A reward card of the battle pass's panel, on one track. The season's reward table gives the card whose id a row
// names an entity of its own, with that row's reward on the card's track; the card hears it from then on.
class BattlePassRewardCard : public IBattlePassRewardListener,
                             public IRewardAvailableListener,
                             public IRewardAvailableRemovedListener,
                             public IBattlePassRewardProgressStateListener {
 public:
  virtual int CardId() const = 0;
};

// The battle pass's service: it reads the season's rewards into the cards, pays a claimed reward and records the
// claim, and holds what every reward shows itself with: the reward pictures and the reward-claimed pop-up, through
// which achievements, prizes, video rewards and the reward card show what was won.
//
//   BattlePassService::instance->ShowRewardClaimedAnimation(BattlePassService::instance->BpReward_Ticket);
class BattlePassService final : public Service<BattlePassService> {
 public:
  // A card takes its place on its track as it is created.
  void AddRewardCard(BattlePassRewardCard& card, RewardUnlockType track);
  // The premium and the free cards, in the order they came.
  std::vector<BattlePassRewardCard*> RewardsViewList;
  std::vector<BattlePassRewardCard*> FreeRewardsViewList;

  // Reads the season's reward table into the cards, on the first call of a run only, whatever the season, and into
  // those made later as they come. A row whose id no panel of the strip has gives no reward on either track: it pays
  // nothing, with a line in the log.
  void CreateEssentials(FestivalMode mode);
  bool CreatedEssentials = false;
  // The reward of that id on that track, once the table has been read.
  CoreEntity* RewardOf(int id, RewardUnlockType track) const;

  // Pays the reward of that id on the track the flags name, and records the claim of `reward`, paid or not.
  void ClaimBattlePassReward(int id, bool is_premium, bool is_free, CoreEntity& reward);
  // Adds the id to the claimed rewards of the track in the season's record.
  static void NewSavingSystem(int id, RewardUnlockType type);

  // Raised by each level reached and each quest done; the panel lowers it as it shows the quests.
  bool IsQuestStateChanged = false;
  // Shown while a reward of the pass can be claimed. Whoever shows it hands it in, and it shows the state at once.
  void SetUnclaimedRewardMark(const Node& mark);
  void ShowUnclaimedRewardMark();
  bool HasUnclaimedReward() const;

  // Shows one won thing: its picture, with a second one beside it for a checker set (its black checker) or a dice set
  // (a second face), and under it `what`, the words of a counted thing ("3 LootBoxes"), when there are any. A title
  // shows its words on a ribbon in place of the header. The pop-up plays no sound and takes
  // no tap; a second call while it shows starts it again with the new content. While a full-screen ad covers the
  // game, it waits for the ad to close.
  void ShowRewardClaimedAnimation(const Sprite& sprite, bool is_checker_set = false,
                                  const Sprite& checker_set_black_sprite = {}, bool is_title = false,
                                  const LocalizedText& title = {}, bool is_dice_set = false,
                                  const LocalizedText& what = {});

  // `main`, a '-'-joined list, with its first item that equals `old` replaced by `newx`; none when no item does, and
  // the caller keeps its text. The achievements' reward ledger is claimed with it.
  static std::optional<std::string> ReplaceRewardString(const std::string& main, const std::string& old,
                                                        const std::string& newx);

  // The reward art, set in the scene.
  const Sprite BpReward_Credit = Field("bpRewardCredit");
  const Sprite BpReward_Credit_Minor = Field("bpRewardCreditMinor");
  const Sprite BpReward_Ticket = Field("bpRewardTicket");
  const Sprite BpReward_NormalLootBox = Field("bpRewardNormalLootBox");
  const Sprite BpReward_LegendaryLootBox = Field("bpRewardLegendaryLootBox");
  const Sprite BpReward_NormalVoucher = Field("bpRewardNormalVoucher");
  const Sprite BpReward_RareVoucher = Field("bpRewardRareVoucher");
  const Sprite BpReward_EpicVoucher = Field("bpRewardEpicVoucher");
  const Sprite BpReward_LegendaryVoucher = Field("bpRewardLegendaryVoucher");
  const Sprite BpReward_Title = Field("bpRewardTitle");
  // The frames of the reward cards, by rarity.
  const Rgba CommonColor = Field("commonColor");
  const Rgba RareColor = Field("rareColor");
  const Rgba EpicColor = Field("epicColor");
  const Rgba LegendaryColor = Field("legendaryColor");

 private:
  void Pay(BattlePassRewardType type, int amount);

  Node unclaimed_reward_mark_;

  const Image picture_ = Field("claimedPicture");
  const Image second_picture_ = Field("claimedSecondPicture");
  const std::vector<Node> checker_set_decorations_ = Field("checkerSetDecorations");
  const Node title_ribbon_ = Field("claimedTitle");
  const Node title_words_ = Field("claimedTitleWords");
  const Node header_ = Field("claimedHeader");
  const Node what_words_ = Field("claimedWhat");
  const Animator claim_animator_ = Field("claimAnimator");
};

}  // namespace dicehaven
