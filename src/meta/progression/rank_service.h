#pragma once

#include "engine/view.h"
#include "rules/win_type.h"
#include "values/progression_types.h"

namespace dicehaven {

class PropertyTable;

// What each league plays for and how it looks; ProgressionServices.qml sets both.
class RankService final : public Service<RankService> {
 public:
  int PointsForWin(RankMode league, WinType type) const;
  int PointsForLoss(RankMode league, WinType type) const;

  const Sprite& CupOf(RankMode league) const { return cup_sprites_[static_cast<size_t>(league)]; }
  // The `rank` of a LeagueFrame. A division that does not exist gets no picture.
  SceneValue FrameOf(RankMode league, int division) const;
  // The same from a player's room properties; no frame if they name no league.
  SceneValue FrameOf(const PropertyTable& card) const;

  // The rating bars' hooks for developers: the bars drawn at once or animated, and a rating changed by 25 either way,
  // sent to the backend a second later and animated.
  static void TestShowMMRUIInstant();
  static void TestShowMMRUAnimated();
  static void TestIncreaseMMR();
  static void TestDeccreaseMMR();

 private:
  int BonusFor(WinType type) const;

  // By league.
  const std::vector<int> change_per_win_ = Field("changeMMRPerWin");
  const std::vector<int> change_per_loss_ = Field("changeMMRPerLose");
  const std::vector<Sprite> cup_sprites_ = Field("cupSprites");
  const std::vector<Sprite> borders_ = Field("borders");

  const std::vector<Sprite> division_sprites_ = Field("divisionSprites");
  const int gammon_bonus_ = Field("mmrBouncePerGammonWin");
  const int backgammon_bonus_ = Field("mmrBouncePerBackgammonWin");
};

}  // namespace dicehaven
