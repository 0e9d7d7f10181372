/*
 * Carries short texts, each marked with an op code, between Core entities and the room connection.
 * A request entity is sent at once or after a countdown, and is destroyed when it has been handed
 * over. An arriving text becomes a new entity, from which the systems derived from
 * OnlineMessageSystem pick the op code they were built with.
 */
#include "net/client/in_room_messages.h"

#include "base/log.h"
#include "net/client/room_client.h"

namespace dicehaven {
namespace {

class AddDelayToOnlineMessageSystem final : public CoreReactiveSystem {
 public:
  explicit AddDelayToOnlineMessageSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SendOnlineMessageAfterDelay)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasSendOnlineMessageAfterDelay(); }
  void Execute(CoreEntity& request) override {
    // The request itself carries the countdown and stays alive, since it still holds the message
    // to be sent.
    request.ReplaceDecreasingTimerCore(request.sendOnlineMessageAfterDelay().Delay);
  }
};

class SendOnlineMessageSystem final : public CoreReactiveSystem {
 public:
  explicit SendOnlineMessageSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SendOnlineMessage)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasSendOnlineMessage(); }
  void Execute(CoreEntity& request) override {
    // Both names refer to data in the request, so it may be destroyed only after the sending.
    const auto& [op_code, text] = request.sendOnlineMessage();
    // Outside a room the text is dropped, and the request is destroyed all the same, so it is not
    // tried again later.
    PhotonSendAndReceiveService::SendEvent(op_code, text);
    request.Destroy();
  }
};

class SendOnlineMessageWithTimerSystem final : public CoreReactiveSystem {
 public:
  explicit SendOnlineMessageWithTimerSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::AllOf(CoreMatcher::DecreasingTimerCore,
                                                              CoreMatcher::SendOnlineMessageAfterDelay))) {}

 private:
  // Setting the countdown wakes this system too, so the value decides. Exactly 0 is still too
  // early: a request with a delay of 0 goes out only once its countdown has fallen below zero.
  bool Filter(const CoreEntity& request) const override {
    return request.hasSendOnlineMessageAfterDelay() && request.hasDecreasingTimerCore() &&
           request.decreasingTimerCore().Value < 0;
  }
  void Execute(CoreEntity& request) override {
    const auto& message = request.sendOnlineMessageAfterDelay();
    PhotonSendAndReceiveService::SendEvent(message.OpCode, message.Message);
    request.Destroy();
  }
};

}  // namespace

// Each derived system is woken by messages of other op codes as well and turns them away here. Two
// systems with the same op code both get the message.
bool OnlineMessageSystem::Filter(const CoreEntity& message) const {
  return message.hasOnlineMessageReceived() && message.onlineMessageReceived().OpCode == op_code_;
}

void OnlineMessageSystem::Execute(CoreEntity& message) { OnMessage(message.onlineMessageReceived().Message); }

void PhotonSendAndReceiveService::SendEvent(int op_code, std::string text) {
  if (DizozezaMirror::InRoom()) DizozezaMirror::SendInRoomMessage(InRoomMessage{op_code, std::move(text)}.ToText());
}

void PhotonSendAndReceiveService::NetworkingClientOnEventReceived(std::string_view content) {
  std::optional<InRoomMessage> message = InRoomMessage::Parse(content);
  if (!message) return Log::Warning("Ignoring an in-room message without an op code: {}", content);
  Log::Info("This is the received message: ({}) {}", message->op_code, message->text);
  // The text is moved out here, so the log line that prints it has to come first.
  Core().CreateEntity().AddOnlineMessageReceived(message->op_code, std::move(message->text));
}

PhotonSendAndReceiveFeature::PhotonSendAndReceiveFeature(Contexts& contexts) : Feature("PhotonSendAndReceiveFeature") {
  Add<AddDelayToOnlineMessageSystem>(contexts);
  Add<SendOnlineMessageSystem>(contexts);
  Add<SendOnlineMessageWithTimerSystem>(contexts);
}

}  // namespace dicehaven
