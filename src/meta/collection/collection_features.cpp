/*
 * Gives each collectible item an entity and carries it from locked to owned to chosen. The systems
 * are written once and take an ItemKind, which supplies the components, keys and functions of one
 * kind, so ItemFeature builds the same chain for each. A tap either makes an owned item the choice
 * or asks how to unlock another. An approved purchase becomes an unlock request, the request sets
 * the Unlocked flag, and the flag gets the id into the stored list. Avatars, titles and stickers
 * add a few systems of their own.
 */
#include "meta/collection/collection_features.h"

#include "app/prefs_keys.h"
#include "backend/facade/account_reads.h"
#include "backend/facade/playfab_client_api.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/prefs.h"
#include "meta/collection/collection_service.h"
#include "meta/collection/collection_texts.h"
#include "meta/collection/item_kinds.h"
#include "meta/collection/unlock_notices.h"
#include "meta/shop/markets_service.h"

namespace dicehaven {
namespace {

const DorrikCollectionService& Registry() { return *DorrikCollectionService::instance; }

IdList StoredIds(const char* key) { return Prefs::HasKey(key) ? IdList(Prefs::GetString(key)) : IdList(); }

// A system that looks at the items of one kind only.
class ItemSystem : public CoreReactiveSystem {
 protected:
  ItemSystem(Contexts& contexts, const ItemKind& kind, ecs::Component<CoreEntity> added)
      : CoreReactiveSystem(contexts, Added(added)), kind_(kind) {}

  virtual void ExecuteOn(CoreEntity& entity, const CollectionItem& item) = 0;

  const ItemKind& kind_;

 private:
  // Selected and Unlocked are shared by all kinds, so a system wakes for entities of other kinds
  // as well. Those, and entities without a view, stop here, and ExecuteOn can rely on an item of
  // its own kind.
  void Execute(CoreEntity& entity) final {
    const CollectionItemView* item = Registry().ViewOf(entity);
    if (item && item->Kind == kind_.type) ExecuteOn(entity, *item);
  }
};

class CreateItemsSystem final : public InitializeSystem {
 public:
  CreateItemsSystem(Contexts& contexts, const ItemKind& kind) : InitializeSystem(contexts), kind_(kind) {
    GoBy(kind.systems.create);
  }

 private:
  void Initialize() override {
    for (CollectionItemView* item : Registry().ItemsOf(kind_.type)) {
      CoreEntity& entity = core.CreateEntity();
      kind_.mark_as_item(entity, item->Id);
      entity.AddUnlockingMethod(item->UnlockMthd, item->PriceOrAchievementId);
      entity.AddItemProgressCap(MarketsService::instance->ProgressCap(item->Kind, item->Quality));
      entity.isDefault(item->Default);
      entity.isNoReward(item->UnlockMthd == UnlockMethod::Plus);
      // The view is linked last, when the entity already has its price, cap and flags. Other
      // systems use LinkedEntity without a null check, so this has to run before them.
      item->Link(entity);
    }
  }

  const ItemKind& kind_;
};

// A tap on an owned item chooses it.
class ChooseItemSystem final : public ItemSystem {
 public:
  ChooseItemSystem(Contexts& contexts, const ItemKind& kind) : ItemSystem(contexts, kind, CoreMatcher::Selected) {
    GoBy(kind.choice->systems.choose);
  }

 private:
  // Together with the filter of AskHowToUnlockSystem this splits the taps: a selected item passes
  // exactly one of the two. A kind without a choice gets no ChooseItemSystem, so neither acts on
  // its owned items.
  bool Filter(const CoreEntity& entity) const override { return entity.isSelected() && entity.isUnlocked(); }
  void ExecuteOn(CoreEntity&, const CollectionItem& item) override {
    kind_.choice->set(core, item.Id);
    UploadChosenItems(core);
  }
};

// A tap on any other asks how to get it.
class AskHowToUnlockSystem final : public ItemSystem {
 public:
  AskHowToUnlockSystem(Contexts& contexts, const ItemKind& kind) : ItemSystem(contexts, kind, CoreMatcher::Selected) {
    GoBy(kind.systems.ask_how_to_unlock);
  }

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.isSelected() && !entity.isUnlocked(); }
  void ExecuteOn(CoreEntity&, const CollectionItem& item) override {
    if (item.Kind == CollectionItemType::DiceSet && item.UnlockMthd != UnlockMethod::Occasional) {
      ShowCollectionNotice(collection_texts::kFestivalDice);
    } else {
      kind_.open_window(core, item.Id);
    }
  }
};

// Checks the price but takes no coins: that is left to whoever approves.
class ApprovePurchaseSystem final : public CoreReactiveSystem {
 public:
  ApprovePurchaseSystem(Contexts& contexts, const ItemKind& kind)
      : CoreReactiveSystem(contexts, Added(kind.purchase_approval)), kind_(kind) {
    GoBy(kind.systems.approve_purchase);
  }

