#include "net/client/server_link.h"

#include <gmock/gmock.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/net/held_sends.h"
#include "engine/net/network.h"
#include "engine/net/network_fixture.h"
#include "engine/net/scripted_peer.h"
#include "protocol/key_codes.h"

namespace dicehaven {
namespace server_link_test {

using namespace std::chrono_literals;
using Keys = QnmKeyCodes;
using testing::ElementsAre;
using testing::ElementsAreArray;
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

// A room as the server keeps it for one member. On that member's write it first passes on something that has nothing
// to do with it, as the server does with whatever it handled before the write, then takes a moment over the write and
// answers it, or answers nothing, as a refused write of keys that the room has never held. A ping is answered in its
// place in the stream, after everything that came before it.
class RoomWithNews {
 public:
  RoomWithNews(MessageView news, std::optional<MessageView> answer)
      : news_(news.Copy()),
        answer_(answer ? std::optional(answer->Copy()) : std::nullopt),
        peer_([this](ScriptedPeer::Caller& caller) {
          FrameReader reader;
          for (std::string bytes; !(bytes = caller.Read()).empty();) {
            reader.Feed(bytes);
            while (std::optional<Frame> frame = reader.Next()) Hear(caller, *frame);
          }
        }) {}

  int port() const { return peer_.port(); }
  static constexpr auto kThinking = 300ms;

 private:
  void Hear(ScriptedPeer::Caller& caller, const Frame& frame) {
    std::string bytes;
    if (frame.kind == FrameKind::Credential) {
      AppendFrame(bytes, MessageView{.content = "1", .keyCode = Keys::OnConnectedToServer});
    } else if (frame.kind == FrameKind::Ping) {
      AppendFrame(bytes, FrameKind::Pong, frame.body);
    } else if (frame.kind == FrameKind::Message) {
      AppendFrame(bytes, MessageView::Of(news_));
      caller.Write(std::exchange(bytes, {}));
      std::this_thread::sleep_for(kThinking);
      if (answer_) AppendFrame(bytes, MessageView::Of(*answer_));
    }
    if (!bytes.empty()) caller.Write(bytes);
  }

  QnmNetworkMessage news_;
  std::optional<QnmNetworkMessage> answer_;
  ScriptedPeer peer_;
};

MessageView RoomEvent(int32_t key_code, std::string_view content) {
  return {.content = content,
          .content2 = "",
          .sender = QnmFields::kServer,
          .channel = QnmFields::kCallbacksChannel,
          .keyCode = key_code};
}

struct NewsCase {
  const char* name;
  int32_t write;  // what the member sends
  MessageView news;
  // Nothing for a write that the server refuses without a word.
  std::optional<MessageView> answer;
};

constexpr char kMove[] = "Dice1¶3:0µBoardData¶moved";

const NewsCase kNewsCases[] = {
    {"the rival's ping", Keys::UpdateRoomProperties, RoomEvent(Keys::InRoomMessage, "25Σ40"),
     RoomEvent(Keys::OnRoomPropertiesUpdate, kMove)},
    {"a chat line", Keys::UpdateRoomProperties, RoomEvent(Keys::InRoomMessage, "9Σgood luck"),
     RoomEvent(Keys::OnRoomPropertiesUpdate, kMove)},
    {"the clock", Keys::UpdateRoomProperties, RoomEvent(Keys::InRoomMessage, "27Σ40_0_90_90"),
     RoomEvent(Keys::OnRoomPropertiesUpdate, kMove)},
    {"a spectator", Keys::UpdateRoomProperties,
     RoomEvent(Keys::OnPlayerEnteredRoom, "watcher∩3∩False∩False∩Type*Spectator"),
     RoomEvent(Keys::OnRoomPropertiesUpdate, kMove)},
    {"the rival's seat", Keys::UpdateRoomProperties, RoomEvent(Keys::OnPlayerPropertiesUpdated, "id*2|Name*Rival"),
     RoomEvent(Keys::OnRoomPropertiesUpdate, kMove)},
    {"the rival's own write", Keys::UpdateRoomProperties, RoomEvent(Keys::OnRoomPropertiesUpdate, "Pass_2¶1"),
     RoomEvent(Keys::OnRoomPropertiesUpdate, kMove)},
    {"the rival's write, and a refusal", Keys::UpdateRoomProperties,
     RoomEvent(Keys::OnRoomPropertiesUpdate, "Pass_2¶1"),
     RoomEvent(Keys::OnRoomPropertiesUpdate, "Dice1¶3:1µBoardData¶before")},
    {"the rival's write, and a refusal with nothing to give back", Keys::UpdateRoomProperties,
     RoomEvent(Keys::OnRoomPropertiesUpdate, "Pass_2¶1"), std::nullopt},
    {"a chat line, and a refusal with nothing to give back", Keys::UpdateRoomProperties,
     RoomEvent(Keys::InRoomMessage, "9Σgood luck"), std::nullopt},
    {"the rival's card, beside the own", Keys::UpdatePlayerProperties,
     RoomEvent(Keys::OnPlayerPropertiesUpdated, "id*2|Name*Rival"),
     RoomEvent(Keys::OnPlayerPropertiesUpdated, "id*1|Name*Sara")},
};

// Between frames the game waits for the answer to its write, so that the frame after it sees the room as the server
// left it. News of anything else is handed over as it comes and does not end that wait; the answer does, and so does
// a refusal, with or without a word, well before the wait would give up.
TEST_F(ServerLinkTest, AWriteIsAwaitedUntilItsOwnAnswerWhateverComesBeforeIt) {
  for (const NewsCase& news_case : kNewsCases) {
    SCOPED_TRACE(news_case.name);
    RoomWithNews room(news_case.news, news_case.answer);
    std::vector<std::string> handed;
    ServerLink link("127.0.0.1", room.port(), {.token = "token"},
                    {.connected = [] {},
                     .received = [&](const QnmNetworkMessage& message) { handed.push_back(message.content); },
                     .closed = [](const std::string&) {}});
    ASSERT_TRUE(RunUntil([&] { return !handed.empty(); })) << "no greeting";

    link.Send({std::string(kMove), QnmFields::kRequest, "p1", QnmFields::kGlobalChannel, news_case.write});
    const auto start = std::chrono::steady_clock::now();
    Network::AwaitOwedAnswers();
    const auto waited = std::chrono::steady_clock::now() - start;
    Network::Deliver();

    std::vector<std::string> expected = {"1", std::string(news_case.news.content)};
    if (news_case.answer) expected.emplace_back(news_case.answer->content);
    EXPECT_THAT(handed, ElementsAreArray(expected));
    EXPECT_GE(waited, RoomWithNews::kThinking) << "the wait ended before the server had handled the write";
    EXPECT_LT(waited, 2s) << "the wait lasted until it gave up";
  }
}

// A server that hangs up without a word: before its greeting, once the game has begun to wait for it, or once the
// game has asked for something and waits for the answer.
class HangingUp {
 public:
  enum class When { BeforeTheGreeting, BeforeTheAnswer };

