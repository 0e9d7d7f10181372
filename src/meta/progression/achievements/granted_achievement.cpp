#include "meta/progression/achievements/granted_achievement.h"

#include "app/ad_networks/ad_player.h"
#include "app/prefs_keys.h"
#include "engine/prefs.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "kit/windows/over_screen.h"
#include "match/flow/rematch.h"
#include "meta/progression/achievements/achievement_feature.h"
#include "meta/progression/achievements/achievement_views.h"
#include "values/flow_types.h"

namespace dicehaven {
namespace {

constexpr const char* kShowClip = "AchievementEarn_Show";
constexpr const char* kHideClip = "AchievementEarn_Hide";
constexpr const char* kGoneClip = "AchievementEarn_Gone";

// The question of a rematch, asked or put, in the dialog that waits for its answer; or a side's farewell by its card,
// which the celebration would cover.
bool TheScoreScreenSpeaks() {
  return (Core().hasRematchState() && Core().rematchState().State != RematchState::RequestAccepted) ||
         AFarewellIsSaid();
}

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
    // A match ends with an ad as often as with a grant, and its score screen asks for a rematch or says a side's
    // farewell: the celebration waits its turn over the screen wherever the player goes, past the ad, any dialog and
    // the farewell, and gives way to a dialog, a question or a farewell that comes while it shows.
    OverScreenTurn turn(OverScreenAsk{.with_its_screen = false});
    co_await Until([&turn] { return !TheScoreScreenSpeaks() && turn.Showing(); });
    // Claimed while it waited, or since it was cut short, it has been told of.
    if (const AchievementUi* card = AchievementService::instance->Find(waiting_.front()); !card || card->IsClaimed()) {
      waiting_.pop_front();
      continue;
    }
    Show(waiting_.front());
    co_await NextFrame();
    co_await Until([&animator = animator_, &turn] {
      return animator.CurrentClip() != kShowClip || turn.Gone() || TheScoreScreenSpeaks();
    });
    if (animator_.CurrentClip() == kShowClip) {
      // A dialog comes in front of the windows over the screen only as they go: the card leaves at once, where a fade
      // would pass over it.
      animator_.Play(turn.Gone() ? kGoneClip : kHideClip);
      if (turn.Gone()) continue;
      co_await Until([&animator = animator_] { return animator.CurrentClip() != kHideClip; });
      continue;
    }
    waiting_.pop_front();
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
  if (AchievementUi* card = AchievementService::instance->Find(id)) card->ShowProgress(value);
}

REGISTER_VIEW(GrantedAchievementView);
REGISTER_VIEW(CurrentProgressView);

}  // namespace dicehaven
