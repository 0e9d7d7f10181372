/*
 * Carries the collection between the device and the backend's user data. On the way in,
 * ApplyCollection unlocks the items that the records list, and ApplyChoices selects among the
 * unlocked ones, so it has to follow. On the way out, reactive systems and a timed view build maps
 * of text records and hand them to Publish. Reading comes before uploading, so that a device does
 * not overwrite records it has yet to take in.
 */
#include "meta/collection/collection_user_data.h"

#include "app/game_controller.h"
#include "app/prefs_keys.h"
#include "app/version.h"
#include "backend/facade/account_reads.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "backend/playfab/default_records.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "meta/collection/collection_service.h"
#include "meta/collection/item_kinds.h"
#include "meta/economy/unsent_changes.h"
#include "values/achievement_catalogue.h"

namespace dicehaven {
namespace {

using UserData = UserDataSystem::UserData;

DorrikCollectionService& CollectionRegistry() { return *DorrikCollectionService::instance; }

// The lists never lock an item.
void ApplyCollection(const UserData& data) {
  for (const ItemKind& kind : ItemKinds()) {
    const auto owned = data.find(OwnedItemsKey(kind.type));
    // Dice sets have no progress key, and a lookup with a null key would build a string from a
    // null pointer.
    const auto pieces = kind.progress_key ? data.find(kind.progress_key) : data.end();
    const IdList ids(owned == data.end() ? "" : owned->second.Value);
    const auto progress = ProgressRecord::Parse(pieces == data.end() ? "" : pieces->second.Value);
    for (const CollectionItemView* item : CollectionRegistry().ItemsOf(kind.type)) {
      CoreEntity& entity = *item->LinkedEntity;
      // Tested before the unlock below, so an item that arrives with both pieces and ownership
      // gets its amount first. One that is unlocked already keeps the amount it has.
      if (progress.amounts.contains(item->Id) && !entity.isUnlocked()) {
        entity.ReplaceCollectionItemProgress(progress.AmountOf(item->Id));
      }
      if (ids.Contains(item->Id)) entity.isUnlocked(true);
    }
  }
}

// Falls back to the kind's default when the id is absent, unknown or still locked. Since the lock
// decides, an owned item would lose to the default if ownership had not been applied yet. The kind
// needs a view marked Default and a choice in its row of ItemKinds.
void ChooseOrDefault(CoreContext& core, CollectionItemType type, std::optional<int> id) {
  const auto items = CollectionRegistry().ItemsOf(type);
  const CollectionItemView* item = id ? CollectionRegistry().Find(type, *id) : nullptr;
  if (!item || !item->LinkedEntity->isUnlocked()) item = *std::ranges::find(items, true, &CollectionItemView::Default);
  KindOf(type).choice->set(core, item->Id);
}

bool ApplyChoices(CoreContext& core, const std::string& value) {
  // Records from before the dice sets have three fields.
  const bool names_dice = Split(value, "-").size() > 3;
  // A record of 3-1-2 is padded to 3-1-2-0 only to give the parser its fourth field. The added 0
  // is not taken for a dice set: names_dice is false then, and the default is chosen.
  const auto chosen = ChosenItems::Parse(names_dice ? value : value + "-0");
  if (!chosen) return false;
  ChooseOrDefault(core, CollectionItemType::Avatar, chosen->avatar);
  ChooseOrDefault(core, CollectionItemType::Title, chosen->title);
  ChooseOrDefault(core, CollectionItemType::DiceSet, names_dice ? std::optional(chosen->dice_set) : std::nullopt);
  ChooseOrDefault(core, CollectionItemType::CheckerSet, chosen->checker_set);
  return true;
}

// The records go out as public, which in PlayFab lets other players read them, so nothing private
// belongs in the map.
void Publish(const TextMap& records, OnResult<EmptyResponse> done = {}, OnError failed = {}) {
  BackendService::UpdateUserData({.Data = records, .Permission = UserDataPermission::Public}, done, failed);
}

OnError LogFailure(std::string prefix) {
  return [=](const PlayFabError& error) { Log::Info("{}{}", prefix, error.GenerateErrorReport()); };
}

// Some owners only mark a changed record, such as the dice records at every roll, and leave the sending to the
// snapshot. Once the backend has taken the records, this takes their marks away, but for a change made since.
OnResult<EmptyResponse> ConfirmingThen(const TextMap& records, OnResult<EmptyResponse> then) {
  // The sequences are noted while the request is being built. If a record is sent at sequence 5
  // and changes to 6 before the reply, clearing up to 5 leaves its mark, and the newer value still
  // counts as unsent. A failed request clears nothing, as only the success callback does this.
  std::vector<std::pair<UnsentChange, int>> marks;
  for (const auto& [key, text] : records) {
    const UnsentChange change(key);
    if (change.IsMarked()) marks.emplace_back(change, change.Latest());
  }
  return [marks, then](EmptyResponse response) {
    for (const auto& [change, sequence] : marks) change.ClearIfLatest(sequence);
    then(response);
  };
}

// Keeps a snapshot of the player's records at the backend. A failed step ends its round.
class PlayfabService final : public View {
  // In seconds. The interval runs from the start of one round to the start of the next, since the
  // loop does not wait for replies.
  static constexpr float kFirstDelay = 10;
  static constexpr float kInterval = 60;
  // PlayFab takes ten keys a request, so these follow in a second one.
  static constexpr const char* kSecondRequest[] = {"DeviceModel", "Resolution", kPublicProfileKey,
                                                   "BoardSkins",  "Vouchers",   "PurchaseHistory"};

