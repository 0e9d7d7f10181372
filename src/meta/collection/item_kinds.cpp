/*
 * Describes the kinds of item as rows of one table, so that shared code can create, unlock, store
 * and choose items without a branch for each kind. A row joins storage keys and component matchers
 * with small functions that turn a plain id into the kind's own component and back. KindOf picks a
 * row by type, and CurrentChoices reads the chosen ids through the rows. The functions capture
 * nothing and work on the context or entity passed to them; only the checker set's setter also
 * needs a service, CheckerSetService, to exist.
 */
#include "meta/collection/item_kinds.h"

#include <algorithm>

#include "app/prefs_keys.h"
#include "meta/collection/item_services.h"

namespace dicehaven {
namespace {

// The chosen checker set is a flag on the set's own entity, so some set has to hold it whatever the id.
void ChooseCheckerSet(CoreContext& core, int id) {
  // The old flag is cleared before the new one is set, so that two sets do not hold it at once and
  // myCheckerSetEntity has one answer. Choosing the same set again clears its flag and sets it
  // back. Before the first choice there is no previous set, and this step is skipped.
  if (const auto previous = core.myCheckerSetEntity()) previous->isMyCheckerSet(false);
  // An id that no set has ends at the default set, so the flag finds a holder even for a stored id
  // that has left the catalogue.
  CheckerSetService::instance->FindOrDefault(id).LinkedEntity->isMyCheckerSet(true);
}

// Closing a window that is not open does nothing, so callers need not ask first.
void Close(CoreEntityRef window) {
  if (window) window->Destroy();
}

}  // namespace

// The matchers and functions of a row have to name the same components. What request_unlock adds
// is what unlock_request matches and requested_id reads: for avatar 7, AddAvatarUnlocker(7) makes
// an entity that CoreMatcher::AvatarUnlocker matches and whose avatarUnlocker().id is 7. The same
// holds between purchase_approval and approved_id. A mismatch within a row would have a system
// react to one component and read another. The component names differ in form between kinds,
// DiceSetUnlocker but UnlockTitle, so a copied row needs each of them looked at.
std::span<const ItemKind> ItemKinds() {
  // Two fields may be missing, and users of the table have to allow for it. Dice sets have a null
  // progress_key, as no pieces are recorded for them, and stickers have no choice, as no single
  // one is worn or played with. The checker set differs in how it is chosen: its getter reads the
  // entity that carries the MyCheckerSet flag, so one has to carry it before the getter is called,
  // where the other kinds keep the id in a component of the context.
  static const ItemKind kKinds[] = {
      {
          .type = CollectionItemType::Avatar,
          .systems =
              {
                  .create = "CreateAvatarsSystem",
                  .ask_how_to_unlock = "CreateOpenAvatarPurchaseWindowWithSelectedSystem",
                  .approve_purchase = "CreateUnlockAvatarWithAvatarPurchaseApprovedSystem",
                  .unlock = "UnlockAvatarSystem",
                  .load_unlocked = "LoadUnlockAvatrSystem",
                  .save_unlocked = "SaveUnlockedAvatarsSystem",
              },
          .owned_key = PrefsKeys::GetOwnedAvatarsKey(),
          .progress_key = "AvatarsProgress",
          .item = CoreMatcher::Avatar,
          .mark_as_item = [](CoreEntity& entity, int id) { entity.AddAvatar(id); },
          .open_window = [](CoreContext& core, int id) { core.ReplaceOpenAvatarPurchaseWindow(id); },
          .close_window = [](CoreContext& core) { Close(core.openAvatarPurchaseWindowEntity()); },
          .purchase_approval = CoreMatcher::PurchaseAvatarApproved,
          .approved_id = [](const CoreEntity& approval) { return approval.purchaseAvatarApproved().index; },
          .unlock_request = CoreMatcher::AvatarUnlocker,
          .request_unlock = [](CoreEntity& request, int id) { request.AddAvatarUnlocker(id); },
          .requested_id = [](const CoreEntity& request) { return request.avatarUnlocker().id; },
          .choice = {{
              .systems = {.choose = "CreateMyAvatarWithSelectedSystem",
                          .load = "LoadMyAvatarSystem",
                          .save = "SaveMyAvatarSystem"},
              .key = PrefsKeys::GetMyAvatarKey(),
              .starting_ids = 2,
              .component = CoreMatcher::MyAvatar,
              .get = [](CoreContext& core) { return core.myAvatar().Index; },
              .set = [](CoreContext& core, int id) { core.ReplaceMyAvatar(id); },
          }},
      },
      {
          .type = CollectionItemType::Title,
          .systems =
              {
                  .create = "CreateTitlesSystem",
                  .ask_how_to_unlock = "CreateOpenTitlePurchaseWindowWithSelectedSystem",
                  .approve_purchase = "CreateUnlockTitleWithTitlePurchaseApprovedSystem",
                  .unlock = "UnlockTitleSystem",
                  .load_unlocked = "LoadUnlockTitleSystem",
                  .save_unlocked = "SaveUnlockedTitlesSystem",
              },
          .owned_key = PrefsKeys::GetOwnedTitlesKey(),
          .progress_key = "TitlesProgress",
          .item = CoreMatcher::Title,
          .mark_as_item = [](CoreEntity& entity, int id) { entity.AddTitle(id); },
          .open_window = [](CoreContext& core, int id) { core.ReplaceOpenTitlePurchaseWindow(id); },
          .close_window = [](CoreContext& core) { Close(core.openTitlePurchaseWindowEntity()); },
          .purchase_approval = CoreMatcher::PurchaseTitleApproved,
          .approved_id = [](const CoreEntity& approval) { return approval.purchaseTitleApproved().index; },
          .unlock_request = CoreMatcher::UnlockTitle,
          .request_unlock = [](CoreEntity& request, int id) { request.AddUnlockTitle(id); },
          .requested_id = [](const CoreEntity& request) { return request.unlockTitle().id; },
          .choice = {{
              .systems = {.choose = "CreateMyTitleWithSelectedSystem",
                          .load = "LoadMyTitleSystem",
                          .save = "SaveMyTitleSystem"},
              .key = PrefsKeys::GetMyTitleKey(),
              .starting_ids = 1,
              .component = CoreMatcher::MyTitle,
              .get = [](CoreContext& core) { return core.myTitle().Index; },
              .set = [](CoreContext& core, int id) { core.ReplaceMyTitle(id); },
          }},
      },
      {
          .type = CollectionItemType::CheckerSet,
          .systems =
              {
                  .create = "CreateCheckerSetsSystem",
                  .ask_how_to_unlock = "CreateOpenCheckerSetPurchaseWindowWithSelectedSystem",
                  .approve_purchase = "CreateUnlockCheckerSetWithCheckerSetPurchaseApprovedSystem",
                  .unlock = "UnlockCheckerSetSystem",
                  .load_unlocked = "LoadUnlockCheckerSetSystem",
                  .save_unlocked = "SaveUnlockedCheckerSetsSystem",
              },
          .owned_key = PrefsKeys::GetOwnedCheckerSetsKey(),
          .progress_key = "CheckerSetsProgress",
          .item = CoreMatcher::CheckerSet,
          .mark_as_item = [](CoreEntity& entity, int id) { entity.AddCheckerSet(id); },
          .open_window = [](CoreContext& core, int id) { core.ReplaceOpenCheckerSetPurchaseWindow(id); },
          .close_window = [](CoreContext& core) { Close(core.openCheckerSetPurchaseWindowEntity()); },
          .purchase_approval = CoreMatcher::PurchaseCheckerSetApproved,
          .approved_id = [](const CoreEntity& approval) { return approval.purchaseCheckerSetApproved().index; },
          .unlock_request = CoreMatcher::UnlockCheckerSet,
          .request_unlock = [](CoreEntity& request, int id) { request.AddUnlockCheckerSet(id); },
          .requested_id = [](const CoreEntity& request) { return request.unlockCheckerSet().id; },
          .choice = {{
              .systems = {.choose = "CreateMyCheckerSetWithSelectedSystem",
                          .load = "LoadMyCheckerSetSystem",
                          .save = "SaveMyCheckerSetSystem"},
              .key = PrefsKeys::GetMyCheckerSetKey(),
              .starting_ids = 1,
              .component = CoreMatcher::MyCheckerSet,
              .get = [](CoreContext& core) { return core.myCheckerSetEntity()->checkerSet().Index; },
              .set = ChooseCheckerSet,
          }},
      },
      {
          .type = CollectionItemType::DiceSet,
          .systems =
              {
                  .create = "CreateDiceSetsSystem",
                  .ask_how_to_unlock = "CreateOpenDiceSetPurchaseWindowWithSelectedSystem",
                  .approve_purchase = "CreateUnlockDiceSetWithDiceSetPurchaseApprovedSystem",
                  .unlock = "UnlockDiceSetSystem",
                  .load_unlocked = "LoadUnlockDiceSetSystem",
                  .save_unlocked = "SaveUnlockedDiceSetsSystem",
              },
          .owned_key = PrefsKeys::GetOwnedDiceSetsKey(),
          .progress_key = nullptr,
          .item = CoreMatcher::DiceSet,
          .mark_as_item = [](CoreEntity& entity, int id) { entity.AddDiceSet(id); },
          .open_window = [](CoreContext& core, int id) { core.ReplaceOpenDiceSetPurchaseWindow(id); },
          .close_window = [](CoreContext& core) { Close(core.openDiceSetPurchaseWindowEntity()); },
          .purchase_approval = CoreMatcher::PurchaseDiceSetApproved,
          .approved_id = [](const CoreEntity& approval) { return approval.purchaseDiceSetApproved().index; },
          .unlock_request = CoreMatcher::DiceSetUnlocker,
          .request_unlock = [](CoreEntity& request, int id) { request.AddDiceSetUnlocker(id); },
          .requested_id = [](const CoreEntity& request) { return request.diceSetUnlocker().id; },
          .choice = {{
              .systems = {.choose = "CreateMyDiceSetWithSelectedSystem",
                          .load = "LoadMyDiceSetSystem",
                          .save = "SaveMyDiceSetSystem"},
              .key = PrefsKeys::GetMyDiceSetKey(),
              .starting_ids = 2,
              .component = CoreMatcher::MyDiceSet,
              .get = [](CoreContext& core) { return core.myDiceSet().Index; },
              .set = [](CoreContext& core, int id) { core.ReplaceMyDiceSet(id); },
          }},
      },
      {
          .type = CollectionItemType::Sticker,
          .systems =
              {
                  .create = "CreateEmojisSystem",
                  .ask_how_to_unlock = "CreateOpenEmojiPurchaseWindowWithSelectedSystem",
                  .approve_purchase = "CreateUnlockEmojiWithEmojiPurchaseApprovedSystem",
                  .unlock = "UnlockEmojiSystem",
                  .load_unlocked = "LoadUnlockEmojiSystem",
                  .save_unlocked = "SaveUnlockedEmojisSystem",
              },
          .owned_key = PrefsKeys::GetOwnedEmojisKey(),
          .progress_key = "StickersProgress",
          .item = CoreMatcher::Emoji,
          .mark_as_item = [](CoreEntity& entity, int id) { entity.AddEmoji(id); },
          .open_window = [](CoreContext& core, int id) { core.ReplaceOpenEmojiPurchaseWindow(id); },
          .close_window = [](CoreContext& core) { Close(core.openEmojiPurchaseWindowEntity()); },
          .purchase_approval = CoreMatcher::PurchaseEmojiApproved,
          .approved_id = [](const CoreEntity& approval) { return approval.purchaseEmojiApproved().index; },
          .unlock_request = CoreMatcher::UnlockEmoji,
          .request_unlock = [](CoreEntity& request, int id) { request.AddUnlockEmoji(id); },
          .requested_id = [](const CoreEntity& request) { return request.unlockEmoji().id; },
          .choice = std::nullopt,
      },
  };
  // The array is static, built at the first call and kept until the program ends, so the span and
  // references into it stay valid after the return.
  return kKinds;
}

// Throws for a type without a row, which includes None, so it is meant for types known to be real
// kinds. OwnedItemsKey differs here: it returns a string for None instead of throwing.
const ItemKind& KindOf(CollectionItemType type) {
  const auto kinds = ItemKinds();
  const auto found = std::ranges::find(kinds, type, &ItemKind::type);
  if (found == kinds.end()) throw std::invalid_argument("no such kind of item");
  // The span is local, but the row it points to is in the static table, so the reference outlives
  // this call.
  return *found;
}

// Reads the live choices, not the stored ones. All four must have been made already, since the
// getters have no value to give for a missing choice.
ChosenItems CurrentChoices(CoreContext& core) {
  // The optional is dereferenced without a test, which holds for the four kinds asked for below.
  // Stickers have no choice and must not be passed here.
  const auto chosen = [&](CollectionItemType type) { return KindOf(type).choice->get(core); };
  using enum CollectionItemType;
  // Filled by position, and not in the order of the table: avatar 3, checker set 1, title 4 and
  // dice set 2 give {3, 1, 4, 2}. All are plain ids, so two swapped entries would still compile
  // and would store a title's id as a checker set's.
  return {chosen(Avatar), chosen(CheckerSet), chosen(Title), chosen(DiceSet)};
}

}  // namespace dicehaven
