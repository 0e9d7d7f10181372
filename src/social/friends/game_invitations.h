#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// A match with a friend: the invitation, the answer, and the way both come into one room. The inviter makes a room
// under a name of its own, which random joins never find, and tells the friend that name; the friend joins it by name.
// Each side gives up 30 s after its last step: the inviter after inviting, the invitee after accepting.
class GameInvitationMiniFeature final : public Feature {
 public:
  explicit GameInvitationMiniFeature(Contexts& contexts);
};

}  // namespace dicehaven
