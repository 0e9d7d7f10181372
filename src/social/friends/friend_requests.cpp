#include "social/friends/friend_requests.h"

#include <algorithm>
#include <set>

#include "app/game_controller.h"
#include "backend/facade/nakama_service.h"
#include "base/log.h"
#include "social/friends/friends_feature.h"
#include "social/friends/friends_views.h"

namespace dicehaven {
namespace {

constexpr float kRefetchDelay = 0.1f;

// The older client keeps a socket of its own, on which the requests arrive as they are made: it logs in as soon as
// the game has, rather than when a request first needs it.
class AuthenticateOlderNakamaClientWithBackendAuthenticateSystem final : public CoreReactiveSystem {
 public:
  explicit AuthenticateOlderNakamaClientWithBackendAuthenticateSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BackendAuthenticate)) {}

 private:
  bool Filter(const CoreEntity& backend) const override {
    return backend.hasBackendAuthenticate() && backend.backendAuthenticate().IsNakama;
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (!NakamaService::instance || NakamaService::instance->Connected()) return;
    NakamaService::instance->Authenticate(
        [] { Log::Info("The friend requests' client has logged in"); },
        [](const std::string& why) { Log::Warning("The friend requests' client could not log in: {}", why); });
  }
};

class DoRequireActionWithNakamaFriendListSystem final : public CoreReactiveSystem {
 public:
  explicit DoRequireActionWithNakamaFriendListSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::NakamaFriendList)) {}

 private:
  bool Filter(const CoreEntity& list) const override { return list.hasNakamaFriendList(); }
  void Execute(CoreEntity& list) override {
    const std::vector<NakamaFriend>& relations = list.nakamaFriendList().friendList->Friends;
    // A friendship that has ended is fetched for again when it is made again.
    std::erase_if(refetched_for_, [&](const std::string& id) {
      return std::ranges::none_of(relations, [&](const NakamaFriend& relation) {
        return relation.User.Id == id && relation.State == NakamaFriend::kMutual;
      });
    });
    for (const NakamaFriend& relation : relations) {
      const std::string& id = relation.User.Id;
      Log::Error("friend.State{}", relation.State);
      if (relation.State == NakamaFriend::kMutual && !FindFriend(core, id)) RefetchOnceFor(id);
      if (relation.State == NakamaFriend::kInvitationReceived && !HasRequestFrom(id)) {
        core.CreateEntity().AddFriendRequest(id);
      }
    }
  }

  // A mutual friend whom the list does not show yet is fetched for once in each friendship. One who finds no row, the
  // list being full, would be found again by every later list.
  void RefetchOnceFor(const std::string& id) {
    if (!refetched_for_.insert(id).second) return;
    Log::Info("{} is a friend now: the list is fetched again", id);
    GameController::instance->DoActionWithDelay(kRefetchDelay, [] { Core().CreateEntity().isUpdateFriendList(true); });
  }

  bool HasRequestFrom(const std::string& id) const {
    for (const CoreEntity& request : core.GetGroup(CoreMatcher::FriendRequest)) {
      if (request.friendRequest().SenderId == id && !request.isCoreDestroyed()) return true;
    }
    return false;
  }

  std::set<std::string> refetched_for_;
};

class DestroyAnsweredFriendRequestsSystem final : public CoreReactiveSystem {
 public:
  explicit DestroyAnsweredFriendRequestsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RequestAnswered)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.isRequestAnswered(); }
  void Execute(CoreEntity& request) override { request.isCoreDestroyed(true); }
};

// A request takes the first row that serves none; a row is free again once its request has gone.
class AddListenersToFriendRequestSystem final : public CoreReactiveSystem {
 public:
  explicit AddListenersToFriendRequestSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::FriendRequest)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasFriendRequest(); }
  void Execute(CoreEntity& request) override {
    FriendRequestView* row = FriendsService::instance ? FriendsService::instance->FreeRequestRow() : nullptr;
    if (!row) return Log::Info("No row is free for the friend request of {}", request.friendRequest().SenderId);
    row->Bind(request);
  }
};

class EditUnansweredFriendRequestSystem final : public CoreReactiveSystem {
 public:
  explicit EditUnansweredFriendRequestSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, AddedOrRemoved(CoreMatcher::FriendRequest)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    core.ReplaceUnAnsweredFriendRequest(core.GetGroup(CoreMatcher::FriendRequest).Count());
  }
};

}  // namespace

NakamaFriendsFeature::NakamaFriendsFeature(Contexts& contexts) : Feature("NakamaFriendsFeature") {
  Add<AuthenticateOlderNakamaClientWithBackendAuthenticateSystem>(contexts);
  Add<DoRequireActionWithNakamaFriendListSystem>(contexts);
  Add<DestroyAnsweredFriendRequestsSystem>(contexts);
  Add<AddListenersToFriendRequestSystem>(contexts);
  Add<EditUnansweredFriendRequestSystem>(contexts);
}

}  // namespace dicehaven
