#pragma once

#include <optional>
#include <string_view>

#include "ecs/ecs.h"

namespace dicehaven {

// The store's build shows as much of the game as `BazarMode` allows: `OfflineMode` from the start, then what the title
// data's "BazarMode" says. Other builds never have a mode.
class BazarFeature final : public Feature {
 public:
  explicit BazarFeature(Contexts& contexts);
};

// A mode by its name, letter for letter, or by its number.
std::optional<BazarMode> ParseBazarMode(std::string_view text);

}  // namespace dicehaven
