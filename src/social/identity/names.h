#pragma once

#include <string>
#include <string_view>

#include "ecs/ecs.h"
#include "engine/widgets.h"

namespace dicehaven {

// The name of a player who has not chosen one: in English, and in every other language.
inline constexpr char kGuestName[] = "Guest Player";
inline constexpr char kPersianGuestName[] = "بازيکن مهمان";

struct NameService {
  // Latin and Persian letters, digits and spaces. Length, and so the empty name, is for the caller to judge.
  static bool IsNameAllowed(std::string_view name);
  // Lends the names of the player's neighbours on a leaderboard to the fake opponents.
  static void SetPlayfabNames(const GetLeaderboardAroundPlayerResult& page);
  // Another player's name as the backend has it, once it comes; a Persian one is shaped and set right to left. The
  // element says `unknown` when the account has no name or cannot be had.
  static void ShowDisplayNameOf(const std::string& id, const Text& element, std::string_view unknown);
};

// Asks for another name when the account's is empty or breaks the rule.
class NameFeature final : public Feature {
 public:
  explicit NameFeature(Contexts& contexts);
};

}  // namespace dicehaven
