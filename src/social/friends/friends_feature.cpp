/*
 * Keeps the friend entities in step with the backend's list. A cause becomes an UpdateFriendList
 * request, the fetch stores its answer in OnlineFriendsListInfo, the entities are matched to that
 * list, and a delayed sort gives them their final spots. Adds and removals never touch the friend
 * entities themselves: their success components are causes of a fetch, and the new list does the
 * rest. The systems talk through components on the shared context, and the backend's callbacks
 * take Core() afresh because they run apart from the system that made the call.
 */
#include "social/friends/friends_feature.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/game_controller.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/log.h"
#include "base/numbers.h"
#include "kit/windows/global_pop_up.h"
#include "social/friends/friends_texts.h"
#include "social/friends/friends_views.h"
#include "social/friends/game_invitations.h"
#include "social/friends/ingame_friend_requests.h"

namespace dicehaven {
namespace {

// The wait leaves time for the friend entities to be made and named from the new list; a sort that
// came sooner would pass over friends who have no OnlineFriendName yet.
constexpr float kSortDelay = 0.05f;

void RequestSort() {
  GameController::instance->DoActionWithDelay(
      kSortDelay, [] { Core().CreateEntity().AddSortFriendsByName(SortModel::Descending); });
}

// A call that the backend would drop without a word is not made: the player is told, and nothing waits for it.
bool RefuseWithoutLogin(CoreContext& core) {
  // Both kinds of add and the removal ask this before they raise the global loading. The other way
  // round, a refused call would leave it raised with no callback to lower it.
  if (IsBackendLoggedIn(core)) return false;
  Log::Info("Friends: no backend is logged in");
  ShowPopUp(friends_texts::kNotLoggedIn, 3, Rgba::Red());
  return true;
}

// --- When to fetch the list -------------------------------------------------------------------------------------

// What asks for a new list: an added or removed friend, the refresh button, a login. One class for all, each going by
// its own name.
struct FetchCause {
  // The name the system goes by, one for each cause although the class is the same.
  const char* system;
  // The component whose arrival asks for the fetch. What it carries is not read, so a component of
  // any shape will do.
  ecs::Component<CoreEntity> trigger;
};
constexpr FetchCause kFetchCauses[] = {
    {"CreateUpdateFriendsListWithAddFriendSuccessfulSystem", CoreMatcher::AddingOnlineFriendSuccessful},
    {"CreateUpdateFriendsListWithRemoveFriendSuccessfulSystem", CoreMatcher::RemoveingOnlineFriendSuccessful},
    {"CreateUpdateFriendsListWithFriendListRefreshClickedSystem", CoreMatcher::OnRefreshFriendListRequestClicked},
    {"CreateUpdateFriendsListWithPlayfabAuthenticateSystem", CoreMatcher::BackendAuthenticate},
};

// Has no filter: the arrival of the trigger is enough. A new cause needs only a row in
// kFetchCauses, since the mini feature below makes one system from each row.
class CreateUpdateFriendListSystem final : public CoreReactiveSystem {
 public:
  CreateUpdateFriendListSystem(Contexts& contexts, const FetchCause& cause)
      : CoreReactiveSystem(contexts, Added(cause.trigger)) {
    GoBy(cause.system);
  }

 private:
  // One request for the whole batch. Two friends added and one tap on refresh in the same pass
  // make two requests, one for each cause, and the system below still makes a single fetch of
  // them.
  void ExecuteBatch(Batch<CoreEntity>) override { core.CreateEntity().isUpdateFriendList(true); }
};

// One fetch, however many asked for it.
class UpdateFriendsListWithUpdateFriendListSystem final : public CoreReactiveSystem {
 public:
  explicit UpdateFriendsListWithUpdateFriendListSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::UpdateFriendList)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    Log::Info("friend 1");
    // The avatar has to be asked for here, because CreateFriendsWithFriendsListSystem reads
    // Profile.AvatarUrl to find the avatar id.
    BackendService::GetFriendsList(
        {.ProfileConstraints = {.ShowDisplayName = true, .ShowAvatarUrl = true}},
        [](const GetFriendsListResult& result) {
          Log::Info("friend 2");
          CoreContext& core = Core();
          core.CreateEntity().isUpdateFriendListSuccessful(true);
          // Storing the list is what sets off CreateFriendsWithFriendsListSystem. It also gives
          // RefuseWhenTheListIsFull its count and the removal its check that a player is a friend.
          core.ReplaceOnlineFriendsListInfo(result.Friends);
          // Asked for after every fetch, as the spots given while the entities are matched go by
          // name alone and take no account of who is online.
          RequestSort();
        },
        [](const PlayFabError& error) {
          // The list of the last good fetch stays as it was, and so do the friend entities and
          // their rows.
          Log::Info("friend 3: {}", error.ErrorMessage);
          Core().CreateEntity().isUpdateFriendListFailed(true);
        });
  }
};

