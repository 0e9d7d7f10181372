#pragma once

#include "ecs/ecs.h"

// The festival theme of the moment: what the menu's festive button shows and does, which festival marks and items the
// collection shows, the battle pass's dress, and whether the festival table plays.
namespace dicehaven {

// Loads the stored theme before the first frame, so that the last run's shows at once, and stores every change of it.
// The calendar sets None outside the mini festivals and the battle pass its own season; a mini festival keeps the
// stored theme.
class FestivalsFeature final : public Feature {
 public:
  explicit FestivalsFeature(Contexts& contexts);
};

}  // namespace dicehaven
