#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "engine/sprite.h"
#include "engine/view.h"
#include "meta/progression/board_badges/badge_record.h"

namespace dicehaven {

// Every table where one can win wears a badge of the player's wins there: a count toward the next star, six stars to
// a level, and after the last level "MAX". The record starts from the device and is saved there at every win; until
// an upload has carried it, the account's copy does not replace it.
class BoardBadgeFeature final : public Feature {
 public:
  explicit BoardBadgeFeature(Contexts& contexts);
};

// The rival's badges during a match, as far as the rival's player properties tell them. The own record is never
// published, so from another player of this game they stay dimmed.
class RivalBoardBadgeFeature final : public Feature {
 public:
  explicit RivalBoardBadgeFeature(Contexts& contexts);
};

// The badge on one table's card in the lobby. Its scene gives the table, a picture and six thresholds per level, the
// picture past the last level, the stars and the count.
class BoardBadgeView final : public View,
                             public IBoardBadgeIdListener,
                             public IBoardBadgeLevelListener,
                             public IBoardBadgeCurrentWinListener,
                             public IBoardBadgeStarListener {
 public:
  ~BoardBadgeView() override;

  int Id = 0;
  BadgeLadder Ladder;
  CoreEntityRef LinkedEntity;

 private:
  void Start() override;
  void OnBoardBadgeId(CoreEntity& badge, int id) override;
  void OnBoardBadgeLevel(CoreEntity& badge, int level) override;
  void OnBoardBadgeCurrentWin(CoreEntity& badge, int count) override;
  void OnBoardBadgeStar(CoreEntity& badge, int stars) override;
  void OnEnable() override;

  void RiseToShownLevel();
  void ShowCount(const CoreEntity& badge) const;
  Sprite PictureOf(int level) const;

  std::vector<Sprite> level_sprites_;
  const Sprite max_badge_sprite_ = Field("maxBadgeSprite");
  const std::vector<Node> stars_ = Field("stars");
  const Text cap_text_ = Field("capText");
  const Image badge_image_ = Field("badgeImage");
  const Node badge_ = Field("badge");
  const Animator animator_ = Field("animator");
  bool first_time_show_badge_ = true;
  int shown_level_ = 0;
  bool level_up_waits_ = false;
  RoutineHandle picture_change_;
};

// One of the rival's badges, beside the rival's card: a picture per level and the stars, dimmed while empty.
class RivalBoardBadgeView final : public View, public IRivalBoardBadgeIdListener {
 public:
  ~RivalBoardBadgeView() override;

  int Id = 0;
  GameEntityRef LinkedEntity;

 private:
  void Start() override;
  void OnRivalBoardBadgeId(GameEntity& badge, int id) override;

  const std::vector<Sprite> sprites_ = Field("sprites");
  const Image picture_ = Field("picture");
  const std::vector<Node> stars_ = Field("stars");
};

// Knows the badge views, each of which enters itself as it starts.
class BoardBadgeService final : public Service<BoardBadgeService> {
 public:
  BoardBadgeView* FindView(int id) const;
  RivalBoardBadgeView* FindRivalView(int id) const;

  std::vector<BoardBadgeView*> BoardBadgeViews;
  std::vector<RivalBoardBadgeView*> RivalBoardBadgeViews;
  // An upload waits for the account to be read; one waiting is enough, as it takes the record when it goes.
  bool UploadHeld = false;
};

}  // namespace dicehaven
