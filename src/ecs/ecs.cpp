/*
 * Gives the run its one pair of contexts and finds entities by a store id. Each lookup starts from
 * the group of one component, so an entity without that component is not considered. The reactive
 * systems that ecs.h declares as extern templates are instantiated here.
 */
#include "ecs/ecs.h"

#include "base/per_run.h"

template class dicehaven::ecs::ReactiveSystem<dicehaven::CoreEntity, dicehaven::ContextSystem>;
template class dicehaven::ecs::ReactiveSystem<dicehaven::GameEntity, dicehaven::ContextSystem>;

namespace dicehaven {
namespace {

// There are a handful of stores at most, so searching their group is all the index they need.
template <class E>
std::vector<E*> WithStoreId(ecs::Group<E> stores, const std::string& store_id) {
  return stores.Where([&](const E& store) { return store.playfabStoreId().value == store_id; });
}

}  // namespace

Contexts& Contexts::sharedInstance() { return PerRun<Contexts>(); }

// Destroys the entities but keeps the groups and their observers, so collectors go on working. The
// destroyed entities wait for each context's Sweep.
void Contexts::Reset() {
  core.Reset();
  game.Reset();
}

CoreEntityRef GetEntityWithPlayfabCatalogVersion(CoreContext& core, const std::string& store_id) {
  return core.GetGroup(CoreMatcher::PlayfabCatalogVersion).Find([&](const CoreEntity& catalog) {
    return catalog.playfabCatalogVersion().storeId == store_id;
  });
}

std::vector<CoreEntity*> GetEntitiesWithPlayfabStoreId(CoreContext& core, const std::string& store_id) {
  return WithStoreId(core.GetGroup(CoreMatcher::PlayfabStoreId), store_id);
}

std::vector<GameEntity*> GetEntitiesWithPlayfabStoreId(GameContext& game, const std::string& store_id) {
  return WithStoreId(game.GetGroup(GameMatcher::PlayfabStoreId), store_id);
}

}  // namespace dicehaven
