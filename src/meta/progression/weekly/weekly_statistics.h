#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Counts one calendar week of the player's matches, dice and hits into the record "weeklyStatistic", and moves it to
// "lastWeeklyStatistic" at the first launch in a later week. Runs after the purse and the cube, whose one-frame coin
// requests it counts.
class WeeklyStatisticFeature final : public Feature {
 public:
  explicit WeeklyStatisticFeature(Contexts& contexts);

  // The day of the year on which the record in progress began, kept as "LastDayLogin".
  struct Stamp {
    int began_on = 0;
  };

 private:
  Stamp stamp_;
};

}  // namespace dicehaven
