#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Avatars, stickers, titles and checker sets have a rarer, golden look. To grant it, raise `Golden` on the item's
// entity: the mark is stored, and comes back from the device and from the account. It is never taken away.
class GoldenFeature final : public Feature {
 public:
  explicit GoldenFeature(Contexts& contexts);
};

}  // namespace dicehaven
