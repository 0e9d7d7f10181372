#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"
#include "kit/mascot/bartender.h"
#include "rules/place.h"

namespace dicehaven {

// Says who won and how. Coins, experience and rating play their own animations on it.
class ScoreScreenView final : public Service<ScoreScreenView>,
                              public IAnyGameStateListener,
                              public IAnyPlayRankDemoteAnimationListener {
 public:
  // The experience bar under the local player's likeness.
  const Node ExperiencePlace = Field("xpPlace");

 private:
  void Create() override;
  void OnAnyGameState(GameEntity&, GameState state) override;
  // Raised for a frame as the rating takes a loss; the screen opens a frame later.
  void OnAnyPlayRankDemoteAnimation(CoreEntity&) override { is_demotion_ = true; }

  Routine Open();
  Routine ShowResult(float main_delay, Seat winner, WinType type, bool is_own_win);
  Routine ShowRank(bool is_promotion);
  void GrowNextMatchButton() const;
  void OnNextMatchClicked();

  const Node win_header_ = Field("winHeader");
  const Node lose_header_ = Field("loseHeader");
  // By win type.
  const std::vector<Node> badges_ = Field("badges");
  const Node my_win_border_ = Field("myWinBorder");
  const Node op_win_border_ = Field("opWinBorder");
  const Node next_match_button_ = Field("nextMatchButton");
  const Ref<Bartender> bartender_ = Field("bartender");
  const Node rank_panel_ = Field("rankPanel");
  const Node rank_middle_ = Field("rankMiddle");
  const Node rank_corner_ = Field("rankCorner");
  const Particles rank_particles_ = Field("rankParticles");
  const Node dimmer_ = Field("dimmer");
  const Animator animator_ = Field("animator");
  bool is_finished_ = false;
  bool is_demotion_ = false;
};

}  // namespace dicehaven
