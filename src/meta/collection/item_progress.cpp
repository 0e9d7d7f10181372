/*
 * Carries the pieces of collection items between their entities and the prefs, and turns a full
 * bar into an unlock. New progress sets off a save, which first lowers it to the item's cap, and a
 * locked item that stands exactly at its cap gets an unlock request of its kind. In the other
 * direction, an unlock fills the bar. Stored amounts are read at one fixed frame; saves are built
 * from the entities alone.
 */
#include "engine/prefs.h"
#include "meta/collection/collection_features.h"
#include "meta/collection/collection_service.h"
#include "meta/collection/item_kinds.h"

namespace dicehaven {
namespace {

// PiecesOf and CapOf read their components unchecked, so this comes first where either may be
// absent.
bool HasPieces(const CoreEntity& item) { return item.hasCollectionItemProgress() && item.hasItemProgressCap(); }
int PiecesOf(const CoreEntity& item) { return item.collectionItemProgress().amount; }
int CapOf(const CoreEntity& item) { return item.itemProgressCap().amount; }

class CreateUnlockCollectionItemsWithCollectionItemProgressSystem final : public CoreReactiveSystem {
 public:
  explicit CreateUnlockCollectionItemsWithCollectionItemProgressSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CollectionItemProgress)) {}

 private:
  bool Filter(const CoreEntity& entity) const override {
    // Equality is enough because the save lowers a surplus. With a cap of 10, an amount of 12 does
    // not pass; the save replaces it with 10, which brings the item here again. Owned items are
    // left out, since their bars are filled without a win.
    return HasPieces(entity) && PiecesOf(entity) == CapOf(entity) && !entity.isUnlocked();
  }
  void Execute(CoreEntity& entity) override {
    const CollectionItem& item = *DorrikCollectionService::instance->ViewOf(entity);
    const ItemKind& kind = KindOf(item.Kind);
    // The full bar that a Plus item had during a membership must not win it back afterwards.
    if (!kind.progress_key || item.UnlockMthd == UnlockMethod::Plus) return;
    CoreEntity& request = core.CreateEntity();
    kind.request_unlock(request, item.Id);
    request.isBpCollectionQuestItemUnlocked(true);
  }
};

class SaveCollectionItemProgressSystem final : public CoreReactiveSystem {
 public:
  explicit SaveCollectionItemProgressSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CollectionItemProgress)) {}

 private:
  // However many items changed, each kind that has a progress key is written once per batch, and
  // written whole.
  void ExecuteBatch(Batch<CoreEntity>) override {
    for (const ItemKind& kind : ItemKinds()) {
      if (kind.progress_key) Prefs::SetString(kind.progress_key, CappedProgress(kind).ToString());
    }
    // Comes after the loop, so that the amounts are already capped and stored when the sending is
    // asked for.
    core.CreateEntity().isSendCollectionDataToPlayfab(true);
  }

  // An item that is lowered to its cap here is unlocked in the next frame.
  static ProgressRecord CappedProgress(const ItemKind& kind) {
    ProgressRecord progress;
    for (const CollectionItemView* item : DorrikCollectionService::instance->ItemsOf(kind.type)) {
      CoreEntity& entity = *item->LinkedEntity;
      if (!HasPieces(entity)) continue;
      // Must come before the amount is recorded, so that 12 pieces of 10 are stored as 10.
      if (PiecesOf(entity) > CapOf(entity)) entity.ReplaceCollectionItemProgress(CapOf(entity));
      progress.amounts[item->Id] = PiecesOf(entity);
    }
    return progress;
  }
};

// Progress should not be added to items before this has run: a save would then write a record that
// lacks the stored amounts of the items still without the component.
class LoadCollectionItemProgressSystem final : public CoreReactiveSystem {
 public:
  explicit LoadCollectionItemProgressSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::FrameCount)) {}

 private:
  // By then it is known what the player owns.
  static constexpr int kFrame = 3;

  bool Filter(const CoreEntity& frame) const override {
    return frame.hasFrameCount() && frame.frameCount().Amount == kFrame;
  }
  void Execute(CoreEntity&) override {
    for (const ItemKind& kind : ItemKinds()) {
      if (!kind.progress_key) continue;
      const auto stored = ProgressRecord::Parse(Prefs::GetString(kind.progress_key));
      for (const CollectionItemView* item : DorrikCollectionService::instance->ItemsOf(kind.type)) {
        CoreEntity& entity = *item->LinkedEntity;
        // An owned item gets a full bar whatever was stored: 4 of 10 becomes 10. A locked item
        // stored at its cap comes up for unlocking again.
        entity.ReplaceCollectionItemProgress(entity.isUnlocked() ? CapOf(entity) : stored.AmountOf(item->Id));
      }
    }
  }
};

// However an item was won, its bar is full.
class UpdateCollectionItemProgressWithUnlockForOldItemsSystem final : public CoreReactiveSystem {
 public:
  explicit UpdateCollectionItemProgressWithUnlockForOldItemsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::Unlocked)) {}

 private:
  // Items unlocked before their progress is loaded do not pass, as they have no pieces yet; the
  // load fills their bars itself.
  bool Filter(const CoreEntity& item) const override {
    return item.isUnlocked() && HasPieces(item) && PiecesOf(item) != CapOf(item);
  }
  void Execute(CoreEntity& item) override { item.ReplaceCollectionItemProgress(CapOf(item)); }
};

}  // namespace

// ItemProgressFeature does not include this system, so the caller has to add it and thereby
// chooses its place among the others.
std::unique_ptr<ecs::System> MakeUnlockWithItemProgressSystem(Contexts& contexts) {
  return std::make_unique<CreateUnlockCollectionItemsWithCollectionItemProgressSystem>(contexts);
}

ItemProgressFeature::ItemProgressFeature(Contexts& contexts) : Feature("ItemProgressFeature") {
  Add<SaveCollectionItemProgressSystem>(contexts);
  Add<LoadCollectionItemProgressSystem>(contexts);
  Add<UpdateCollectionItemProgressWithUnlockForOldItemsSystem>(contexts);
}

}  // namespace dicehaven
