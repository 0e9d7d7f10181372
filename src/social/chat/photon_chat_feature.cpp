#include "social/chat/photon_chat_feature.h"

#include <map>
#include <string>

#include "app/game_controller.h"
#include "social/chat/conversation.h"
#include "social/chat/photon_chat_service.h"

namespace dicehaven {
namespace {

void SendBrowsingPage(const CoreContext& core) {
  if (core.hasWhatIsPlayerDoing()) {
    PhotonChatService::instance->SetMyChatStatus(static_cast<int>(core.whatIsPlayerDoing().BrowsingPage));
  }
}

// The server forgets a connection's friends with it, so every connection gets them again.
class SendMyFriendListToChatRoomWithPhotonChatConnectedSystem final : public CoreReactiveSystem {
 public:
  explicit SendMyFriendListToChatRoomWithPhotonChatConnectedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PhotonChatConnected)) {}

 private:
  bool Filter(const CoreEntity& connected) const override { return connected.isPhotonChatConnected(); }
  void ExecuteBatch(Batch<CoreEntity>) override { PhotonChatService::instance->SendMyFriendsToChatServer(); }
};

class SendMyFriendListToChatRoomWithUpdateFriendListSystem final : public CoreReactiveSystem {
 public:
  explicit SendMyFriendListToChatRoomWithUpdateFriendListSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::UpdateFriendListSuccessful)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override { PhotonChatService::instance->SendMyFriendsToChatServer(); }
};

// The server repeats a friend's status every few seconds: only a change is written, so that nothing that listens to
// the status wakes for a repeat. A status may come before the friend's row is made, as when the server answers the
// list of friends in the frame in which the list arrives: each id's last is kept, and the row is made with it.
class AddFriendStatusWithChatStatusUpdateSystem final : public CoreReactiveSystem {
 public:
  explicit AddFriendStatusWithChatStatusUpdateSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnPhotonChatStatusUpdate)) {}

 private:
  static constexpr float kSortDelaySeconds = 0.05f;
  // The server tells of the friends that the game has named to it, a thousand at most.
  static constexpr size_t kMostHeard = 1000;

  bool Filter(const CoreEntity& update) const override { return update.hasOnPhotonChatStatusUpdate(); }
  void Execute(CoreEntity& update) override {
    const auto& [user, status] = update.onPhotonChatStatusUpdate();
    if (!core.hasHeardFriendStatuses()) core.ReplaceHeardFriendStatuses({});
    std::map<std::string, int>& heard = core.heardFriendStatuses().value;
    if (heard.size() < kMostHeard || heard.contains(user)) heard[user] = status;
    for (CoreEntity& friend_ : core.GetGroup(CoreMatcher::OnlineFriend)) {
      if (friend_.onlineFriend().FriendPlayfabId != user || friend_.isCoreDestroyed()) continue;
      if (friend_.hasFriendStatus() && friend_.friendStatus().status == status) return;
      friend_.ReplaceFriendStatus(status);
      GameController::instance->DoActionWithDelay(
          kSortDelaySeconds, [] { Core().CreateEntity().AddSortFriendsByName(SortModel::Descending); });
      return;
    }
  }
};

class CallBacksAndMainChatMiniFeature final : public Feature {
 public:
  explicit CallBacksAndMainChatMiniFeature(Contexts& contexts) : Feature("CallBacksAndMainChatMiniFeature") {
    Add<SendMyFriendListToChatRoomWithPhotonChatConnectedSystem>(contexts);
    Add<SendMyFriendListToChatRoomWithUpdateFriendListSystem>(contexts);
    Add<AddFriendStatusWithChatStatusUpdateSystem>(contexts);
  }
};

class RemovePhotonChatConnectedSystem final : public CoreReactiveSystem {
 public:
  explicit RemovePhotonChatConnectedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnPhotonChatDisconnected)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override { core.isPhotonChatConnected(false); }
};

class SetChatStatusWithChatConnectedSystem final : public CoreReactiveSystem {
 public:
  explicit SetChatStatusWithChatConnectedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PhotonChatConnected)) {}

 private:
  bool Filter(const CoreEntity& connected) const override { return connected.isPhotonChatConnected(); }
  void ExecuteBatch(Batch<CoreEntity>) override { SendBrowsingPage(core); }
};

class SetChatStatusWithWhatIsPlayerDoingSystem final : public CoreReactiveSystem {
 public:
  explicit SetChatStatusWithWhatIsPlayerDoingSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::WhatIsPlayerDoing)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (core.isPhotonChatConnected()) SendBrowsingPage(core);
  }
};

}  // namespace

PhotonChatFeature::PhotonChatFeature(Contexts& contexts) : Feature("PhotonChatFeature") {
  Add<CallBacksAndMainChatMiniFeature>(contexts);
  Add<RemovePhotonChatConnectedSystem>(contexts);
  Add<SetChatStatusWithChatConnectedSystem>(contexts);
  Add<SetChatStatusWithWhatIsPlayerDoingSystem>(contexts);
  Add<FriendChatConversation>(contexts);
}

}  // namespace dicehaven
