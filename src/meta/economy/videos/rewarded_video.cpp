#include "meta/economy/videos/rewarded_video.h"

#include "ads/networks/ad_player.h"
#include "ecs/ecs.h"
#include "engine/clock.h"

namespace dicehaven {
namespace {

// The ad layer pays half a second after a clip's end or close; this leaves it room.
constexpr double kAfterTheScreenSeconds = 1;
// Without a clip, the player is told so for five seconds; one that never reached the screen is given that long.
constexpr double kNeverShownSeconds = 5;

bool AdOnScreen() {
  const AdPlayer* player = CurrentAdPlayer();
  return player && player->IsPlaying();
}

}  // namespace

REGISTER_VIEW(RewardedVideoTurn);

bool RewardedVideoTurn::Ask(std::function<void()> reward) {
  if (waiting_) return false;
  waiting_ = true;
  seen_on_screen_ = false;
  asked_at_ = Clock::Now();
  const int ask = ++asks_;
  Core().CreateEntity().ReplaceShowAd(AdTypes::Rewarded, [ask, reward = std::move(reward)] {
    if (instance && ask == instance->asks_) instance->Release();
    reward();
  });
  SetUpdating(true);
  return true;
}

void RewardedVideoTurn::Update() {
  const double now = Clock::Now();
  if (AdOnScreen()) {
    seen_on_screen_ = true;
    last_on_screen_ = now;
  } else if (seen_on_screen_ ? now - last_on_screen_ >= kAfterTheScreenSeconds
                             : now - asked_at_ >= kNeverShownSeconds) {
    Release();
  }
}

void RewardedVideoTurn::Release() {
  waiting_ = false;
  SetUpdating(false);
}

}  // namespace dicehaven