  explicit HangingUp(When when)
      : peer_([when](ScriptedPeer::Caller& caller) {
          FrameReader reader;
          for (std::string bytes; !(bytes = caller.Read()).empty();) {
            reader.Feed(bytes);
            while (std::optional<Frame> frame = reader.Next()) {
              // The first ping goes once the game awaits the greeting.
              if (when == When::BeforeTheGreeting && frame->kind == FrameKind::Ping) return;
              if (when == When::BeforeTheAnswer && frame->kind == FrameKind::Message) return;
              if (frame->kind == FrameKind::Credential && when == When::BeforeTheAnswer) {
                std::string greeting;
                AppendFrame(greeting, MessageView{.content = "1", .keyCode = Keys::OnConnectedToServer});
                caller.Write(greeting);
              }
            }
          }
        }) {}

  int port() const { return peer_.port(); }

 private:
  ScriptedPeer peer_;
};

// A connection that has ended owes nothing: the wait between frames ends with it, whatever it was waiting for, and the
// frame after it hears of the end.
TEST_F(ServerLinkTest, AnEndedConnectionIsNotWaitedFor) {
  for (const HangingUp::When when : {HangingUp::When::BeforeTheGreeting, HangingUp::When::BeforeTheAnswer}) {
    SCOPED_TRACE(when == HangingUp::When::BeforeTheGreeting ? "before the greeting" : "before the answer");
    HangingUp server(when);
    bool connected = false;
    std::vector<std::string> handed;
    std::optional<std::string> closed;
    ServerLink link("127.0.0.1", server.port(), {.token = "token"},
                    {.connected = [&] { connected = true; },
                     .received = [&](const QnmNetworkMessage& message) { handed.push_back(message.content); },
                     .closed = [&](const std::string& reason) { closed = reason; }});
    ASSERT_TRUE(RunUntil([&] { return connected && (when == HangingUp::When::BeforeTheGreeting || !handed.empty()); }));
    if (when == HangingUp::When::BeforeTheAnswer) {
      link.Send({"room", QnmFields::kRequest, "p1", QnmFields::kGlobalChannel, Keys::JoinRoom});
    }

    const auto start = std::chrono::steady_clock::now();
    Network::AwaitOwedAnswers();
    const auto waited = std::chrono::steady_clock::now() - start;
    Network::Deliver();
    EXPECT_LT(waited, 2s) << "the wait lasted until it gave up";
    EXPECT_TRUE(closed.has_value());
    if (when == HangingUp::When::BeforeTheGreeting) {
      EXPECT_THAT(handed, IsEmpty());
    }
  }
}

}  // namespace server_link_test
}  // namespace dicehaven