 private:
  void Execute(CoreEntity& approval) override {
    kind_.close_window(core);
    const CollectionItemView* item = Registry().Find(kind_.type, kind_.approved_id(approval));
    if (!item) return;
    core.CreateEntity().isSendCollectionDataToPlayfab(true);
    // Having exactly the price is enough: with a price of 500, 500 coins pass and 499 raise
    // NotEnoughCredit.
    if (core.credit().Value < item->PriceOrAchievementId) {
      core.CreateEntity().isNotEnoughCredit(true);
    } else {
      kind_.request_unlock(core.CreateEntity(), item->Id);
    }
  }

  const ItemKind& kind_;
};

class UnlockItemSystem final : public CoreReactiveSystem {
 public:
  UnlockItemSystem(Contexts& contexts, const ItemKind& kind)
      : CoreReactiveSystem(contexts, Added(kind.unlock_request)), kind_(kind) {
    GoBy(kind.systems.unlock);
  }

 private:
  void Execute(CoreEntity& request) override {
    // An unknown id unlocks nothing, yet the request is still marked for destruction. Setting the
    // flag is what makes SaveUnlockedItemsSystem store the id.
    if (const auto* item = Registry().Find(kind_.type, kind_.requested_id(request)))
      item->LinkedEntity->isUnlocked(true);
    request.isCoreDestroyed(true);
  }

  const ItemKind& kind_;
};

class LoadUnlockedItemsSystem final : public ItemSystem {
 public:
  LoadUnlockedItemsSystem(Contexts& contexts, const ItemKind& kind) : ItemSystem(contexts, kind, kind.item) {
    GoBy(kind.systems.load_unlocked);
  }

 private:
  void ExecuteOn(CoreEntity& entity, const CollectionItem& item) override {
    // Only sets the flag and never clears it. The flag wakes SaveUnlockedItemsSystem as well, so
    // default items end up in the stored list too.
    if (item.Default || StoredIds(kind_.owned_key).Contains(item.Id)) entity.isUnlocked(true);
  }
};

class SaveUnlockedItemsSystem final : public ItemSystem {
 public:
  SaveUnlockedItemsSystem(Contexts& contexts, const ItemKind& kind)
      : ItemSystem(contexts, kind, CoreMatcher::Unlocked) {
    GoBy(kind.systems.save_unlocked);
  }

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.isUnlocked(); }
  void ExecuteOn(CoreEntity&, const CollectionItem& item) override {
    // Reads the list anew for each item and adds to it, so two unlocks in one batch both stay, and
    // so do ids that have no view here. With 1 and 4 stored, unlocking 7 leaves all three in the
    // list.
    IdList owned = StoredIds(kind_.owned_key);
    owned.Add(item.Id);
    Prefs::SetString(kind_.owned_key, owned.ToString());
  }
};

class LoadChosenItemSystem final : public InitializeSystem {
 public:
  LoadChosenItemSystem(Contexts& contexts, const ItemKind::Choice& choice)
      : InitializeSystem(contexts), choice_(choice) {
    GoBy(choice.systems.load);
  }

 private:
  void Initialize() override {
    // Without a stored choice a starting id is drawn at random. Setting it wakes
    // SaveChosenItemSystem, so the draw is stored and the next start finds the same item.
    choice_.set(core,
                Prefs::HasKey(choice_.key) ? Prefs::GetInt(choice_.key) : Random().Range(0, choice_.starting_ids));
  }

  const ItemKind::Choice& choice_;
};

class SaveChosenItemSystem final : public CoreReactiveSystem {
 public:
  SaveChosenItemSystem(Contexts& contexts, const ItemKind::Choice& choice)
      : CoreReactiveSystem(contexts, Added(choice.component)), choice_(choice) {
    GoBy(choice.systems.save);
  }

 private:
  void Execute(CoreEntity&) override { Prefs::SetInt(choice_.key, choice_.get(core)); }

  const ItemKind::Choice& choice_;
};

// The profile's avatar address holds the avatar's id. A failed upload waits for the next choice or login.
void UploadAvatar(CoreContext& core, int route) {
  // The route only tells the log lines apart: 1 is a new choice, 2 a login. The callbacks do
  // nothing but log.
  core.CreateEntity().isShowGlobalSyncWindow(true);
  PlayFabClientAPI::UpdateAvatarUrl(
      {.ImageUrl = std::to_string(core.myAvatar().Index)},
      [route](const auto&) { Log::Info("Avatar Uploaded to playfab {}", route); },
      [route](const auto&) { Log::Info("Avatar faild to Upload to playfab {}", route); });
}

class SendMyAvatarUrlToPlayfabSystem final : public CoreReactiveSystem {
 public:
  explicit SendMyAvatarUrlToPlayfabSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BackendAuthenticate)) {}

 private:
  bool Filter(const CoreEntity& backend) const override { return backend.hasBackendAuthenticate(); }
  void Execute(CoreEntity&) override {
    // The id is read when the lambda runs, so an avatar chosen while the profile was still being
    // read is the one that goes up.
    OnceRead(AccountPart::Profile, [this] { UploadAvatar(core, 2); });
  }
};

