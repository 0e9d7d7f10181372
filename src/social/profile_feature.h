#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The player's own name, e-mail, gender and region.
class ProfileFeature final : public Feature {
 public:
  explicit ProfileFeature(Contexts& contexts);
};

// The name of a player who has not chosen one: in English, and in every other language.
inline constexpr char kGuestName[] = "Guest Player";
inline constexpr char kPersianGuestName[] = "بازيکن مهمان";

}  // namespace dicehaven
