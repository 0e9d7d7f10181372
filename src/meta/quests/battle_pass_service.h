#pragma once

#include <optional>
#include <string>

#include "base/localized_text.h"
#include "engine/sprite.h"
#include "engine/view.h"

namespace dicehaven {

// The battle pass's service. For now it holds what every reward shows itself with: the reward pictures and the
// reward-claimed pop-up, through which achievements, prizes, video rewards and the reward card show what was won.
//
//   BattlePassService::instance->ShowRewardClaimedAnimation(BattlePassService::instance->BpReward_Ticket);
class BattlePassService final : public Service<BattlePassService> {
 public:
  // Shows one won thing: its picture, with a second one beside it for a checker set (its black checker) or a dice set
  // (a second face). A title shows its words on a ribbon in place of the header. The pop-up plays no sound and takes
  // no tap; a second call while it shows starts it again with the new content. While a full-screen ad covers the
  // game, it waits for the ad to close.
  void ShowRewardClaimedAnimation(const Sprite& sprite, bool is_checker_set = false,
                                  const Sprite& checker_set_black_sprite = {}, bool is_title = false,
                                  const LocalizedText& title = {}, bool is_dice_set = false);

  // `main`, a '-'-joined list, with its first item that equals `old` replaced by `newx`; none when no item does, and
  // the caller keeps its text. The achievements' reward ledger is claimed with it.
  static std::optional<std::string> ReplaceRewardString(const std::string& main, const std::string& old,
                                                        const std::string& newx);

  // A level was reached or a quest completed since the battle pass's panel last showed its quests.
  bool IsQuestStateChanged = false;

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

 private:
  const Image picture_ = Field("claimedPicture");
  const Image second_picture_ = Field("claimedSecondPicture");
  const std::vector<Node> checker_set_decorations_ = Field("checkerSetDecorations");
  const Node title_ribbon_ = Field("claimedTitle");
  const Node title_words_ = Field("claimedTitleWords");
  const Node header_ = Field("claimedHeader");
  const Animator claim_animator_ = Field("claimAnimator");
};

}  // namespace dicehaven
