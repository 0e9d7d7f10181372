#include "meta/economy/gifts/gifts_feature.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/game_controller.h"
#include "app/prefs_keys.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "match/match_room.h"
#include "meta/economy/gifts/gift_messages.h"
#include "meta/economy/unsent_changes.h"
#include "net/client/room_client.h"

namespace dicehaven {
namespace {

constexpr int kPlusDaysOfAGift = 7;

// The three counts go up together, under one mark.
UnsentChange UnsentGiftCounts() { return UnsentChange{"Gifts"}; }

struct GiftCounts {
  int stock = 0;
  int given = 0;
  int received = 0;
};

GiftCounts CurrentCounts(CoreContext& core) {
  return {core.myCurrentGiftsStock().Number, core.myNumberOfGiftsToOtherPlayers().Number,
          core.myReceivedGifts().Number};
}

// A count below 0 is none.
void SetCounts(CoreContext& core, const GiftCounts& counts) {
  core.ReplaceMyNumberOfGiftsToOtherPlayers(std::max(counts.given, 0));
  core.ReplaceMyCurrentGiftsStock(std::max(counts.stock, 0));
  core.ReplaceMyReceivedGifts(std::max(counts.received, 0));
}

int StatisticOrZero(const std::vector<StatisticValue>& statistics, std::string_view name) {
  const auto found = std::ranges::find(statistics, name, &StatisticValue::StatisticName);
  return found == statistics.end() ? 0 : found->Value;
}

// The backend's counts replace the device's, unless the device holds a change that the backend has not yet
// confirmed: then the device's win, and go up again.
void ApplyBackendCounts(CoreContext& core, const std::vector<StatisticValue>& statistics) {
  if (UnsentGiftCounts().IsMarked()) {
    Log::Info("The gift counts have changed since the backend last took them: sending them again");
    core.CreateEntity().isSendGiftsStatisticsToPlayfab(true);
    return;
  }
  SetCounts(core, {StatisticOrZero(statistics, PrefsKeys::GetGiftsStockKey()),
                   StatisticOrZero(statistics, PrefsKeys::GetGiftsGivenKey()),
                   StatisticOrZero(statistics, PrefsKeys::GetGiftsReceivedKey())});
}

void RequestUpload(CoreContext& core) { core.CreateEntity().isSendGiftsStatisticsToPlayfab(true); }

void RemoveSentRequest(CoreContext& core) {
  if (core.hasGiftRequestSent()) core.RemoveGiftRequestSent();
  if (core.hasGiftRequestSentRoute()) core.RemoveGiftRequestSentRoute();
}

void RemoveReceivedRequest(CoreContext& core) {
  if (core.hasGiftRequestReceived()) core.RemoveGiftRequestReceived();
  if (core.hasGiftRequestReceivedRoute()) core.RemoveGiftRequestReceivedRoute();
}

// The request is asked for wherever the player is; the stock is looked at here and nowhere else.
void AskToGift(CoreContext& core, const std::string& target) {
  if (core.myCurrentGiftsStock().Number < 1) {
    core.CreateEntity().isNotEnoughGifts(true);
    return;
  }
  core.ReplaceGiftRequestSent(target);
}

class LoadGiftDataInitializeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    SetCounts(core, {Prefs::GetInt(PrefsKeys::GetGiftsStockKey()), Prefs::GetInt(PrefsKeys::GetGiftsGivenKey()),
                     Prefs::GetInt(PrefsKeys::GetGiftsReceivedKey())});
    const std::string accepted = Prefs::GetString(PrefsKeys::GiftAcceptedFromKey());
    if (IsPlausibleBackendId(accepted)) core.ReplaceAcceptedGiftRequester(accepted, GiftRoute::FriendChat);
  }
};

