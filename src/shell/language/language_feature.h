#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Chooses the language at the start and stores every change.
class LanguageFeature final : public Feature {
 public:
  explicit LanguageFeature(Contexts& contexts);
};

}  // namespace dicehaven