// The causes are added before the fetch, so that a request they make is served in the same frame.
class FriendsListMiniFeature final : public Feature {
 public:
  explicit FriendsListMiniFeature(Contexts& contexts) : Feature("FriendsListMiniFeature") {
    for (const FetchCause& cause : kFetchCauses) Add<CreateUpdateFriendListSystem>(contexts, cause);
    Add<UpdateFriendsListWithUpdateFriendListSystem>(contexts);
  }
};

// --- Adding -----------------------------------------------------------------------------------------------------

void Added(CoreContext& core, const std::string& id) {
  // The shared end of both ways to add. This component is one of the fetch causes, so the new
  // friend gets an entity and a row only when the fetched list names them.
  core.CreateEntity().AddAddingOnlineFriendSuccessful(id);
  core.ReplaceWhatIsPlayerDoing(GamePagesToBrows::InFriendList);
  // Lowers what the caller raised before its call to the backend.
  core.isGlobalLoading(false);
  ShowPopUp(friends_texts::kFriendAdded, 3, Rgba::Green());
}

// Says so when the friends listed fill every row. Before the first list there is nothing to count, and the backend is
// the judge.
bool RefuseWhenTheListIsFull(CoreContext& core) {
  // Counts the fetched list, not the entities, so friends beyond the last row count too. With 50
  // rows, 49 friends leave room for an add and 50 do not. Without a FriendsService the limit is 0,
  // and every add that asks here is refused.
  const int friends = core.hasOnlineFriendsListInfo() ? std::ssize(core.onlineFriendsListInfo().InfoList) : 0;
  if (friends < FriendLimit()) return false;
  core.CreateEntity().isReachedMaximumAmountOfFriends(true);
  ShowPopUp(friends_texts::kListFull, 5, Rgba::Red());
  return true;
}

// A tap that asks to befriend a player, while the list has room.
class CreateAddOnlineFriendWithOnAddFriendRequestClickedSystem final : public CoreReactiveSystem {
 public:
  explicit CreateAddOnlineFriendWithOnAddFriendRequestClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnAddFriendRequestClicked)) {}

 private:
  bool Filter(const CoreEntity& tap) const override { return tap.hasOnAddFriendRequestClicked(); }
  void Execute(CoreEntity& tap) override {
    // The limit has to be checked at this point: the system that serves AddOnlineFriend does not
    // check it again.
    if (RefuseWhenTheListIsFull(core)) return;
    core.CreateEntity().AddAddOnlineFriend(tap.onAddFriendRequestClicked().PlayfabId);
  }
};

// By backend id, from the search, a search row or a player's card. The limit is not checked here: on Nakama an add
// is only a request, which the other side may never answer.
class AddFriendWithAddOnlineFriendSystem final : public CoreReactiveSystem {
 public:
  explicit AddFriendWithAddOnlineFriendSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::AddOnlineFriend)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasAddOnlineFriend(); }
  void Execute(CoreEntity& request) override {
    if (RefuseWithoutLogin(core)) return;
    // Raised only once the login check has passed; Added() lowers it on success, the error
    // callback on failure.
    core.isGlobalLoading(true);
    // A copy, which the success callback captures by value: the request entity need not outlive
    // the call.
    const std::string id = request.addOnlineFriend().FriendPlayfabId;
    BackendService::AddFriend(
        {.FriendPlayFabId = id},
        [id](const AddFriendResult&) {
          Added(Core(), id);
          // The views are looked up when the answer comes, and may be absent by then, hence the
          // null checks here and in the error callback.
          if (FriendsPanelView::instance) FriendsPanelView::instance->OnHeadersClicked(0);
          if (FriendsService::instance) FriendsService::instance->HideFoundPlayer();
        },
        [](const PlayFabError& error) {
          Log::Warning("Adding a friend failed: {}", error.ErrorMessage);
          CoreContext& core = Core();
          core.CreateEntity().isAddingOnlineFriendFailed(true);
          core.isGlobalLoading(false);
          ShowPopUp(friends_texts::kAddByIdFailed, 3, Rgba::Red());
          // The found player is hidden on failure as on success, so another try starts from a new
          // search.
          if (FriendsService::instance) FriendsService::instance->HideFoundPlayer();
        });
  }
};

