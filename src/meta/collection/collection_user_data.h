#pragma once

#include "backend/playfab/user_data_reader.h"
#include "ecs/ecs.h"

// The collection's part of the player's user data, both ways.
namespace dicehaven {

// Uploads the collection whenever SendCollectionDataToPlayfab asks, and the choices and the flag after each login. The
// other records go once a minute, from the view PlayfabService. All of it waits until the user data has been read.
class UserDataUploadFeature final : public Feature {
 public:
  explicit UserDataUploadFeature(Contexts& contexts);
};

// The user-data key of the owned items of a kind.
const char* OwnedItemsKey(CollectionItemType type);

// What the reader of the user data hands to the collection: the owned items and their pieces, and the chosen ones, a
// choice counting only if its item is owned.
CollectionReading CollectionUserDataReading();

}  // namespace dicehaven
