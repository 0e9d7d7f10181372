#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The chat beside the board of an online match: its lines, the mutes of both players, the force mute, reports and the
// mutes that reports earn. It runs just before the room's messages are sent, so that what it asks to send goes out in
// the same frame. The computer's answers to stickers belong to the stickers' own feature.
class IngameChatFeature final : public Feature {
 public:
  explicit IngameChatFeature(Contexts& contexts);
};

}  // namespace dicehaven
