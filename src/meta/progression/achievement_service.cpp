/*
 * Registers AchievementService as a view, in one translation unit alone.
 */
#include "meta/progression/achievement_service.h"

namespace dicehaven {

REGISTER_VIEW(AchievementService);

}  // namespace dicehaven