// One load at a time: a second tap while the first is on its way asks nothing more.
class LoadGiftDataWithOnGiftClickedSystem final : public CoreReactiveSystem {
 public:
  explicit LoadGiftDataWithOnGiftClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnGiftsClicked)) {}

 private:
  bool Filter(const CoreEntity& click) const override { return click.isOnGiftsClicked() && IsBackendLoggedIn(core); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (core.isGiftsLoading()) return;
    core.isGiftsLoading(true);
    BackendService::GetPlayerStatistics(
        {},
        [](const GetPlayerStatisticsResult& result) {
          CoreContext& core = Core();
          core.isGiftsLoading(false);
          core.CreateEntity().isLoadingGiftDataSuccessful(true);
          ApplyBackendCounts(core, result.Statistics);
        },
        [](const PlayFabError& error) {
          Log::Warning("The gift counts could not be read: {}", error.ErrorMessage);
          Core().isGiftsLoading(false);
          Core().CreateEntity().isLoadingGiftDataFailed(true);
        });
  }
};

class LoadGiftDataWithPlayfabStatisticsSystem final : public CoreReactiveSystem {
 public:
  explicit LoadGiftDataWithPlayfabStatisticsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayerStatistics)) {}

 private:
  bool Filter(const CoreEntity& backend) const override { return backend.isBackend() && backend.hasPlayerStatistics(); }
  void Execute(CoreEntity& backend) override { ApplyBackendCounts(core, backend.playerStatistics().value); }
};

void StoreCounts(CoreContext& core) {
  const GiftCounts counts = CurrentCounts(core);
  Prefs::SetInt(PrefsKeys::GetGiftsStockKey(), counts.stock);
  Prefs::SetInt(PrefsKeys::GetGiftsGivenKey(), counts.given);
  Prefs::SetInt(PrefsKeys::GetGiftsReceivedKey(), counts.received);
}

class SaveGiftsDataToPrefsSystem final : public CoreReactiveSystem {
 public:
  explicit SaveGiftsDataToPrefsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MyCurrentGiftsStock),
                           Added(CoreMatcher::MyNumberOfGiftsToOtherPlayers), Added(CoreMatcher::MyReceivedGifts)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override { StoreCounts(core); }
};

// A new friend to gift drops whatever exchange was under way, with its words in the chat.
class RemoveGiftComponentsWithOnFriendChosenToSendGiftSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveGiftComponentsWithOnFriendChosenToSendGiftSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnFriendChosenToSendGiftClicked)) {}

 private:
  bool Filter(const CoreEntity& friend_) const override { return friend_.isOnFriendChosenToSendGiftClicked(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    RemoveSentRequest(core);
    RemoveReceivedRequest(core);
    constexpr std::array kWords{kGiftAcceptedMessage.chat_word, kActualGiftMessage.chat_word,
                                kGiftDeclinedMessage.chat_word, kGiftRequestMessage.chat_word};
    for (CoreEntity& message : core.GetGroup(CoreMatcher::ChatMessage)) {
      if (std::ranges::find(kWords, message.chatMessage().Msg) != kWords.end()) message.Destroy();
    }
  }
};

class IncreaseGiftStockWithBuyingGiftSuccessfulSystem final : public CoreReactiveSystem {
 public:
  explicit IncreaseGiftStockWithBuyingGiftSuccessfulSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BuyingGiftSuccessful)) {}

 private:
  bool Filter(const CoreEntity& purchase) const override { return purchase.hasBuyingGiftSuccessful(); }
  void Execute(CoreEntity& purchase) override {
    const int stock = core.hasMyCurrentGiftsStock() ? core.myCurrentGiftsStock().Number : 0;
    core.ReplaceMyCurrentGiftsStock(stock + purchase.buyingGiftSuccessful().NumberOfBoughtGifts);
    RequestUpload(core);
  }
};

class CreateGiftRequestSentWithOnFriendChosendToSendGiftClickedSystem final : public CoreReactiveSystem {
 public:
  explicit CreateGiftRequestSentWithOnFriendChosendToSendGiftClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnFriendChosenToSendGiftClicked)) {}

 private:
  bool Filter(const CoreEntity& friend_) const override {
    return friend_.isOnFriendChosenToSendGiftClicked() && friend_.hasOnlineFriend();
  }
  void Execute(CoreEntity& friend_) override { AskToGift(core, friend_.onlineFriend().FriendPlayfabId); }
};

