#pragma once

#include <algorithm>

#include "base/rgba.h"

namespace dicehaven {

// Red at 0 and green at 1, kept at full brightness so that the middle is yellow and not mud.
constexpr Rgba TrafficLight(float greenness) {
  const float green = std::clamp(greenness, 0.f, 1.f);
  const float brightest = std::max(green, 1 - green);
  return {(1 - green) / brightest, green / brightest, 0};
}

}  // namespace dicehaven
