#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Logs in to PlayFab on request, which a normal start never makes, and copies the result onto the PlayFab entity.
class PlayfabAuthenticateFeature final : public Feature {
 public:
  explicit PlayfabAuthenticateFeature(Contexts& contexts);
};

// Wakes with the result of each successful login.
class PlayfabLoginSystem : public GameReactiveSystem {
 public:
  explicit PlayfabLoginSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::PlayfabLoginResult)) {}

 protected:
  virtual void OnLogin(const LoginResult& login) = 0;

 private:
  bool Filter(const GameEntity& entity) const final { return entity.hasPlayfabLoginResult(); }
  void Execute(GameEntity& entity) final { OnLogin(entity.playfabLoginResult().value); }
};

// Asks for a device login with every part of the payload.
void RequestPlayfabLogin(GameContext& game);

// Logs in to PlayFab at every start. It is in no feature while Nakama is the first choice.
class RequestPlayfabDeviceAuthenticateOnInitializeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override { RequestPlayfabLogin(game); }
};

}  // namespace dicehaven