// A stranger's chat: befriend them, while the list has room.
class AddFriendWithOnAcceptNewFriendRequestFromANoneFriendClickedSystem final : public CoreReactiveSystem {
 public:
  explicit AddFriendWithOnAcceptNewFriendRequestFromANoneFriendClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnAcceptNewFriendRequestFromANoneFriendClicked)) {}

 private:
  // The tap carries no id. The stranger is known only from the context's single component, so a
  // tap with none set is dropped.
  bool Filter(const CoreEntity&) const override { return core.hasGotNewChatMessageFromANoneFriend(); }
  void Execute(CoreEntity&) override {
    // The full list is tested first, and the login only when there is room, so the player sees one
    // pop-up at most. Both tests come before the loading is raised.
    if (RefuseWhenTheListIsFull(core) || RefuseWithoutLogin(core)) return;
    core.isGlobalLoading(true);
    // Copied now, as the component may be replaced by another stranger's message or removed before
    // the backend answers.
    const std::string id = core.gotNewChatMessageFromANoneFriend().SenderPlayfabId;
    BackendService::AddFriend(
        {.FriendPlayFabId = id},
        [id](const AddFriendResult&) {
          CoreContext& core = Core();
          Added(core, id);
          // Checked again because a decline may have removed the component while the call was
          // under way.
          if (core.hasGotNewChatMessageFromANoneFriend()) core.RemoveGotNewChatMessageFromANoneFriend();
        },
        [](const PlayFabError& error) {
          Log::Warning("Befriending a stranger failed: {}", error.ErrorMessage);
          Core().CreateEntity().isAddingOnlineFriendFailed(true);
          ShowPopUp(friends_texts::kAcceptFailed, 3, Rgba::Red());
        });
  }
};

class RemoveGotNewChatMessageFromANoneFriendWithOnDeclineNewFriendRequestFromANoneFriendClickedSystem final
    : public CoreReactiveSystem {
 public:
  explicit RemoveGotNewChatMessageFromANoneFriendWithOnDeclineNewFriendRequestFromANoneFriendClickedSystem(
      Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnDeclineNewFriendRequestFromANoneFriendClicked)) {}

 private:
  bool Filter(const CoreEntity&) const override { return core.hasGotNewChatMessageFromANoneFriend(); }
  // Declining is local: the component goes and the backend is not told. It is done once for the
  // batch, since after a first removal there would be nothing left for a second tap.
  void ExecuteBatch(Batch<CoreEntity>) override { core.RemoveGotNewChatMessageFromANoneFriend(); }
};

class AddingFriendMiniFeature final : public Feature {
 public:
  explicit AddingFriendMiniFeature(Contexts& contexts) : Feature("AddingFriendMiniFeature") {
    // Before the system that serves AddOnlineFriend, so a tap reaches the backend in the same
    // frame.
    Add<CreateAddOnlineFriendWithOnAddFriendRequestClickedSystem>(contexts);
    Add<AddFriendWithAddOnlineFriendSystem>(contexts);
    // Before the decline. Should both taps fall in one frame, the accept has already copied the
    // stranger's id when the component is removed.
    Add<AddFriendWithOnAcceptNewFriendRequestFromANoneFriendClickedSystem>(contexts);
    Add<RemoveGotNewChatMessageFromANoneFriendWithOnDeclineNewFriendRequestFromANoneFriendClickedSystem>(contexts);
  }
};

// --- Removing ---------------------------------------------------------------------------------------------------

class CreateRequestRemoveOnlinePlayWithOnFriendRemoveRequestClickedSystem final : public CoreReactiveSystem {
 public:
  explicit CreateRequestRemoveOnlinePlayWithOnFriendRemoveRequestClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnFriendRemoveRequestClicked)) {}

 private:
  bool Filter(const CoreEntity& click) const override {
    // The list is tested for presence before the next statement reads it; until a first fetch no
    // friend can be removed.
    if (!click.hasOnFriendRemoveRequestClicked() || !core.hasOnlineFriendsListInfo()) return false;
    // Only a player in the last fetched list can be asked about, so a tap on a row that has gone
    // stale does nothing.
    return std::ranges::count(core.onlineFriendsListInfo().InfoList, click.onFriendRemoveRequestClicked().PlayfabId,
                              &FriendInfo::FriendPlayFabId) > 0;
  }
  void Execute(CoreEntity& click) override {
    // Removes nobody yet: the id waits on the context until AcceptedRemoveOnlineFriend arrives.
    // There is one such place, so a second tap before the answer takes over from the first.
    core.ReplaceRequestRemoveOnlineFriend(click.onFriendRemoveRequestClicked().PlayfabId);
  }
};

