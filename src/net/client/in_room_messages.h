#pragma once

#include <string>
#include <string_view>

#include "ecs/ecs.h"
#include "protocol/op_codes.h"

// Small texts between the members of a room: cube offers, rematch requests, stickers. Ask with SendOnlineMessage (or
// SendOnlineMessageAfterDelay) on a new Core entity; the others get a one-frame OnlineMessageReceived.
namespace dicehaven {

inline void SendOnlineMessage(int op_code, std::string text) {
  Core().CreateEntity().AddSendOnlineMessage(op_code, std::move(text));
}

// A system that handles the received messages of one op code.
class OnlineMessageSystem : public CoreReactiveSystem {
 protected:
  OnlineMessageSystem(Contexts& contexts, int op_code)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnlineMessageReceived)), op_code_(op_code) {}

  // The text comes from a peer and may be anything.
  virtual void OnMessage(const std::string& text) = 0;

 private:
  bool Filter(const CoreEntity& message) const final;
  void Execute(CoreEntity& message) final;

  int op_code_;
};

struct PhotonSendAndReceiveService {
  // Does nothing outside a room.
  static void SendEvent(int op_code, std::string text);
  static void NetworkingClientOnEventReceived(std::string_view content);
};

class PhotonSendAndReceiveFeature final : public Feature {
 public:
  explicit PhotonSendAndReceiveFeature(Contexts& contexts);
};

}  // namespace dicehaven
