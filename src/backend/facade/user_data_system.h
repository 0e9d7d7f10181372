#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// A system that reads the player's user data each time it arrives.
class UserDataSystem : public CoreReactiveSystem {
 public:
  using UserData = std::map<std::string, UserDataRecord>;

  explicit UserDataSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayfabUserData)) {}

 protected:
  virtual void OnUserData(const UserData& data) = 0;

  // The empty text when the key is absent.
  static std::string ValueOf(const UserData& data, const std::string& key) {
    return data.contains(key) ? data.at(key).Value : std::string();
  }

 private:
  bool Filter(const CoreEntity& entity) const final { return entity.isBackend() && entity.hasPlayfabUserData(); }
  void Execute(CoreEntity& backend) final { OnUserData(backend.playfabUserData().value); }
};

}  // namespace dicehaven
