#pragma once

#include <string>
#include <string_view>

#include "ecs/ecs.h"
#include "engine/widgets.h"
#include "values/guest_names.h"

namespace dicehaven {

struct NameService {
  // Latin, Persian and Arabic letters, the signs a Persian or Arabic name is written with, digits of the three kinds
  // and spaces. Length, and so the empty name, is for the caller to judge.
  static bool IsNameAllowed(std::string_view name);
  // Lends the names of the player's neighbours on a leaderboard to the fake opponents.
  static void SetPlayfabNames(const GetLeaderboardAroundPlayerResult& page);
  // Another player's name as the backend has it, once it comes; a Persian one is shaped and set right to left. The
  // element says `unknown` when the account has no name or cannot be had.
  static void ShowDisplayNameOf(const std::string& id, const Text& element, std::string_view unknown);
};

// Asks for another name when the account's is empty or breaks the rule, and gives a guest's name the player's
// language.
class NameFeature final : public Feature {
 public:
  explicit NameFeature(Contexts& contexts);
};

}  // namespace dicehaven
