/*
 * Turns login requests into PlayFab calls and spreads each successful result over the PlayFab
 * entity. A device login starts from a request entity, a Facebook login from the FacebookLoggedIn
 * flag, and both end in PublishLogin. That puts the result on a game entity, which wakes the small
 * PlayfabLoginSystem classes, and each copies one part of it. A refresh makes no call of its own:
 * it sets off one of the two logins again.
 */
#include "backend/playfab/playfab_login.h"

#include "app/game_controller.h"
#include "backend/facade/playfab_client_api.h"
#include "backend/playfab/playfab_clans_service.h"
#include "engine/device.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

// A failed login goes unreported: whoever asked for it sees that PlayfabAuthenticate does not come.
void PublishLogin(const LoginResult& login) {
  // Replacing keeps a single result: a second login that arrives before the first is read takes
  // its place. The clans service gets its own copy, since the entity does not last.
  Game().ReplacePlayfabLoginResult(login);
  PlayfabClansService::instance->Login = login;
}

class RefreshDataWithPlayfabRefreshSystem final : public GameReactiveSystem {
 public:
  explicit RefreshDataWithPlayfabRefreshSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::PlayfabRefresh)) {}

 private:
  bool Filter(const GameEntity& request) const override { return request.isPlayfabRefresh(); }
  void ExecuteBatch(Batch<GameEntity>) override {
    // However many refreshes are in the batch, one login answers them all. Without a Facebook
    // session it is the device login.
    if (!core.isFacebook() || !core.facebookEntity()->isFacebookLoggedIn()) return RequestPlayfabLogin(game);
    // Raised anew, the flag wakes the social login.
    core.facebookEntity()->isFacebookLoggedIn(false);
    core.facebookEntity()->isFacebookLoggedIn(true);
  }
};

class DeviceAuthenticatePlayfabSystem final : public GameReactiveSystem {
 public:
  explicit DeviceAuthenticatePlayfabSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::RequestPlayfabDeviceAuthenticate)) {}

 private:
  bool Filter(const GameEntity& request) const override {
    return request.isRequestPlayfabDeviceAuthenticate() && !GameController::instance->OfflineMode;
  }
  void Execute(GameEntity& request) override {
    const GameController& controller = *GameController::instance;
    const LoginWithAndroidDeviceIDRequest login{
        .AndroidDeviceId = controller.PcBuild ? "Pc Test Instance" + controller.PcBuildNewPlayer : Device::Id(),
        .AndroidDevice = Device::Model(),
        .InfoRequestParameters = {request.isGetPlayerProfile(), request.isGetPlayerStatistics(),
                                  request.isGetTitleData(), request.isGetUserData(), request.isGetUserInventory(),
                                  request.isGetUserVirtualCurrency()}};
    // The flags have been copied into the login by now and PublishLogin captures nothing, so the
    // request can go before the reply comes.
    PlayFabClientAPI::LoginWithAndroidDeviceID(login, PublishLogin);
    request.isDestroyed(true);
  }
};

class FacebookAuthenticatePlayfabSystem final : public CoreReactiveSystem {
 public:
  explicit FacebookAuthenticatePlayfabSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::FacebookLoggedIn)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.isFacebookLoggedIn(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Names no parts of the payload, unlike the device login, so the readers of the result must
    // cope with parts that are absent.
    PlayFabClientAPI::LoginWithFacebook({.AccessToken = Prefs::GetString("FB_AccessToken")}, PublishLogin);
  }
};

class CreateAuthenticateSystem final : public PlayfabLoginSystem {
  using PlayfabLoginSystem::PlayfabLoginSystem;

  void OnLogin(const LoginResult&) override { core.playfabEntity()->isPlayfabAuthenticate(true); }
};

class CreateIsNewPlayerSystem final : public PlayfabLoginSystem {
  using PlayfabLoginSystem::PlayfabLoginSystem;

  void OnLogin(const LoginResult& login) override { core.playfabEntity()->ReplacePlayfabNewPlayer(login.NewlyCreated); }
};

class CreatePlayfabIdSystem final : public PlayfabLoginSystem {
  using PlayfabLoginSystem::PlayfabLoginSystem;

  void OnLogin(const LoginResult& login) override { core.playfabEntity()->ReplacePlayfabId(login.PlayFabId); }
};

class CreateEntityTokeSystem final : public PlayfabLoginSystem {
  using PlayfabLoginSystem::PlayfabLoginSystem;

  void OnLogin(const LoginResult& login) override {
    core.playfabEntity()->ReplacePlayfabEntityToken(login.EntityToken.EntityToken);
  }
};

class CreateTitleDataSystem final : public PlayfabLoginSystem {
  using PlayfabLoginSystem::PlayfabLoginSystem;

  void OnLogin(const LoginResult& login) override {
    // The payload's title data is optional. Without it the earlier title data stays on the PlayFab
    // entity, and this system leaves the result entity alone.
    if (!login.InfoResultPayload.TitleData) return;
    core.playfabEntity()->ReplacePlayfabTitleData(*login.InfoResultPayload.TitleData);
    // Only marked: the other readers of the payload come later in the frame.
    game.playfabLoginResultEntity()->isDestroyed(true);
  }
};

}  // namespace

PlayfabAuthenticateFeature::PlayfabAuthenticateFeature(Contexts& contexts) : Feature("PlayfabAuthenticateFeature") {
  // The refresh stands before the two logins, so what it raises is there when they run. The title
  // data comes last of the copying systems because it marks the result as destroyed.
  Add<RefreshDataWithPlayfabRefreshSystem>(contexts);
  Add<DeviceAuthenticatePlayfabSystem>(contexts);
  Add<FacebookAuthenticatePlayfabSystem>(contexts);
  Add<CreateAuthenticateSystem>(contexts);
  Add<CreateIsNewPlayerSystem>(contexts);
  Add<CreatePlayfabIdSystem>(contexts);
  Add<CreateEntityTokeSystem>(contexts);
  Add<CreateTitleDataSystem>(contexts);
}

void RequestPlayfabLogin(GameContext& game) {
  GameEntity& request = game.CreateEntity();
  // The flag that wakes the login can be raised first: the others are read when the system runs,
  // and by then they are all set.
  request.isRequestPlayfabDeviceAuthenticate(true);
  request.isGetPlayerProfile(true);
  request.isGetPlayerStatistics(true);
  request.isGetTitleData(true);
  request.isGetUserData(true);
  request.isGetUserInventory(true);
  request.isGetUserVirtualCurrency(true);
}

}  // namespace dicehaven
