#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Moves every timer component by the frame's time, unless its entity is paused. Nothing is clamped: a decreasing
// timer has run out once it is below zero, and goes on until it is removed.
class TimerFeature final : public Feature {
 public:
  explicit TimerFeature(Contexts& contexts);
};

struct TimerService {
  enum class ConvertFormat { HH_MM_SS_MS, HH_MM_SS, MM_SS_MS, MM_SS, SS_MS, SS };

  // Units that the format leaves out are dropped: 3725 seconds as MM_SS are "02:05".
  static std::string ConvertTimeToTextFormat(float seconds, ConvertFormat format);
};

}  // namespace dicehaven
