#include "meta/progression/achievements/achievement_views.h"

namespace dicehaven {

AchievementUi* AchievementService::Find(int index) const {
  for (AchievementUi* card : AchievementUiList) {
    if (card->card().index == index) return card;
  }
  return nullptr;
}

REGISTER_VIEW(AchievementService);

}  // namespace dicehaven
