#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Every change of experience or rating is a tenth larger for a Plus member, a loss too.
inline int WithPlusBonus(CoreContext& core, int change) { return core.isPlusAccount() ? change + change / 10 : change; }

}  // namespace dicehaven
