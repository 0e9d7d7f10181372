#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Carries stickers between the players of a room: `SendEmoji` goes out as a message, which arrives as
// `RecievedEmoji`. It must run before the room's messages are sent.
class StickerMessagesFeature final : public Feature {
 public:
  explicit StickerMessagesFeature(Contexts& contexts);
};

}  // namespace dicehaven