class RemoveFriendWithAcceptedRemoveOnlineFriendSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveFriendWithAcceptedRemoveOnlineFriendSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::AcceptedRemoveOnlineFriend)) {}

 private:
  // An acceptance carries no id of its own and means nothing without a waiting request.
  bool Filter(const CoreEntity&) const override { return core.hasRequestRemoveOnlineFriend(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (RefuseWithoutLogin(core)) return;
    core.isGlobalLoading(true);
    // Success only leaves a component, which is a fetch cause. The friend's entity goes when the
    // new list no longer names them.
    BackendService::RemoveFriend(
        {.FriendPlayFabId = core.requestRemoveOnlineFriend().FriendPlayfabId},
        [](const RemoveFriendResult&) { Core().CreateEntity().isRemoveingOnlineFriendSuccessful(true); },
        [](const PlayFabError& error) {
          Log::Warning("Removing a friend failed: {}", error.ErrorMessage);
          CoreContext& core = Core();
          core.CreateEntity().isRemoveingOnlineFriendFailed(true);
          core.ReplaceWhatIsPlayerDoing(GamePagesToBrows::InFriendList);
        });
  }
};

class RemoveFriendsMiniFeature final : public Feature {
 public:
  explicit RemoveFriendsMiniFeature(Contexts& contexts) : Feature("RemoveFriendsMiniFeature") {
    // The two steps of a removal, the question and the accepted answer, are joined only by
    // RequestRemoveOnlineFriend on the context.
    Add<CreateRequestRemoveOnlinePlayWithOnFriendRemoveRequestClickedSystem>(contexts);
    Add<RemoveFriendWithAcceptedRemoveOnlineFriendSystem>(contexts);
  }
};

// --- The friend entities ----------------------------------------------------------------------------------------

// Each fetched friend who fits in a row keeps the entity they had: with it their presence, the open chat and the
// unread mark outlive the fetch. Friends no longer listed go, and newcomers take the rows that are free.
class CreateFriendsWithFriendsListSystem final : public CoreReactiveSystem {
 public:
  explicit CreateFriendsWithFriendsListSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnlineFriendsListInfo)) {}

 private:
  bool Filter(const CoreEntity& list) const override { return list.hasOnlineFriendsListInfo(); }
  void Execute(CoreEntity& list) override {
    // A copy, since sorting and cutting must not change the stored list, whose full length
    // RefuseWhenTheListIsFull counts.
    std::vector<FriendInfo> shown = list.onlineFriendsListInfo().InfoList;
    // Descending by name, and before the cut, so it decides who gets a row: of Ali, Bo, Cy and Di
    // with three rows, Di, Cy and Bo are shown and Ali is not. Equal names keep the backend's
    // order.
    std::ranges::stable_sort(shown, std::greater{}, &FriendInfo::TitleDisplayName);
    if (std::ssize(shown) > FriendLimit()) shown.resize(FriendLimit());

    // The live entities that stay, by backend id. Whoever is in the cut list but not in here is a
    // newcomer.
    std::map<std::string, CoreEntity*, std::less<>> kept;
    for (CoreEntity& friend_ : core.GetGroup(CoreMatcher::OnlineFriend)) {
      const std::string& id = friend_.onlineFriend().FriendPlayfabId;
      const bool listed = std::ranges::count(shown, id, &FriendInfo::FriendPlayFabId) > 0;
      // The order of the tests matters: emplace comes last, so only a listed, live entity is
      // entered. It fails for an id already entered, and the second entity of one friend falls
      // through to be destroyed.
      if (listed && !friend_.isCoreDestroyed() && kept.emplace(id, &friend_).second) continue;
      // Only a mark: the entity can still be met in the group afterwards, which is why the loops
      // over friends test isCoreDestroyed.
      friend_.isCoreDestroyed(true);
    }
    for (int spot = 0; spot < std::ssize(shown); ++spot) {
      const FriendInfo& record = shown[spot];
      CoreEntity* friend_ = kept.contains(record.FriendPlayFabId) ? kept[record.FriendPlayFabId] : Bind(record);
      if (!friend_) break;
      // A first spot by descending name, which holds until the requested sort replaces it.
      friend_->ReplaceOnlineFriendUiSpot(spot);
      friend_->ReplaceOnlineFriendName(record.TitleDisplayName);
      // A text without a leading number gives avatar 0.
      friend_->ReplaceOnlineFriendAvatarId(AvatarIdOf(record.Profile.AvatarUrl).value_or(0));
    }
  }

  // What the chat has last said of the player, who may have been heard of before the row was made; offline if nothing.
  int HeardStatusOf(const std::string& id) const {
    // Three ways lead to 0, which the sort takes for offline: nothing heard of anyone, nothing
    // heard of this player, or a heard status of 0.
    if (!core.hasHeardFriendStatuses()) return 0;
    const std::map<std::string, int>& heard = core.heardFriendStatuses().value;
    const auto found = heard.find(id);
    return found == heard.end() ? 0 : found->second;
  }

  // Gives a newcomer an entity and a row. The row is sought first, so that without one, or without
  // a FriendsService, no entity is made that nothing would show.
  CoreEntity* Bind(const FriendInfo& record) {
    FriendView* row = FriendsService::instance ? FriendsService::instance->FreeRow() : nullptr;
    if (!row) {
      Log::Error("No free row for the friend {}", record.FriendPlayFabId);
      return nullptr;
    }
    CoreEntity& friend_ = core.CreateEntity();
    friend_.AddOnlineFriend(record.FriendPlayFabId);
    friend_.AddFriendStatus(HeardStatusOf(record.FriendPlayFabId));
    // The row is bound once the id and the status are set; spot, name and avatar follow from the
    // caller.
    row->Bind(friend_);
    return &friend_;
  }
};

