#pragma once

#include <span>

#include "ecs/ecs.h"
#include "values/collection_records.h"

namespace dicehaven {

// Avatars, checker sets, dice sets, titles and stickers work alike, but each kind has components and stored keys of
// its own. This is all that sets one kind apart for the systems.
//
//   KindOf(CollectionItemType::Title).request_unlock(core.CreateEntity(), 7);
struct ItemKind {
  CollectionItemType type;
  // The systems of every kind are the same classes, and each goes by the name of its own kind.
  struct Systems {
    const char* create;
    const char* ask_how_to_unlock;
    const char* approve_purchase;
    const char* unlock;
    const char* load_unlocked;
    const char* save_unlocked;
  } systems;
  const char* owned_key;
  // Null for dice sets, which do not come in pieces.
  const char* progress_key;

  ecs::Component<CoreEntity> item;
  void (*mark_as_item)(CoreEntity& entity, int id);
  void (*open_window)(CoreContext& core, int id);
  void (*close_window)(CoreContext& core);

  ecs::Component<CoreEntity> purchase_approval;
  int (*approved_id)(const CoreEntity& approval);

  ecs::Component<CoreEntity> unlock_request;
  void (*request_unlock)(CoreEntity& request, int id);
  int (*requested_id)(const CoreEntity& request);

  // The item the player shows. Stickers have none.
  struct Choice {
    struct Systems {
      const char* choose;
      const char* load;
      const char* save;
    } systems;
    const char* key;
    // With nothing stored, an id below this is drawn by lot.
    int starting_ids;
    ecs::Component<CoreEntity> component;
    int (*get)(CoreContext& core);
    void (*set)(CoreContext& core, int id);
  };
  std::optional<Choice> choice;
};

std::span<const ItemKind> ItemKinds();
const ItemKind& KindOf(CollectionItemType type);

ChosenItems CurrentChoices(CoreContext& core);

}  // namespace dicehaven