class CreateGiftRequestSentWithOnOpponentChosenToSendGiftClickedSystem final : public CoreReactiveSystem {
 public:
  explicit CreateGiftRequestSentWithOnOpponentChosenToSendGiftClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnOpponentChosenToSendGiftClicked)) {}

 private:
  bool Filter(const CoreEntity& click) const override { return click.hasOnOpponentChosenToSendGiftClicked(); }
  void Execute(CoreEntity& click) override { AskToGift(core, click.onOpponentChosenToSendGiftClicked().PlayfabId); }
};

// The request chooses the way of the whole exchange. In the room it names its giver: the receiver accepts no other
// name than that of the seat across the board.
class SendGiftRequestSystem final : public CoreReactiveSystem {
 public:
  explicit SendGiftRequestSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::GiftRequestSent)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasGiftRequestSent(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    const GiftRoute route = CurrentGiftRoute(core);
    core.ReplaceGiftRequestSentRoute(route);
    SendGiftMessage(kGiftRequestMessage, route, core.giftRequestSent().TargetsPlayfabId, OwnBackendId());
  }
};

// The answer goes back the way the request came.
void Answer(CoreContext& core, const GiftMessage& answer) {
  const std::string giver = core.giftRequestReceived().FromPlayfabId;
  const GiftRoute route =
      core.hasGiftRequestReceivedRoute() ? core.giftRequestReceivedRoute().Value : GiftRoute::FriendChat;
  if (answer.op_code == kGiftAcceptedMessage.op_code) {
    core.ReplaceAcceptedGiftRequester(giver, route);
    // Stored in this frame, before the answer goes in the next: a game that ends before the gift arrives still takes
    // it when the server brings it at the next start. A match's room does not outlive the game.
    if (route == GiftRoute::FriendChat) Prefs::SetString(PrefsKeys::GiftAcceptedFromKey(), giver);
  }
  SendGiftMessage(answer, route, giver, giver);
}

class SendGiftRequestAcceptedSystem final : public CoreReactiveSystem {
 public:
  explicit SendGiftRequestAcceptedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnGiftRequestReceivedAcceptClicked)) {}

 private:
  bool Filter(const CoreEntity& click) const override {
    return click.isOnGiftRequestReceivedAcceptClicked() && core.hasGiftRequestReceived();
  }
  void ExecuteBatch(Batch<CoreEntity>) override { Answer(core, kGiftAcceptedMessage); }
};

class SendGiftRequestDeclinedSystem final : public CoreReactiveSystem {
 public:
  explicit SendGiftRequestDeclinedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnGiftRequestReceivedDeclinedClicked)) {}

 private:
  bool Filter(const CoreEntity& click) const override {
    return click.isOnGiftRequestReceivedDeclinedClicked() && core.hasGiftRequestReceived();
  }
  void ExecuteBatch(Batch<CoreEntity>) override { Answer(core, kGiftDeclinedMessage); }
};

class RemoveGiftRequestReceivedSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveGiftRequestReceivedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnGiftRequestReceivedAcceptClicked),
                           Added(CoreMatcher::OnGiftRequestReceivedDeclinedClicked)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override { RemoveReceivedRequest(core); }
};

class CreateSendActualGiftSystem final : public CoreReactiveSystem {
 public:
  explicit CreateSendActualGiftSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::TargetAcceptedGiftRequest)) {}

 private:
  bool Filter(const CoreEntity& reply) const override {
    return reply.isTargetAcceptedGiftRequest() && core.hasGiftRequestSent();
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    core.CreateEntity().AddSendActualGift(core.giftRequestSent().TargetsPlayfabId);
  }
};

// A gift given by the friend chat stands as given only once the server has taken it, which it has when it answers a
// ping that left after the gift. One that a lost connection or the game's end may have taken down goes again over the
// next connection; its receiver takes a gift once, so one that had arrived and comes again is dropped there.
constexpr char kUntakenGiftsKey[] = "GiftsUntaken";
// Long enough for the chat to have handed the gift's word to the connection.
constexpr float kSecondsToLeave = 0.2f;

std::vector<std::string> UntakenGifts() { return SplitSkippingEmpty(Prefs::GetString(kUntakenGiftsKey), ","); }

void ForgetUntakenGift(const std::string& receiver) {
  std::vector<std::string> receivers = UntakenGifts();
  if (const auto found = std::ranges::find(receivers, receiver); found != receivers.end()) receivers.erase(found);
  receivers.empty() ? Prefs::DeleteKey(kUntakenGiftsKey) : Prefs::SetString(kUntakenGiftsKey, Join(receivers, ","));
}

