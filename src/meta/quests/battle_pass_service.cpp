#include "meta/quests/battle_pass_service.h"

#include "ads/networks/ad_player.h"
#include "meta/progression/achievements/achievement_ledger.h"
#include "shell/language/language_service.h"

namespace dicehaven {

REGISTER_VIEW(BattlePassService);

std::optional<std::string> BattlePassService::ReplaceRewardString(const std::string& main, const std::string& old,
                                                                  const std::string& newx) {
  return ReplaceFirstItem(main, old, newx);
}

void BattlePassService::ShowRewardClaimedAnimation(const Sprite& sprite, bool is_checker_set,
                                                   const Sprite& checker_set_black_sprite, bool is_title,
                                                   const LocalizedText& title, bool is_dice_set) {
  picture_.SetSprite(sprite);
  second_picture_.SetActive(is_checker_set || is_dice_set);
  if (is_checker_set || is_dice_set) second_picture_.SetSprite(checker_set_black_sprite);
  for (const Node& decoration : checker_set_decorations_) decoration.SetActive(is_checker_set);
  title_ribbon_.SetActive(is_title);
  header_.SetActive(!is_title);
  if (is_title) LanguageService::SetText(title_words_, title);
  // What shows when, for how long, and how it leaves is the clip's. A clip's reward is paid while the ad still says
  // it was earned, and the pop-up would play out beneath it: it starts once the player has closed the ad.
  claim_animator_.Stop();
  StopAllRoutines();
  When([] { return !AnAdCoversTheGame(); }, [this] { claim_animator_.Play("Claim_Reward"); });
}

}  // namespace dicehaven
