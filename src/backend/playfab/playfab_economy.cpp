/*
 * Carries PlayFab's stores and virtual currencies between its client API and the entities. A login
 * creates result entities in the game context, further systems copy them onto the PlayFab entity
 * of the core context, and a new set of balances there raises SyncGold. Requests to add or
 * subtract gold go straight to the API, and the balance in the answer is written back without
 * raising SyncGold. Requests are marked as destroyed as soon as they are sent, not when the answer
 * comes.
 */
#include "backend/playfab/playfab_economy.h"

#include "backend/facade/playfab_client_api.h"
#include "backend/playfab/playfab_login.h"

namespace dicehaven {
namespace {

constexpr char kGold[] = "GD";

// In place, so that it wakes nobody.
void NoteGoldBalance(const ModifyUserVirtualCurrencyResult& result) {
  // Changes the map through the reference. Replacing the component instead would trigger
  // SyncGoldOnAuthenticateSystem after every change of gold. The component must already exist, so
  // a login's balances have to be stored before an answer arrives.
  Core().playfabEntity()->playfabVirtualCurrency().value[kGold] = result.Balance;
}

class RequestStoreItemSystem final : public GameReactiveSystem {
 public:
  explicit RequestStoreItemSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::PlayfabGetStoreItemsRequest)) {}

 private:
  bool Filter(const GameEntity& request) const override { return request.hasPlayfabGetStoreItemsRequest(); }
  void Execute(GameEntity& request) override {
    // The answer may come after the request's entity is gone, so the callback uses only the
    // context and creates a new entity for the result.
    PlayFabClientAPI::GetStoreItems(request.playfabGetStoreItemsRequest().value, [this](const auto& result) {
      game.CreateEntity().AddPlayfabGetStoreItemsResult(result);
    });
    request.isDestroyed(true);
  }
};

class CheckVirtualCurrencyOnLoginSystem final : public PlayfabLoginSystem {
  using PlayfabLoginSystem::PlayfabLoginSystem;

  void OnLogin(const LoginResult& login) override {
    // A login without balances still yields a result, with an empty map, so the component is set
    // and SyncGold follows in that case too.
    game.CreateEntity().AddPlayfabGetVirtualCurrnecyResult(
        login.InfoResultPayload.UserVirtualCurrency.value_or(std::map<std::string, int>()));
  }
};

class CheckVirtualCurrencyRechargeTimeOnLoginResultSystem final : public PlayfabLoginSystem {
  using PlayfabLoginSystem::PlayfabLoginSystem;

  void OnLogin(const LoginResult& login) override {
    const auto& times = login.InfoResultPayload.UserVirtualCurrencyRechargeTimes;
    // Unlike the balances, missing recharge times create no result, and the times stored earlier
    // stay as they are.
    if (times) game.CreateEntity().AddPlayfabGetVirtualCurrnecyRechargeTimeResult(*times);
  }
};

class CreateVirtualCurrencyOnInventoryResultSystem final : public GameReactiveSystem {
 public:
  explicit CreateVirtualCurrencyOnInventoryResultSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::PlayfabGetVirtualCurrnecyResult)) {}

 private:
  bool Filter(const GameEntity& result) const override { return result.hasPlayfabGetVirtualCurrnecyResult(); }
  void Execute(GameEntity& result) override {
    // Replace serves the first login and later ones alike. The whole map is exchanged, so a
    // currency absent from the new result disappears.
    core.playfabEntity()->ReplacePlayfabVirtualCurrency(result.playfabGetVirtualCurrnecyResult().value);
    result.isDestroyed(true);
  }
};

class CreateVirtualCurrencyRechargeTimeOnInventoryResultSystem final : public GameReactiveSystem {
 public:
  explicit CreateVirtualCurrencyRechargeTimeOnInventoryResultSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::PlayfabGetVirtualCurrnecyRechargeTimeResult)) {}

 private:
  bool Filter(const GameEntity& result) const override {
    return result.hasPlayfabGetVirtualCurrnecyRechargeTimeResult();
  }
  void Execute(GameEntity& result) override {
    // The times go into a component of their own, so that updating them does not raise SyncGold.
    core.playfabEntity()->ReplacePlayfabVirtualCurrencyRechargeTime(
        result.playfabGetVirtualCurrnecyRechargeTimeResult().value);
    result.isDestroyed(true);
  }
};