  void Start() override {
    OnceRead(AccountPart::UserData, WhileAlive([this] { StartRoutine(UploadEveryMinute()); }));
  }

  Routine UploadEveryMinute() {
    co_await Seconds(kFirstDelay);
    while (true) {
      SendUserData();
      co_await Seconds(kInterval);
    }
  }

  static void SendUserData() {
    TextMap first = GetDefaultUserData();
    first["AppVersion"] = kGameVersion;
    // A key added to GetDefaultUserData travels in this first request unless it is listed in
    // kSecondRequest, and AppVersion counts towards the limit of ten as well.
    for (const char* key : kSecondRequest) first.erase(key);
    Publish(first, ConfirmingThen(first, SendTheRest), LogFailure("UpdatedUserDataFailed: "));
  }
  static void SendTheRest(EmptyResponse) {
    TextMap all = GetDefaultUserData(), second;
    for (const char* key : kSecondRequest) second.insert(all.extract(key));
    Publish(second, ConfirmingThen(second, SendAvatar), LogFailure("UpdatedUserDataFailed: "));
  }
  static void SendAvatar(EmptyResponse) {
    // Ends the round quietly while the profile is unread; a later round tries again.
    if (!HasBeenRead(AccountPart::Profile)) return;
    BackendService::UpdateAvatarUrl(
        {std::to_string(Core().myAvatar().Index)}, [](EmptyResponse) { Log::Info("UpdatedAvatarIdSuccessful"); },
        LogFailure("UpdatedAvatarIdFailed: "));
  }
};
REGISTER_VIEW(PlayfabService);

class CreateSendPlayerDataWithUnlockSystem final : public CoreReactiveSystem {
 public:
  explicit CreateSendPlayerDataWithUnlockSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MyEmail), Added(CoreMatcher::MyName),
                           Added(CoreMatcher::OnMainMenu)) {}

 private:
  bool Filter(const CoreEntity&) const override { return !core.isLoadingFrame() && IsBackendLoggedIn(core); }
  // One request serves the whole batch, however many of the three triggers are in it.
  void ExecuteBatch(Batch<CoreEntity>) override { core.CreateEntity().isSendPlayfabUserData(true); }
};

// Only shows that the game saves: what has changed is uploaded by its owner.
class SendPlayerDataToPlayfabSystem final : public CoreReactiveSystem {
 public:
  explicit SendPlayerDataToPlayfabSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SendPlayfabUserData)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity> requests) override {
    for (CoreEntity& request : requests) request.Destroy();
    core.CreateEntity().isShowGlobalSyncWindow(true);
  }
};

// Reads what the device has stored, not the entities, so an unlock reaches the backend only after
// it has been saved to Prefs.
TextMap CollectionRecords() {
  TextMap records;
  for (const ItemKind& kind : ItemKinds()) {
    records[OwnedItemsKey(kind.type)] = Prefs::GetString(kind.owned_key);
    if (kind.progress_key) records[kind.progress_key] = Prefs::GetString(kind.progress_key);
  }
  std::string& achievements = records[kAchievementsKey];
  for (const AchievementCard& card : AchievementCatalogue()) {
    // Each granted index is followed by a dash: achievements 2 and 5 give "2-5-". With none
    // granted the key is still sent.
    if (Prefs::HasKey(PrefsKeys::GetGrantedAchKey(card.index))) achievements += std::to_string(card.index) + "-";
  }
  return records;
}

