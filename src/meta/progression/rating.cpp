#include "meta/progression/rating.h"

#include "app/prefs_keys.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

constexpr int kDivisionPoints = 100;
constexpr int kDivisions = 5;
constexpr int kAllStarsRating = 2500;
constexpr int kUnknownPosition = 100;

class LoadMMRSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

  void Initialize() override {
    core.ReplaceMMR(Prefs::GetInt(PrefsKeys::MMRKey()));
    core.CreateEntity().isShowMMRUIInstant(true);
  }
};

class RatingSystem : public CoreReactiveSystem {
 public:
  explicit RatingSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::MMR)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasMMR(); }
};

class UpdateLeagueWhenMMRSystem final : public RatingSystem {
 public:
  using RatingSystem::RatingSystem;

 private:
  void Execute(CoreEntity& player) override {
    const auto position = core.hasMyPositionOnServer() ? std::optional(core.myPositionOnServer().pos) : std::nullopt;
    const Standing standing = Standing::Of(player.mMR().value, position);
    player.ReplaceLeague(standing.league);
    player.ReplaceLeagueDivision(standing.division);
    player.ReplaceLeagueBar(standing.bar);
  }
};

class CreateMyRankModeSystem final : public CoreReactiveSystem {
 public:
  explicit CreateMyRankModeSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::League)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasLeague(); }
  void Execute(CoreEntity& player) override {
    if (player.mMR().value < 0) player.ReplaceMMR(0);
    core.ReplaceMyRankMode(player.league().value, player.leagueDivision().value);
  }
};

class SaveMMRSystem final : public RatingSystem {
 public:
  using RatingSystem::RatingSystem;

 private:
  void Execute(CoreEntity& player) override { Prefs::SetInt(PrefsKeys::MMRKey(), player.mMR().value); }
};

}  // namespace

Standing Standing::Of(int rating, std::optional<int> leaderboard_position) {
  if (rating >= kAllStarsRating) return {RankMode::AllStars, leaderboard_position.value_or(kUnknownPosition), 0};
  const int divisions_passed = rating > 0 ? (rating - 1) / kDivisionPoints : 0;
  return {static_cast<RankMode>(divisions_passed / kDivisions), divisions_passed % kDivisions + 1,
          rating - divisions_passed * kDivisionPoints};
}

MMRFeature::MMRFeature(Contexts& contexts) : Feature("MMRFeature") {
  Add<LoadMMRSystem>(contexts);
  Add<UpdateLeagueWhenMMRSystem>(contexts);
  Add<CreateMyRankModeSystem>(contexts);
  Add<SaveMMRSystem>(contexts);
}

}  // namespace dicehaven
