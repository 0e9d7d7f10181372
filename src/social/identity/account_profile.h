#pragma once

#include "ecs/ecs.h"
#include "wire/playfab_records.h"

namespace dicehaven {

// The name and the avatar that the backend holds for the player. They are read before either is uploaded, or a device
// that has lost its settings would write its defaults over them.
struct AccountProfile {
  // Reads them into `MyName` and `MyAvatar`, and keeps trying until the first read of the run has succeeded.
  static void Load();
  // Read, and no guest name is still on its way to the account.
  static bool IsSettled();

  static void Fetch(OnResult<PlayerProfileModel> done, OnError failed = {});

  // Makes `name` the player's at once, and covers the screen until the backend has taken it. If it does not, the old
  // name comes back.
  static void Rename(const std::string& name);
};

// Uploads a typed name, a guest's number and the e-mail.
class AccountProfileFeature final : public Feature {
 public:
  explicit AccountProfileFeature(Contexts& contexts);
};

}  // namespace dicehaven
