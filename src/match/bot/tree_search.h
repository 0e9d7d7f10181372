#pragma once

#include "brain/monte_carlo_ai.h"
#include "ecs/ecs.h"

// The tree search, put to work beside the heuristics so that a developer can hold their choices against its ratios.
namespace dicehaven {

// Rates the computer's first moves by tree search, into `AllWinPercentageMCTS`. It is in no feature: add it after
// BotFeature to watch the ratios in AllWinPercentageView (`BotServices.qml`).
class RequestMCTSaiMoveSystem final : public GameReactiveSystem {
 public:
  explicit RequestMCTSaiMoveSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& die) const override;
  void ExecuteBatch(Batch<GameEntity>) override;

  bot::MonteCarloAI search_{Random()};
};

}  // namespace dicehaven
