#include "meta/progression/achievements/granted_achievement.h"

#include "ads/networks/ad_player.h"
#include "app/prefs_keys.h"
#include "engine/prefs.h"
#include "meta/progression/achievements/achievement_feature.h"
#include "meta/progression/achievements/achievement_views.h"
#include "shell/audio/audio_service.h"
#include "shell/language/language_service.h"

namespace dicehaven {
namespace {

constexpr const char* kShowClip = "AchievementEarn_Show";

}  // namespace

void GrantedAchievementView::Create() {
  Expose("ShowPoof", [this] { poof_.Play(); });
}

void GrantedAchievementView::Start() { Core().Listen(*this); }

void GrantedAchievementView::OnAnyGrantAchievment(CoreEntity& grant, int index) {
  // A grant restored from the account was celebrated on the device that won it.
  if (grant.isNoReward() || !AchievementService::instance->Find(index)) return;
  waiting_.push_back(index);
  if (!showing_.IsRunning()) showing_ = StartRoutine(ShowInTurn());
}

Routine GrantedAchievementView::ShowInTurn() {
  while (!waiting_.empty()) {
    // A match ends with an ad as often as with a grant; the celebration comes once the ad is closed.
    co_await Until([] { return !AnAdCoversTheGame(); });
    Show(waiting_.front());
    waiting_.pop_front();
    co_await NextFrame();
    co_await Until([&animator = animator_] { return animator.CurrentClip() != kShowClip; });
  }
}

void GrantedAchievementView::Show(int index) {
  const AchievementUi* card = AchievementService::instance->Find(index);
  if (!card) return;
  LanguageService::SetText(title_, card->card().Title);
  LanguageService::SetText(instruction_, card->card().Instruction);
  reward_image_.SetSprite(card->RewardSprite());
  icon_.SetSprite(card->IconSprite());
  const std::string won = Prefs::GetString(PrefsKeys::GetGrantedAchKey(index));
  LanguageService::SetAllLanguagesString(date_, won.substr(0, won.find(' ')));
  LanguageService::SetText(reward_model_, AchievementService::instance->RewardKindWords(card->card().RewardType));
  animator_.Play(kShowClip);
  pre_show_.Play();
  AudioService::instance->PlayAchSound();
}

void GrantedAchievementView::TestGrant(int id) { TestGrantAchievement(Core(), id); }

void CurrentProgressView::OnAnyCurrentProgress(GameEntity&, int id, int value) {
  if (const AchievementUi* card = AchievementService::instance->Find(id)) card->ShowProgress(value);
}

REGISTER_VIEW(GrantedAchievementView);
REGISTER_VIEW(CurrentProgressView);

}  // namespace dicehaven
