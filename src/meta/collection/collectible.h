#pragma once

#include "engine/handle.h"
#include "values/item_catalogue.h"

// What the registry, the vouchers and the rewards ask of an item's view without caring for its kind.
namespace dicehaven {

class CoreEntity;

class IDorrikCollectionQualityListener {
 public:
  virtual ProductQuality GetCurrentQuality() const = 0;
  // Remembers the current quality.
  virtual void SetOldQuality() = 0;
  virtual ProductQuality GetOldQuality() const = 0;

 protected:
  ~IDorrikCollectionQualityListener() = default;
};

class IDorrikCollectibleListener : public IDorrikCollectionQualityListener {
 public:
  virtual CollectionItemType GetType() const = 0;
  virtual int GetId() const = 0;
  virtual UnlockMethod GetUnlockMethod() const = 0;
  // From 0 to 1, or -1 for an item that does not come in pieces.
  virtual float ProgressPercentage() const = 0;
  // Null until the game has started.
  virtual CoreEntity* GetLinkedEntity() const = 0;
  virtual Node GetSceneObject() const = 0;
  // Makes an `ItemFace` show the item.
  virtual void ShowOn(const Node& face) const = 0;

 protected:
  ~IDorrikCollectibleListener() = default;
};

}  // namespace dicehaven
