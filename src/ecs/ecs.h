#pragma once

// The entity model: all that a feature needs to include. docs/entity-model.md is its manual.

#include <functional>
#include <memory>

#include "ecs/framework/events.h"
#include "ecs/generated/model.h"

namespace dicehaven {

using ecs::Added;
using ecs::AddedOrRemoved;
using ecs::Batch;
using ecs::Feature;
using ecs::Removed;

using CoreGroup = ecs::Group<CoreEntity>;
using GameGroup = ecs::Group<GameEntity>;

class Contexts {
 public:
  // The run's own, made on first use.
  static Contexts& sharedInstance();

  void Reset();

  template <class E>
  ecs::ContextOf<E>& Of() {
    if constexpr (std::is_same_v<E, CoreEntity>) {
      return core;
    } else {
      return game;
    }
  }

  // Everything around the matches.
  CoreContext core;
  // The one match being played.
  GameContext game;
};

// For views and services; systems have `core` and `game`.
inline CoreContext& Core() { return Contexts::sharedInstance().core; }
inline GameContext& Game() { return Contexts::sharedInstance().game; }

CoreEntityRef GetEntityWithPlayfabCatalogVersion(CoreContext& core, const std::string& store_id);
std::vector<CoreEntity*> GetEntitiesWithPlayfabStoreId(CoreContext& core, const std::string& store_id);
std::vector<GameEntity*> GetEntitiesWithPlayfabStoreId(GameContext& game, const std::string& store_id);

// Overrides any of Initialize, Cleanup and TearDown.
class ContextSystem : public ecs::System {
 public:
  explicit ContextSystem(Contexts& contexts) : core(contexts.core), game(contexts.game) {}

 protected:
  CoreContext& core;
  GameContext& game;
};

using InitializeSystem = ContextSystem;
using CleanupSystem = ContextSystem;

// Runs in every frame.
class ExecuteSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void RunFrame() final { Execute(); }

 protected:
  virtual void Execute() = 0;
};

// Makes a system or feature of a floor above, to be added at its place in a feature below, which cannot name it.
using SystemMaker = std::function<std::unique_ptr<ecs::System>(Contexts& contexts)>;
template <class Made>
SystemMaker MakerOf() {
  return [](Contexts& contexts) -> std::unique_ptr<ecs::System> { return std::make_unique<Made>(contexts); };
}

using CoreReactiveSystem = ecs::ReactiveSystem<CoreEntity, ContextSystem>;
using GameReactiveSystem = ecs::ReactiveSystem<GameEntity, ContextSystem>;

// The last four children of the root feature.
struct GameEventSystems final : ecs::EventSystems {
  explicit GameEventSystems(Contexts& contexts);
};
struct CoreEventSystems final : ecs::EventSystems {
  explicit CoreEventSystems(Contexts& contexts);
};
struct GameCleanupSystems final : ecs::CleanupSystems {
  explicit GameCleanupSystems(Contexts& contexts);
};
struct CoreCleanupSystems final : ecs::CleanupSystems {
  explicit CoreCleanupSystems(Contexts& contexts);
};

}  // namespace dicehaven

// Compiled once, in ecs.cpp.
extern template class dicehaven::ecs::ReactiveSystem<dicehaven::CoreEntity, dicehaven::ContextSystem>;
extern template class dicehaven::ecs::ReactiveSystem<dicehaven::GameEntity, dicehaven::ContextSystem>;
