#pragma once

#include <functional>

#include "backend/facade/user_data_system.h"

namespace dicehaven {

// The user-data key of the achievements won.
inline constexpr char kAchievementsKey[] = "collection_achs";

// What the collection, on a floor above, reads of the user data: its lists of owned items and pieces before all the
// rest, and the chosen items at their place among the others. A malformed choice returns false.
struct CollectionReading {
  std::function<void(const UserDataSystem::UserData& data)> owned;
  std::function<bool(CoreContext& core, const std::string& value)> choices;
};

// Puts the user data of a PlayFab login on the PlayFab entity.
class UserDataFeature final : public Feature {
 public:
  explicit UserDataFeature(Contexts& contexts);
};

// Applies the user data that reaches the backend entity: the collection and the choices, and the operator's grants,
// messages, bans and edits of the stored settings. A malformed value is logged and skipped.
class RecieveUserDataFromPlayfabSystem final : public UserDataSystem {
 public:
  RecieveUserDataFromPlayfabSystem(Contexts& contexts, CollectionReading collection)
      : UserDataSystem(contexts), collection_(std::move(collection)) {}

 private:
  void OnUserData(const UserData& data) override;

  CollectionReading collection_;
};

}  // namespace dicehaven
