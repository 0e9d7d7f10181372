#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The public chat room. Of its systems only the receiver of the gift messages of a match is built so far.
class ChatRoomFeature final : public Feature {
 public:
  explicit ChatRoomFeature(Contexts& contexts);
};

}  // namespace dicehaven
