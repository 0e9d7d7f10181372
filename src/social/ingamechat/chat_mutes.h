#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Each player's mute of the chat, announced to the other in the room: shut by the mute button or by a text chat that
// the settings keep off, told at each change of either, at each start and to each opponent's card. The opponent's
// announced mute lasts the match.
class IngameChatMuteFeature final : public Feature {
 public:
  explicit IngameChatMuteFeature(Contexts& contexts);
};

// A player whose "Mute" record is in force tells each opponent so, and hears of the opponent's own. `ForceMute` lasts
// the run, also past its expiry; the opponent's lasts the match.
class ForceMuteFeature final : public Feature {
 public:
  explicit ForceMuteFeature(Contexts& contexts);
};

}  // namespace dicehaven