class SortFriendsSystem final : public CoreReactiveSystem {
 public:
  // Either sort component sets off the same order; which of the two arrived makes no difference.
  explicit SortFriendsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SortFriendsByName),
                           Added(CoreMatcher::SortFriendsByLastOnlineTime)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    std::vector<CoreEntity*> friends;
    // The name is required because the comparison reads it without a check.
    for (CoreEntity& friend_ :
         core.GetGroup(CoreMatcher::AllOf(CoreMatcher::OnlineFriend, CoreMatcher::OnlineFriendName))) {
      if (!friend_.isCoreDestroyed()) friends.push_back(&friend_);
    }
    // A friend without a status counts as offline, like one whose status is 0.
    const auto offline = [](const CoreEntity* friend_) {
      return !friend_->hasFriendStatus() || friend_->friendStatus().status == 0;
    };
    // Online Zed, offline Amy and online Bob come out as Bob 0, Zed 1, Amy 2.
    std::ranges::stable_sort(friends, [&](const CoreEntity* a, const CoreEntity* b) {
      // Reached only when one of the two is offline: a goes first exactly when b is the offline
      // one. If both are alike the names decide.
      if (offline(a) != offline(b)) return offline(b);
      return a->onlineFriendName().Name < b->onlineFriendName().Name;
    });
    for (int spot = 0; spot < std::ssize(friends); ++spot) friends[spot]->ReplaceOnlineFriendUiSpot(spot);
  }
};

class MainFriendMiniFeature final : public Feature {
 public:
  explicit MainFriendMiniFeature(Contexts& contexts) : Feature("MainFriendMiniFeature") {
    // Before the sort, which can only order entities that exist and have a name.
    Add<CreateFriendsWithFriendsListSystem>(contexts);
    Add<SortFriendsSystem>(contexts);
  }
};

}  // namespace

// For "12|King" the bar is at 2 and "12" is parsed; without a bar find gives npos, and substr then
// takes the whole text.
std::optional<int> AvatarIdOf(std::string_view avatar_text) {
  return ParseInt(avatar_text.substr(0, avatar_text.find('|')));
}

// Passes over entities marked for destruction, so a friend dropped by the latest list is no longer
// found, even while their entity is still in the group.
CoreEntity* FindFriend(CoreContext& core, std::string_view id) {
  for (CoreEntity& friend_ : core.GetGroup(CoreMatcher::OnlineFriend)) {
    if (friend_.onlineFriend().FriendPlayfabId == id && !friend_.isCoreDestroyed()) return &friend_;
  }
  return nullptr;
}

// Zero without a FriendsService: the list then shows nobody and the full-list check refuses.
int FriendLimit() { return FriendsService::instance ? std::ssize(FriendsService::instance->FriendViews()) : 0; }

// Friend requests during a match go between the list and the adding; game invitations last.
PlayfabFriendsFeature::PlayfabFriendsFeature(Contexts& contexts) : Feature("PlayfabFriendsFeature") {
  Add<FriendsListMiniFeature>(contexts);
  Add<IngameRequestMiniFeature>(contexts);
  Add<AddingFriendMiniFeature>(contexts);
  Add<RemoveFriendsMiniFeature>(contexts);
  // Works from the stored list, which the fetch fills only when its answer comes, so a request
  // made above shows here after the backend has replied.
  Add<MainFriendMiniFeature>(contexts);
  Add<GameInvitationMiniFeature>(contexts);
}

}  // namespace dicehaven
