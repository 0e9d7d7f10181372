/*
 * Moves the experience bars to a new level and fill whenever either component changes. Follow
 * stops the running celebration, then draws the result at once, or starts Celebrate when earned
 * points are waiting in gain_. Celebrate awaits the label before it moves the bars.
 */
#include "meta/progression/experience_view.h"

#include <algorithm>

#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "kit/windows/my_particles.h"
#include "meta/progression/experience.h"

namespace dicehaven {

void ExperienceView::Follow(const CoreEntity& player) {
  const int level = player.level().value;
  // The cast comes before the division: 30 points under a cap of 120 give 0.25, where integers
  // would give 0.
  const float fill = static_cast<float>(player.experience().value) / ExperienceService::instance->CapOf(level);
  celebration_.Stop();
  bars_.KillTweens();
  if (gain_ == 0) return Show(level, fill);
  celebration_ = StartRoutine(Celebrate(level, fill));
}

Routine ExperienceView::Celebrate(int level, float fill) {
  // Experience and level may both change, and go on changing while a large gain climbs: only the last one plays.
  co_await Seconds(0.1f);
  co_await FloatLabel();
  AudioService::instance->PlaySound(Clips::XP_count);
  // The bars still hold the level last shown. Several levels gained at once get one full climb and
  // one burst, then the last level.
  if (level <= bars_.Get("level").As<int>()) {
    bars_.TweenTo("fill", fill, fill_seconds_);
    co_return;
  }
  co_await bars_.TweenTo("fill", 1, fill_seconds_ / 2);
  AudioService::instance->PlaySound(Clips::XP_lvlup);
  if (const auto own = std::ranges::find_if(level_up_bursts_, &Node::IsShown); own != level_up_bursts_.end()) {
    own->Play();
  } else {
    MyParticles::instance->LvlUp.SetWorldPosition(label_.WorldPosition());
    MyParticles::instance->LvlUp.Play();
  }
  Show(level, 0);
  bars_.TweenTo("fill", fill, fill_seconds_ / 2);
}

Routine ExperienceView::FloatLabel() {
  label_.KillTweens();
  label_.Set("parent", FloatingXpStart);
  LanguageService::SetAllLanguagesString(label_, fmt::format("{:+}", gain_));
  label_.SetScale(0);
  label_.ScaleTo(1, 0.3f).SetEase(Ease::OutBack);
  label_.FadeTo(1, 0.2f);
  AudioService::instance->PlaySound(Clips::XP_eanr);
  MyParticles::instance->XpPop.SetWorldPosition(label_.WorldPosition());
  MyParticles::instance->XpPop.Play();

  co_await Seconds(1);
  // The header brings a bar only to a screen that shows none where the label rose.
  if (!FloatingXpStart.IsShown()) Core().CreateEntity().AddShowGlobalHeader(nullptr, GlobalHeaderType::XpOnly);
  co_await Seconds(1.5f);
  label_.FadeTo(0, 0.5f);
  // Cleared this late so that a celebration restarted before then shows the whole sum: 12 and then
  // 5 more float up as "+17".
  gain_ = 0;
}

void ExperienceView::Show(int level, float fill) const {
  bars_.Set("level", level);
  bars_.Set("fill", fill);
}

REGISTER_VIEW(ExperienceView);

}  // namespace dicehaven
