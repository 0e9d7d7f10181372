#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The coin balance, `Credit`. It charges a table's fee and pays its prize; everyone else changes it by adding
// IncreaseCredit, with a signed amount, to a new entity. Nothing stops the balance from going below 0.
class CreditFeature final : public Feature {
 public:
  explicit CreditFeature(Contexts& contexts);
};

}  // namespace dicehaven
