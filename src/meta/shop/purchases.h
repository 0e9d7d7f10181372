#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// `TotalShopPurchasesInIRT`, how much the player has paid in money in the shop. Nothing is sold for money, so nothing
// raises it: it stays 0 unless the backend's copy says otherwise, and is kept on the device as it comes.
class LoadTotalPurchaseSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override;
};

class SaveTotalPurchasesSystem final : public CoreReactiveSystem {
 public:
  explicit SaveTotalPurchasesSystem(Contexts& contexts);

 private:
  void ExecuteBatch(Batch<CoreEntity>) override;
};

// The weekend's offer starts as none.
class CreateMyRecommendedSpecialOfferInitializeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override { core.ReplaceMyRecommendedSpecialOffer(0); }
};

}  // namespace dicehaven