void SendGiftAgainOnceConnected(const std::string& receiver);

void AwaitTheServerTakingTheGift(const std::string& receiver) {
  GameController::instance->DoActionWithDelay(kSecondsToLeave, [receiver] {
    const DizozezaMirror::SentMark mark = DizozezaMirror::MarkSent();
    GameController::instance->DoActionWithDelay(
        [mark] { return !DizozezaMirror::IsOfThisLink(mark) || DizozezaMirror::HasTaken(mark); },
        [mark, receiver] {
          DizozezaMirror::HasTaken(mark) ? ForgetUntakenGift(receiver) : SendGiftAgainOnceConnected(receiver);
        });
  });
}

void SendGiftAgainOnceConnected(const std::string& receiver) {
  GameController::instance->DoActionWithDelay(&DizozezaMirror::IsConnected, [receiver] {
    // Refused meanwhile, it has come back.
    if (std::ranges::count(UntakenGifts(), receiver) == 0) return;
    Log::Info("The gift to {} goes again, as the server may not have taken it", receiver);
    SendGiftMessage(kActualGiftMessage, GiftRoute::FriendChat, receiver, receiver);
    AwaitTheServerTakingTheGift(receiver);
  });
}

// Those that the last run gave and the server may not have taken.
class SendUntakenGiftsInitializeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    for (const std::string& receiver : UntakenGifts()) {
      if (!IsPlausibleBackendId(receiver)) {
        Log::Warning("Forgetting an untaken gift to \"{}\", which is no player", receiver);
        ForgetUntakenGift(receiver);
        continue;
      }
      SendGiftAgainOnceConnected(receiver);
    }
  }
};

// The gift goes the way the request went, whatever screen the player is on by now.
class SendActualGiftSystem final : public CoreReactiveSystem {
 public:
  explicit SendActualGiftSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SendActualGift)) {}

 private:
  bool Filter(const CoreEntity& gift) const override { return gift.hasSendActualGift() && core.hasGiftRequestSent(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    const std::string target = core.giftRequestSent().TargetsPlayfabId;
    const GiftRoute route = core.hasGiftRequestSentRoute() ? core.giftRequestSentRoute().Value : GiftRoute::FriendChat;
    SendGiftMessage(kActualGiftMessage, route, target, target);
    if (route != GiftRoute::FriendChat) return;
    std::vector<std::string> receivers = UntakenGifts();
    receivers.push_back(target);
    Prefs::SetString(kUntakenGiftsKey, Join(receivers, ","));
    AwaitTheServerTakingTheGift(target);
  }
};

// After the gift has gone, which still needed the target.
class RemoveGiftRequestSentSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveGiftRequestSentSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::TargetDeclinedGiftRequest),
                           Added(CoreMatcher::TargetAcceptedGiftRequest)) {}

 private:
  bool Filter(const CoreEntity&) const override { return core.hasGiftRequestSent(); }
  void ExecuteBatch(Batch<CoreEntity>) override { RemoveSentRequest(core); }
};

class DecreaseGiftStockWithSendActualGiftSystem final : public CoreReactiveSystem {
 public:
  explicit DecreaseGiftStockWithSendActualGiftSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SendActualGift)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (core.hasMyCurrentGiftsStock()) core.ReplaceMyCurrentGiftsStock(core.myCurrentGiftsStock().Number - 1);
    RequestUpload(core);
  }
};

// The server could not keep a gift for a player who is away: what the gift took comes back, as if it had not gone. The
// counts are stored in the frame that forgets the untaken gift, so that one write of the stored settings has both, and
// a game ended in the next frame has not paid for a gift that went nowhere.
class GiveBackRefusedGiftSystem final : public CoreReactiveSystem {
 public:
  explicit GiveBackRefusedGiftSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::GiftRefused)) {}

 private:
  bool Filter(const CoreEntity& refusal) const override { return refusal.hasGiftRefused(); }
  void Execute(CoreEntity& refusal) override {
    Log::Info("The server could not keep the gift for {}, who is away: it comes back",
              refusal.giftRefused().TargetsPlayfabId);
    GiftCounts counts = CurrentCounts(core);
    ++counts.stock;
    --counts.given;
    SetCounts(core, counts);
    StoreCounts(core);
    RequestUpload(core);
    ForgetUntakenGift(refusal.giftRefused().TargetsPlayfabId);
  }
};

