#pragma once

#include <optional>

#include "ecs/ecs.h"

namespace dicehaven {

// Where a rating stands. Five leagues have five divisions of 100 points each; above them are the all-stars, whose
// division is their place on the leaderboard.
struct Standing {
  RankMode league = RankMode::Bronze;
  int division = 1;
  // The points within the division, which is full at 100.
  int bar = 0;

  static Standing Of(int rating, std::optional<int> leaderboard_position = {});
  friend bool operator==(const Standing&, const Standing&) = default;
};

// Keeps the rating `MMR`, the `League`, `LeagueDivision` and `LeagueBar` on its entity, and `MyRankMode`. Ranked
// matches move it, through a signed `MMRUpdater`. The backend is sent the changes, not the rating, and sums them.
class MMRFeature final : public Feature {
 public:
  explicit MMRFeature(Contexts& contexts);
};

}  // namespace dicehaven
