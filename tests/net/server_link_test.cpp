#include "net/client/server_link.h"

#include <gmock/gmock.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/net/held_sends.h"
#include "engine/net/network.h"
#include "engine/net/network_fixture.h"
#include "engine/net/scripted_peer.h"
#include "net/protocol/key_codes.h"

namespace dicehaven {
namespace server_link_test {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// A server that pings once on its own, and then, once that ping is answered, sends a gift with a ping after it, as the
// chat server follows every gift that it passes on. It hears the answers.
class PingingServer {
 public:
  PingingServer()
      : peer_([this](ScriptedPeer::Caller& caller) {
          FrameReader reader;
          for (std::string bytes; !(bytes = caller.Read()).empty();) {
            reader.Feed(bytes);
            while (std::optional<Frame> frame = reader.Next()) Hear(caller, *frame);
          }
        }) {}

  int port() const { return peer_.port(); }
  std::vector<std::string> Pongs() const {
    const std::scoped_lock lock(mutex_);
    return pongs_;
  }
  bool GiftSent() const {
    const std::scoped_lock lock(mutex_);
    return gift_sent_;
  }

 private:
  void Hear(ScriptedPeer::Caller& caller, const Frame& frame) {
    std::string bytes;
    if (frame.kind == FrameKind::Credential) {
      AppendFrame(bytes, FrameKind::Ping, "quiet");
    } else if (frame.kind == FrameKind::Pong && frame.body == "quiet") {
      AppendFrame(bytes, MessageView{.content = "SentActualGift|giver", .keyCode = QnmKeyCodes::Whisper});
      AppendFrame(bytes, FrameKind::Ping, "g1");
    }
    const std::scoped_lock lock(mutex_);
    if (frame.kind == FrameKind::Pong) pongs_.push_back(frame.body);
    if (bytes.empty()) return;
    caller.Write(bytes);
    gift_sent_ = gift_sent_ || frame.kind == FrameKind::Pong;
  }

  mutable std::mutex mutex_;
  std::vector<std::string> pongs_;
  bool gift_sent_ = false;
  // Last, so that its thread stops before the rest goes.
  ScriptedPeer peer_;
};

class ServerLinkTest : public NetworkFixture {
 protected:
  // Serves the sockets, delivering nothing, as between two frames.
  static bool PumpUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) Network::Pump(1ms);
    return condition();
  }
  static void PumpFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) Network::Pump(1ms);
  }
};

// The server forgets a gift once the ping after it is answered. A game killed after the bytes came and before the
// frame that takes the gift has stored it must not have answered: the answer waits for that frame and leaves at its
// end. A ping with nothing before it is answered at once, between frames.
TEST_F(ServerLinkTest, APingIsAnsweredOnlyOnceTheFrameThatTakesWhatCameBeforeItHasEnded) {
  PingingServer server;
  std::vector<std::string> handed;
  ServerLink link("127.0.0.1", server.port(), {.token = "token"},
                  {.connected = [] {},
                   .received = [&](const QnmNetworkMessage& message) { handed.push_back(message.content); },
                   .closed = [](const std::string&) {}});

  ASSERT_TRUE(PumpUntil([&] { return server.GiftSent(); }));
  EXPECT_THAT(server.Pongs(), ElementsAre("quiet"));
  PumpFor(200ms);
  EXPECT_THAT(server.Pongs(), ElementsAre("quiet")) << "answered before the gift was handed over";
  EXPECT_THAT(handed, IsEmpty());

  net_internal::HoldSends();
  Network::Deliver();
  EXPECT_THAT(handed, ElementsAre("SentActualGift|giver"));
  PumpFor(100ms);
  EXPECT_THAT(server.Pongs(), ElementsAre("quiet")) << "answered before the frame's end";
  net_internal::ReleaseSends();
  EXPECT_TRUE(PumpUntil([&] { return server.Pongs().size() == 2; }));
  EXPECT_THAT(server.Pongs(), ElementsAre("quiet", "g1"));
}

}  // namespace server_link_test
}  // namespace dicehaven