class CreateStoreItemOnStoreItemResultSystem final : public GameReactiveSystem {
 public:
  explicit CreateStoreItemOnStoreItemResultSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::PlayfabGetStoreItemsResult)) {}

 private:
  bool Filter(const GameEntity& result) const override { return result.hasPlayfabGetStoreItemsResult(); }
  void Execute(GameEntity& result) override {
    // Each answer gets a new entity that holds the store's id together with its items, so a reader
    // can tell which store the items belong to.
    CoreEntity& store = core.CreateEntity();
    store.AddPlayfabStoreId(result.playfabGetStoreItemsResult().value.StoreId);
    store.AddPlayfabStoreItems(result.playfabGetStoreItemsResult().value.Store);
  }
};

class SyncGoldOnAuthenticateSystem final : public CoreReactiveSystem {
 public:
  explicit SyncGoldOnAuthenticateSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayfabVirtualCurrency)) {}

 private:
  bool Filter(const CoreEntity& playfab) const override { return playfab.hasPlayfabVirtualCurrency(); }
  // Works on the batch as a whole, so one SyncGold is raised however many entities were collected.
  void ExecuteBatch(Batch<CoreEntity>) override { game.CreateEntity().isSyncGold(true); }
};

class AddGDVirtualCurrencyOnAddGoldSystem final : public GameReactiveSystem {
 public:
  explicit AddGDVirtualCurrencyOnAddGoldSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::AddGold)) {}

 private:
  bool Filter(const GameEntity& request) const override { return request.hasAddGold(); }
  void Execute(GameEntity& request) override {
    // The balance is taken from the answer and not added up here. With 500 noted, an AddGold of
    // 200 usually leads to 700, but if 50 were spent elsewhere meanwhile, the answer says 650 and
    // that is what is kept.
    PlayFabClientAPI::AddUserVirtualCurrency({kGold, request.addGold().value}, NoteGoldBalance);
    request.isDestroyed(true);
  }
};

class SubtractGdVirtualCurrencyonSubtractSystem final : public GameReactiveSystem {
 public:
  explicit SubtractGdVirtualCurrencyonSubtractSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::SubtractGold)) {}

 private:
  bool Filter(const GameEntity& request) const override { return request.hasSubtractGold(); }
  void Execute(GameEntity& request) override {
    // The amount is passed on with its sign unchanged, since the call itself does the subtracting:
    // a SubtractGold of 200 takes 700 down to 500.
    PlayFabClientAPI::SubtractUserVirtualCurrency({kGold, request.subtractGold().value}, NoteGoldBalance);
    request.isDestroyed(true);
  }
};

}  // namespace

// The order follows the data. Systems that create results at login stand before those that store
// them, and SyncGoldOnAuthenticateSystem stands after the one that stores the balances. When
// systems run in the order they were added, a login can thus pass through all the steps in one
// round.
PlayfabEconomyFeature::PlayfabEconomyFeature(Contexts& contexts) : Feature("PlayfaEconomyFeature") {
  Add<RequestStoreItemSystem>(contexts);
  Add<CheckVirtualCurrencyOnLoginSystem>(contexts);
  Add<CheckVirtualCurrencyRechargeTimeOnLoginResultSystem>(contexts);
  Add<CreateVirtualCurrencyOnInventoryResultSystem>(contexts);
  Add<CreateVirtualCurrencyRechargeTimeOnInventoryResultSystem>(contexts);
  Add<CreateStoreItemOnStoreItemResultSystem>(contexts);
  Add<SyncGoldOnAuthenticateSystem>(contexts);
  Add<AddGDVirtualCurrencyOnAddGoldSystem>(contexts);
  Add<SubtractGdVirtualCurrencyonSubtractSystem>(contexts);
}

}  // namespace dicehaven