// One upload at a time. Requests that cannot be served yet become one more, later.
class SendPlayerCollectionDataToPlayfabSystem final : public CoreReactiveSystem {
 public:
  explicit SendPlayerCollectionDataToPlayfabSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SendCollectionDataToPlayfab)) {}

 private:
  void Initialize() override {
    OnceRead(AccountPart::UserData, [this] { BecomeFree(); });
  }

  void ExecuteBatch(Batch<CoreEntity> requests) override {
    for (CoreEntity& request : requests) request.Destroy();
    is_wanted_ = true;
    if (is_free_) Send();
  }

  void Send() {
    // Both flags fall before the request goes out, so a call for an upload made while this one is
    // under way raises is_wanted_ again. Three such calls lead to one more upload, not three.
    is_free_ = is_wanted_ = false;
    core.CreateEntity().isShowGlobalSyncWindow(true);
    Log::Info("sending collection data");
    const auto sent = [this](EmptyResponse) {
      Log::Info("successfully sent collection data");
      BecomeFree();
    };
    // A failure frees the system but does not repeat the upload by itself; that takes another
    // request.
    Publish(CollectionRecords(), sent, [this](const PlayFabError& error) {
      LogFailure("sending collection data failed: ")(error);
      BecomeFree();
    });
  }

  // Through a new request, so that the collection has stored what was just read.
  void BecomeFree() {
    is_free_ = true;
    if (is_wanted_) core.CreateEntity().isSendCollectionDataToPlayfab(true);
  }

  // False until the user data has been read, and again while an upload is under way.
  bool is_free_ = false;
  bool is_wanted_ = false;
};

class SendDefaultsToPlayfabSystem final : public CoreReactiveSystem {
 public:
  explicit SendDefaultsToPlayfabSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BackendAuthenticate)) {}

 private:
  static constexpr float kDelay = 1.4f;

  void ExecuteBatch(Batch<CoreEntity>) override {
    const auto may_send = [this] { return core.hasUserIp() && HasBeenRead(AccountPart::UserData); };
    // The choices are read when this runs, not at login, so they are the ones left after the user
    // data was applied.
    const auto send = [this] {
      Publish({{ChosenItems::kKey, CurrentChoices(core).ToString()}, {"Flag", core.userIp().ShortCode}});
    };
    // Two waits in a row: first the fixed delay, then until may_send holds.
    GameController::instance->DoActionWithDelay(kDelay,
                                                [=] { GameController::instance->DoActionWithDelay(may_send, send); });
  }
};

// The card that others open follows the switch of friend requests as it is made, where the minute's round would leave
// a player who has just asked for requests shown as private to those who send them.
class SendPublicProfileWithFriendRequestSettingSystem final : public CoreReactiveSystem {
 public:
  // The setting is a flag on an entity, so switching it off shows up as a removal and has to be
  // watched too.
  explicit SendPublicProfileWithFriendRequestSettingSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, AddedOrRemoved(CoreMatcher::SettingCanReceiveFriendRequest)) {}

 private:
  // Before the records are read and the player logged in, the minute's round carries the switch.
  bool Filter(const CoreEntity&) const override {
    return IsBackendLoggedIn(core) && HasBeenRead(AccountPart::UserData);
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    Publish({{kPublicProfileKey, PublicProfileRecord(core)}}, {}, LogFailure("UpdatedUserDataFailed: "));
  }
};

}  // namespace

UserDataUploadFeature::UserDataUploadFeature(Contexts& contexts) : Feature("UserDataUploadFeature") {
  Add<CreateSendPlayerDataWithUnlockSystem>(contexts);
  Add<SendPlayerDataToPlayfabSystem>(contexts);
  Add<SendPlayerCollectionDataToPlayfabSystem>(contexts);
  Add<SendDefaultsToPlayfabSystem>(contexts);
  Add<SendPublicProfileWithFriendRequestSettingSystem>(contexts);
}

// These are the backend's names, while the device keeps the same lists under ItemKind::owned_key.
// Renaming one would leave the lists already stored under the old name unread. A progress key, by
// contrast, is the same on both sides.
const char* OwnedItemsKey(CollectionItemType type) {
  switch (type) {
    case CollectionItemType::Avatar: return "collection_avatars";
    case CollectionItemType::Title: return "collection_titles";
    case CollectionItemType::Sticker: return "collection_stickers";
    case CollectionItemType::CheckerSet: return "collection_checkers";
    case CollectionItemType::DiceSet: return "collection_dices";
    case CollectionItemType::None: break;
  }
  return "";
}

CollectionReading CollectionUserDataReading() { return {.owned = ApplyCollection, .choices = ApplyChoices}; }

}  // namespace dicehaven
