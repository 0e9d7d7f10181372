/*
 * Assembles the PlayFab systems into one feature and adds the cloud script calls. A script is
 * asked for with a request entity; its answer comes back as a new result entity, while an error
 * goes to the callback the request carries, if it has one. The systems run in the order they are
 * added, so the constructor's order is part of the behaviour.
 */
#include "backend/playfab/playfab_feature.h"

#include "backend/facade/playfab_client_api.h"
#include "backend/playfab/operator_notices.h"
#include "backend/playfab/playfab_economy.h"
#include "backend/playfab/playfab_login.h"
#include "backend/playfab/user_data_reader.h"
#include "wire/qn_json_converter.h"

namespace dicehaven {
namespace {

class CreatePlayfabEntitySystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override { core.isPlayfab(true); }
};

class RegisterSerializePluginSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override { core.ReplacePlayfabSerializerPlugin(std::make_shared<JsonSerializer>()); }
};

class ExecuteCloudScriptSystem final : public GameReactiveSystem {
 public:
  explicit ExecuteCloudScriptSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::PlayfabExecuteCloudScriptRequest)) {}

 private:
  bool Filter(const GameEntity& request) const override { return request.hasPlayfabExecuteCloudScriptRequest(); }
  void Execute(GameEntity& request) override {
    // The reply can come after the request is gone, so the result callback holds on to the system
    // alone and makes a fresh entity for the answer.
    PlayFabClientAPI::ExecuteCloudScript(
        request.playfabExecuteCloudScriptRequest().value,
        [this](const auto& result) { game.CreateEntity().AddPlayfabExecuteCloudScriptResult(result); },
        request.hasPlayfabErrorCallback() ? OnError(request.playfabErrorCallback().value) : OnError());
    request.isDestroyed(true);
  }
};

class CloudScriptFeature final : public Feature {
 public:
  explicit CloudScriptFeature(Contexts& contexts) : Feature("CloudScriptFeature") {
    Add<ExecuteCloudScriptSystem>(contexts);
  }
};

}  // namespace

PlayfabFeature::PlayfabFeature(Contexts& contexts, const Parts& parts) : Feature("PlayfabFeature") {
  // First, because the login and the user data write through core.playfabEntity(), which has to
  // exist by then.
  Add<CreatePlayfabEntitySystem>(contexts);
  Add<RegisterSerializePluginSystem>(contexts);
  Add<PlayfabAuthenticateFeature>(contexts);
  Add(parts.statistics(contexts));
  Add<UserDataFeature>(contexts);
  Add<PlayfabEconomyFeature>(contexts);
  Add<CloudScriptFeature>(contexts);
  Add(parts.statistics_upload(contexts));
  Add(parts.user_data_upload(contexts));
  Add<GiveLootWithGrantedRecievedSystem>(contexts);
  Add(parts.account_profile(contexts));
}

}  // namespace dicehaven
