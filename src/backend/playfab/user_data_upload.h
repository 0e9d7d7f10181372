#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Uploads the collection whenever SendCollectionDataToPlayfab asks, and the choices and the flag after each login. The
// other records go once a minute, from the view PlayfabService. All of it waits until the user data has been read.
class UserDataUploadFeature final : public Feature {
 public:
  explicit UserDataUploadFeature(Contexts& contexts);
};

// The user-data keys of the owned items of a kind, and of the achievements won.
const char* OwnedItemsKey(CollectionItemType type);
inline constexpr char kAchievementsKey[] = "collection_achs";

}  // namespace dicehaven
