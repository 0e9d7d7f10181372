#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Chooses the language at the start and stores every change. The flags of the players' countries come first, made by
// `flags`.
class LanguageFeature final : public Feature {
 public:
  LanguageFeature(Contexts& contexts, const SystemMaker& flags);
};

}  // namespace dicehaven
