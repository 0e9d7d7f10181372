#pragma once

#include "base/localized_text.h"

namespace dicehaven {

// The name of the achievement with this index. Throws when the catalogue has none.
LocalizedText AchievementTitle(int index);

}  // namespace dicehaven
