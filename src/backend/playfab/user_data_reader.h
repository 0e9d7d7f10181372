#pragma once

#include "backend/facade/user_data_system.h"

namespace dicehaven {

// Puts the user data of a PlayFab login on the PlayFab entity.
class UserDataFeature final : public Feature {
 public:
  explicit UserDataFeature(Contexts& contexts);
};

// Applies the user data that reaches the backend entity: the collection and the choices, and the operator's grants,
// messages, bans and edits of the stored settings. A malformed value is logged and skipped.
class RecieveUserDataFromPlayfabSystem final : public UserDataSystem {
  using UserDataSystem::UserDataSystem;

  void OnUserData(const UserData& data) override;
};

}  // namespace dicehaven