class SendMyAvatarUrlToPlayfabWithMyAvatarSystem final : public CoreReactiveSystem {
 public:
  explicit SendMyAvatarUrlToPlayfabWithMyAvatarSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MyAvatar)) {}

 private:
  // A choice made before the profile has been read is passed over here, as the upload that follows
  // the login will carry it.
  bool Filter(const CoreEntity& choice) const override {
    return choice.hasMyAvatar() && HasBeenRead(AccountPart::Profile);
  }
  void Execute(CoreEntity&) override { UploadAvatar(core, 1); }
};

class AddChosenWithMyTitleSystem final : public CoreReactiveSystem {
 public:
  explicit AddChosenWithMyTitleSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::MyTitle)) {}

 private:
  bool Filter(const CoreEntity& choice) const override { return choice.hasMyTitle(); }
  void Execute(CoreEntity& choice) override {
    for (const CollectionItemView* title : Registry().ItemsOf(CollectionItemType::Title)) {
      // Each title has its flag set or cleared in one pass, which takes the mark off the previous
      // title; an id that names no title clears them all.
      title->LinkedEntity->isChosen(title->Id == choice.myTitle().Index);
    }
  }
};

class RemoveOpenEmojiPurchaseWindowWithPurchaseEmojiDeclinedSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveOpenEmojiPurchaseWindowWithPurchaseEmojiDeclinedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PurchaseEmojiDeclined)) {}

 private:
  void Execute(CoreEntity&) override { KindOf(CollectionItemType::Sticker).close_window(core); }
};

class LoadFavoriteEmojiSystem final : public CoreReactiveSystem {
 public:
  explicit LoadFavoriteEmojiSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::Emoji)) {}

 private:
  void Execute(CoreEntity& sticker) override {
    sticker.isFavoriteItem(StoredIds(PrefsKeys::GetFavoriteEmojisKey()).Contains(sticker.emoji().index));
  }
};

class SaveFavoriteEmojisSystem final : public CoreReactiveSystem {
 public:
  // A removed flag counts too, or a sticker taken off the favorites would be back at the next
  // start.
  explicit SaveFavoriteEmojisSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, AddedOrRemoved(CoreMatcher::FavoriteItem)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasEmoji(); }
  void Execute(CoreEntity&) override {
    // The list is rebuilt from the flags of all stickers, while the list of owned ids is only
    // added to. The flags must therefore be loaded before this runs, or stored favorites would be
    // lost; the feature adds LoadFavoriteEmojiSystem first.
    IdList favorites;
    for (const CollectionItemView* sticker : Registry().ItemsOf(CollectionItemType::Sticker)) {
      if (sticker->LinkedEntity->isFavoriteItem()) favorites.Add(sticker->Id);
    }
    Prefs::SetString(PrefsKeys::GetFavoriteEmojisKey(), favorites.ToString());
  }
};

}  // namespace

ItemFeature::ItemFeature(Contexts& contexts, const char* name, CollectionItemType type) : Feature(name) {
  const ItemKind& kind = KindOf(type);
  Add<CreateItemsSystem>(contexts, kind);
  if (kind.choice) Add<ChooseItemSystem>(contexts, kind);
  Add<AskHowToUnlockSystem>(contexts, kind);
  Add<ApprovePurchaseSystem>(contexts, kind);
  Add<UnlockItemSystem>(contexts, kind);
  Add<LoadUnlockedItemsSystem>(contexts, kind);
  Add<SaveUnlockedItemsSystem>(contexts, kind);
  // The choice is optional and the two systems below dereference it, so a kind without one ends
  // here.
  if (!kind.choice) return;
  Add<LoadChosenItemSystem>(contexts, *kind.choice);
  Add<SaveChosenItemSystem>(contexts, *kind.choice);
}

AvatarFeature::AvatarFeature(Contexts& contexts) : ItemFeature(contexts, "AvatarFeature", CollectionItemType::Avatar) {
  Add<SendMyAvatarUrlToPlayfabSystem>(contexts);
  Add<SendMyAvatarUrlToPlayfabWithMyAvatarSystem>(contexts);
}

TitleFeature::TitleFeature(Contexts& contexts) : ItemFeature(contexts, "TitleFeature", CollectionItemType::Title) {
  Add<AddChosenWithMyTitleSystem>(contexts);
}

StickerFeature::StickerFeature(Contexts& contexts)
    : ItemFeature(contexts, "StickerFeature", CollectionItemType::Sticker) {
  Add<RemoveOpenEmojiPurchaseWindowWithPurchaseEmojiDeclinedSystem>(contexts);
  Add<LoadFavoriteEmojiSystem>(contexts);
  Add<SaveFavoriteEmojisSystem>(contexts);
}

// The choices are gathered when the lambda runs, so what goes up is the state at that moment, even
// if the player chose again meanwhile. The record is public so that other players can read it. The
// context is held by reference and must outlive the wait.
void UploadChosenItems(CoreContext& core) {
  OnceRead(AccountPart::UserData, [&core] {
    PlayFabClientAPI::UpdateUserData(
        {.Data = {{ChosenItems::kKey, CurrentChoices(core).ToString()}}, .Permission = UserDataPermission::Public});
  });
}

}  // namespace dicehaven
