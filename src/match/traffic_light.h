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

// Pure red or green writing glares on a dark card, and the red can hardly be read.
constexpr Rgba Paled(Rgba color) {
  const auto pale = [](float channel) { return 0.45f + 0.5f * channel; };
  return {pale(color.r), pale(color.g), pale(color.b)};
}

}  // namespace dicehaven
