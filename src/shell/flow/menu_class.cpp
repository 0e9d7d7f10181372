#include "shell/flow/menu_class.h"

#include "app/prefs_keys.h"
#include "base/log.h"
#include "ecs/ecs.h"
#include "engine/prefs.h"
#include "match/flow/board_data.h"

namespace dicehaven {
namespace {

// Asks for a rating when a returning player has just beaten strangers twice in a row.
// Each test writes its line first, so the log shows the one that stopped it.
void ShowRateUs() {
  Log::Info("RewardedRateUsView_0");
  if (!Core().hasRateUsWinStreak() || Core().rateUsWinStreak().wins < 2) return;
  Log::Info("RewardedRateUsView_1");
  if (Prefs::FindInt(PrefsKeys::GetAlreadyRewardedRatedKey())) return;
  Log::Info("RewardedRateUsView_2");
  if (Prefs::GetInt(PrefsKeys::LoginsNumkey()) < 3) return;
  Log::Info("RewardedRateUsView_3");
  if (!Core().hasCurrentBoard() || !Core().currentBoard().value.IsAgainstStrangers()) return;
  Log::Info("RewardedRateUsView_4");
  Core().CreateEntity().isShowRewardedRateUs(true);
  Prefs::SetInt(PrefsKeys::LoginsNumkey(), -1);
}

}  // namespace

REGISTER_VIEW(MenuClass);

void MenuClass::Create() {
  Expose("OnExitAnimation", &MenuClass::OnExitAnimation);
  Expose("OnEnterMenuNode", &MenuClass::OnEnterMenuNode);
  Expose("ShowRateUs", ShowRateUs);
  Expose("OnPandClicked", &MenuClass::OnPandClicked);
}

void MenuClass::Start() {
  After(0.5f, [this] { SetActive(items_to_turn_off_on_start_, false); });
}

void MenuClass::OnEnable() {
  Core().isOnMainMenu(true);
  PandMain.MoveToWorld(PandOut.WorldPosition(), 0);
}
void MenuClass::OnDisable() { Core().isOnMainMenu(false); }

void MenuClass::OnExitAnimation() {
  if (OnExitAnimationAction) OnExitAnimationAction();
}

void MenuClass::OnEnterMenuNode() {
  if (Core().hasWhatIsPlayerDoing() && Core().whatIsPlayerDoing().BrowsingPage != GamePagesToBrows::MainMenu) {
    Core().ReplaceWhatIsPlayerDoing(GamePagesToBrows::MainMenu);
  }
}

}  // namespace dicehaven
