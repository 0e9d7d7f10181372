#pragma once

#include <string>
#include <string_view>

#include "ecs/ecs.h"

// Tips where players wait. Their texts come from the title data, a list for each of Persian, English and Spanish with
// '_' between the tips; without "Tips" none shows. Each `TipView` writes a tip into its labels at once and then every
// `loopTime` seconds; Russian, Turkish and Arabic show the English ones.
namespace dicehaven {

class TipsFeature final : public Feature {
 public:
  explicit TipsFeature(Contexts& contexts);
};

// One tip of a list, drawn at random. Empty tips count too.
std::string PickTip(std::string_view list);

}  // namespace dicehaven
