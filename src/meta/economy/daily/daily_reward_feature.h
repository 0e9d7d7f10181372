#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The daily reward: coins once per waiting period, more with each one taken, up to the last value of the shop's table.
// The backend's "NewDailyReward" holds when the last was taken, and each entry to the main menu asks it whether the
// next is due. Beside it, the day's credit videos: each pays coins and a ticket, a little more for every one watched.
class DailyRewardFeature final : public Feature {
 public:
  explicit DailyRewardFeature(Contexts& contexts);
};

}  // namespace dicehaven
