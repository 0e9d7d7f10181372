#pragma once

#include <functional>

#include "engine/view.h"

namespace dicehaven {

// One clip at a time for the buttons that pay for watching one. Between a tap and the ad on the screen, and between
// its close and its pay half a second later, nothing covers the buttons: a second tap would start a second clip, and
// each would pay.
//
//   if (!RewardedVideoTurn::instance->Ask(pay)) return;   // an earlier clip is still to play out
class RewardedVideoTurn final : public Service<RewardedVideoTurn> {
 public:
  // Asks the ad layer for a clip that runs `reward` when watched to its end; false, and nothing asked, while the
  // clip of an earlier ask may still pay.
  bool Ask(std::function<void()> reward);
  bool IsWaiting() const { return waiting_; }

 private:
  void Update() override;
  void Release();

  bool waiting_ = false;
  bool seen_on_screen_ = false;
  double asked_at_ = 0;
  double last_on_screen_ = 0;
  // Which ask a reward belongs to, so that a late one does not end a later wait.
  int asks_ = 0;
};

}  // namespace dicehaven
