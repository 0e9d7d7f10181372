#pragma once

#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

// Makes a `Badge` entity for each of the player's merits, and for each that a seated player's card names.
class BadgesFeature final : public Feature {
 public:
  explicit BadgesFeature(Contexts& contexts);
};

// How badges look, and where they are shown.
class BadgesService final : public Service<BadgesService> {
 public:
  // The player property "Badge": the names of the player's own badges.
  static std::string GetBadgeData();
  static Sprite SpriteOf(BadgeType type);
  static const LocalizedText& DescriptionOf(BadgeType type);

  // Shows the badge in both places of its owner, for as long as it lives.
  void InstantiateBadgeViews(CoreEntity& badge) const;

 private:
  std::vector<Node> PlacesOf(BadgeOwner owner) const;

  const Prefab badge_view_ = Field("badgeView");
  const Node SelfMenuBadgeGrid = Field("selfMenuBadgeGrid");
  const Node SelfProfileBadgeGrid = Field("selfProfileBadgeGrid");
};

}  // namespace dicehaven
