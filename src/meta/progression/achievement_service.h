#pragma once

#include <vector>

#include "engine/view.h"

namespace dicehaven {

struct AchievementCard {
  // An achievement that has been won is marked by the stored setting "Ach" and this index.
  int index = 0;
};

class AchievementService final : public Service<AchievementService> {
 public:
  // In the order of the panel.
  std::vector<AchievementCard> AchievementUiList;
};

}  // namespace dicehaven