class IncreaseMyGiftsReceivedWithActualGiftReceivedSystem final : public CoreReactiveSystem {
 public:
  explicit IncreaseMyGiftsReceivedWithActualGiftReceivedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RecievedActualGift)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    core.ReplaceMyReceivedGifts(core.myReceivedGifts().Number + 1);
    RequestUpload(core);
  }
};

// After the stock has gone down: the counts are stored in the frame of the gift, with the receiver's id that sends it
// again, so that a game ended in the next frame has not given a gift for nothing.
class IncreaseMyGivenGiftsWithActualGiftSentSystem final : public CoreReactiveSystem {
 public:
  explicit IncreaseMyGivenGiftsWithActualGiftSentSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SendActualGift)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    core.ReplaceMyNumberOfGiftsToOtherPlayers(core.myNumberOfGiftsToOtherPlayers().Number + 1);
    StoreCounts(core);
    RequestUpload(core);
  }
};

class ConsumeGiftWithActualGiftReceivedSystem final : public CoreReactiveSystem {
 public:
  explicit ConsumeGiftWithActualGiftReceivedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RecievedActualGift)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override { core.CreateEntity().AddBoughtPlusMemberShip(kPlusDaysOfAGift); }
};

// Marked until the backend has the counts: a read before that keeps the device's and sends them again.
class SendGiftStatisticsToPlayfabSystem final : public CoreReactiveSystem {
 public:
  explicit SendGiftStatisticsToPlayfabSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SendGiftsStatisticsToPlayfab)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    SetCounts(core, CurrentCounts(core));
    const GiftCounts counts = CurrentCounts(core);
    UnsentGiftCounts().SendStatistics({{PrefsKeys::GetGiftsStockKey(), counts.stock},
                                       {PrefsKeys::GetGiftsGivenKey(), counts.given},
                                       {PrefsKeys::GetGiftsReceivedKey(), counts.received}});
  }
};

}  // namespace

GiftsFeature::GiftsFeature(Contexts& contexts) : Feature("GiftsFeature") {
  Add<LoadGiftDataInitializeSystem>(contexts);
  Add<SendUntakenGiftsInitializeSystem>(contexts);
  Add<LoadGiftDataWithOnGiftClickedSystem>(contexts);
  Add<LoadGiftDataWithPlayfabStatisticsSystem>(contexts);
  Add<SaveGiftsDataToPrefsSystem>(contexts);
  Add<RemoveGiftComponentsWithOnFriendChosenToSendGiftSystem>(contexts);
  Add<IncreaseGiftStockWithBuyingGiftSuccessfulSystem>(contexts);
  Add<CreateGiftRequestSentWithOnFriendChosendToSendGiftClickedSystem>(contexts);
  Add<CreateGiftRequestSentWithOnOpponentChosenToSendGiftClickedSystem>(contexts);
  Add<SendGiftRequestSystem>(contexts);
  Add<SendGiftRequestAcceptedSystem>(contexts);
  Add<SendGiftRequestDeclinedSystem>(contexts);
  Add<RemoveGiftRequestReceivedSystem>(contexts);
  Add<CreateSendActualGiftSystem>(contexts);
  Add<SendActualGiftSystem>(contexts);
  Add<RemoveGiftRequestSentSystem>(contexts);
  Add<DecreaseGiftStockWithSendActualGiftSystem>(contexts);
  Add<IncreaseMyGivenGiftsWithActualGiftSentSystem>(contexts);
  Add<GiveBackRefusedGiftSystem>(contexts);
  Add<SendGiftStatisticsToPlayfabSystem>(contexts);
}

GiftArrivalsFeature::GiftArrivalsFeature(Contexts& contexts) : Feature("GiftArrivalsFeature") {
  Add<IncreaseMyGiftsReceivedWithActualGiftReceivedSystem>(contexts);
  Add<ConsumeGiftWithActualGiftReceivedSystem>(contexts);
}

}  // namespace dicehaven
