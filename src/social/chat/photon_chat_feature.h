#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Friend chat and presence: the chat client's notices, the player's status and friends on the chat server, and the
// conversations.
class PhotonChatFeature final : public Feature {
 public:
  explicit PhotonChatFeature(Contexts& contexts);
};

}  // namespace dicehaven
