#pragma once

#include "ecs/ecs.h"

// The player's end of what an operator decides: grants, messages, bans and update prompts. OperatorNotices.qml holds
// the panels.
namespace dicehaven {

// Pays a grant out and takes it off the backend.
class GiveLootWithGrantedRecievedSystem final : public CoreReactiveSystem {
 public:
  explicit GiveLootWithGrantedRecievedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::GrantedRecieved)) {}

 private:
  void Execute(CoreEntity& grant) override;
};

}  // namespace dicehaven
