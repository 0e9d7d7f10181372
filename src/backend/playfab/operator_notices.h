#pragma once

#include "ecs/ecs.h"

// The player's end of what an operator decides: grants, messages, bans and update prompts. OperatorNotices.qml holds
// the panels.
namespace dicehaven {

// Pays a grant out and takes it off the backend. Coins come through the economy; a product, a second later, from the
// shop, which answers with `ShopProductDelivered` and takes the grant off; a gift gives nothing.
class GiveLootWithGrantedRecievedSystem final : public CoreReactiveSystem {
 public:
  explicit GiveLootWithGrantedRecievedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::GrantedRecieved)) {}

 private:
  void Execute(CoreEntity& grant) override;
};

// Takes the operator's grant off the player's record, once the user data has been read.
void RemoveGrant();

}  // namespace dicehaven
