#pragma once

#include "ecs/ecs.h"
#include "values/collection_types.h"

namespace dicehaven {

// What every kind of item does: its entities are made from its views, what is owned and chosen is kept on the device,
// a tap chooses an item or asks how to get it, and other features unlock items by request.
class ItemFeature : public Feature {
 protected:
  ItemFeature(Contexts& contexts, const char* name, CollectionItemType type);
};

// Also publishes the chosen avatar in the player's backend profile.
class AvatarFeature final : public ItemFeature {
 public:
  explicit AvatarFeature(Contexts& contexts);
};

class DiceSetFeature final : public ItemFeature {
 public:
  explicit DiceSetFeature(Contexts& contexts) : ItemFeature(contexts, "DiceSetFeature", CollectionItemType::DiceSet) {}
};

// Also marks the chosen title's entity `Chosen`.
class TitleFeature final : public ItemFeature {
 public:
  explicit TitleFeature(Contexts& contexts);
};

class CheckerSetFeature final : public ItemFeature {
 public:
  explicit CheckerSetFeature(Contexts& contexts)
      : ItemFeature(contexts, "CheckerSetFeature", CollectionItemType::CheckerSet) {}
};

// Also keeps the favourites.
class StickerFeature final : public ItemFeature {
 public:
  explicit StickerFeature(Contexts& contexts);
};

// The pieces collected towards items are kept on the device, and an item with all its pieces is unlocked. The shop runs
// the unlock before its purchases and the keeping after them.
std::unique_ptr<ecs::System> MakeUnlockWithItemProgressSystem(Contexts& contexts);
class ItemProgressFeature final : public Feature {
 public:
  explicit ItemProgressFeature(Contexts& contexts);
};

// Tells the backend, and through it other players, which items are chosen. A failure is left to the next upload.
void UploadChosenItems(CoreContext& core);

}  // namespace dicehaven
