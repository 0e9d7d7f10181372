#include "net/client/server_link.h"

#include <algorithm>

#include "base/log.h"
#include "protocol/key_codes.h"

namespace dicehaven {
namespace {

using Keys = QnmKeyCodes;
using namespace std::chrono_literals;

constexpr WallDuration kPingInterval = 2s;
// Counted in pings rather than seconds, so that a stall of our own is not held against the server.
constexpr int kMostSilentTicks = 4;
constexpr WallDuration kAnswerTimeOut = 5s;

template <int32_t... Codes>
constexpr int32_t kAnyOf[] = {Codes...};

// The last event of each way in which the server may answer.
std::span<const int32_t> AnswersTo(int32_t request) {
  switch (request) {
    case Keys::CreateRoom: return kAnyOf<Keys::OnMasterClientSwitched, Keys::OnCreatedRoomFailed>;
    case Keys::JoinRoom:
      return kAnyOf<Keys::OnMasterClientSwitched, Keys::OnJoinedSpecificRoomFailed, Keys::ServerIsPaused>;
    case Keys::JoinRandomRoom:
      return kAnyOf<Keys::OnMasterClientSwitched, Keys::OnJoinedRoomFailed, Keys::ServerIsPaused>;
    case Keys::UniqueId: return kAnyOf<Keys::CountOfPlayersInRoom>;
    case Keys::LeaveRoom: return kAnyOf<Keys::OnLeftRoom>;
    case Keys::JoinLobby: return kAnyOf<Keys::OnJoinedLobby>;
    case Keys::LeaveLobby: return kAnyOf<Keys::OnLeftLobby>;
    case Keys::Subscription: return kAnyOf<Keys::SubscriptionDelivery>;
    default: return {};
  }
}

// Requests that the server handles as they come and in order: whatever it says to them, an echo, a refusal or nothing
// at all, leaves before the pong of the next ping. Their answers cannot be told by their key codes, since the others in
// the room hear the same events of their own writes, a message has no answer, and a write that the server refuses may
// have none. A private message has none either; the pong tells its sender that the server has it, a gift among them.
bool IsHandledAtOnce(int32_t request) {
  return request == Keys::UpdateRoomProperties || request == Keys::UpdatePlayerProperties ||
         request == Keys::InRoomMessage || request == Keys::Whisper;
}

// Only the last few digits, which always fit a ping.
std::string PingBody(int number) { return std::to_string(number % 1'000'000); }

}  // namespace

ServerLink::ServerLink(const std::string& host, int port, const Credential& credential, Handlers handlers)
    : handlers_(std::move(handlers)),
      connection_(host, port,
                  {.connected =
                       [this] {
                         // Not before now: a connect that fails owes no greeting.
                         if (!greeted_) Await(kAnyOf<Keys::OnConnectedToServer>);
                         SendPing();
                         std::function(handlers_.connected)();
                       },
                   .closed = handlers_.closed,
                   .arrived = [this](std::string_view bytes) { OnBytes(bytes); },
                   // Nothing more can come, so nothing is awaited any longer.
                   .ended = [this] { awaited_.clear(); }}),
      keep_alive_(kPingInterval, [this] { KeepAlive(); }) {
  SendFrame(FrameKind::Credential, credential.ToText());
}

void ServerLink::Send(const QnmNetworkMessage& message) {
  std::string bytes;
  if (!AppendFrame(bytes, MessageView::Of(message))) {
    return Log::Error("A message with key code {} is too long to send", message.keyCode);
  }
  connection_.Send(bytes);
  if (!IsHandledAtOnce(message.keyCode)) return Await(AnswersTo(message.keyCode));
  if (!connection_.IsOpen()) return;
  SendPing();
  Await({}, pings_sent_);
}

void ServerLink::OnBytes(std::string_view bytes) {
  silent_ticks_ = 0;
  reader_.Feed(bytes);
  while (std::optional<Frame> frame = reader_.Next()) {
    if (frame->kind == FrameKind::Message) {
      OnMessage(std::move(frame->message));
    } else if (frame->kind == FrameKind::Ping) {
      Answer(std::move(frame->body));
    } else if (frame->kind == FrameKind::Pong) {
      ++pongs_received_;
      if (frame->body == PingBody(pings_sent_)) round_trip_ = std::chrono::steady_clock::now() - ping_sent_at_;
      SettleUpTo(frame->body);
    }
  }
  if (reader_.fault()) Abort(reader_.fault());
}

void ServerLink::OnMessage(QnmNetworkMessage message) {
  greeted_ = true;
  const auto answered = std::ranges::find_if(awaited_, [&message](const Awaited& awaited) {
    return std::ranges::count(awaited.key_codes, message.keyCode) > 0;
  });
  if (answered != awaited_.end()) awaited_.erase(answered);
  ++unhanded_;
  connection_.Post([this, received = handlers_.received, message = std::move(message)] {
    --unhanded_;
    received(message);
  });
}

// The server takes the answer to a ping for a receipt of everything that it sent before it, a gift among them. So
// while messages are still on their way to the game, the answer waits behind them: it is sent in the frame that hands
// them over, and so leaves only once that frame has stored what it took from them. With nothing on its way, as
// between frames on a quiet connection, it goes at once.
void ServerLink::Answer(std::string ping) {
  if (unhanded_ == 0) return SendFrame(FrameKind::Pong, ping);
  connection_.Post([this, ping = std::move(ping)] { SendFrame(FrameKind::Pong, ping); });
}

void ServerLink::Await(std::span<const int32_t> key_codes, int receipt) {
  if ((key_codes.empty() && receipt == 0) || !connection_.IsOpen()) return;
  std::erase_if(awaited_, [](const Awaited& awaited) { return !awaited.debt.IsOwed(); });
  awaited_.push_back({key_codes, receipt, OwedAnswer(kAnswerTimeOut)});
}

// Pongs come in the order of their pings, so one settles every request sent before its ping.
void ServerLink::SettleUpTo(std::string_view pong) {
  const auto last = std::ranges::find_if(awaited_.rbegin(), awaited_.rend(), [pong](const Awaited& awaited) {
    return awaited.receipt != 0 && PingBody(awaited.receipt) == pong;
  });
  if (last == awaited_.rend()) return;
  const auto end = last.base();
  awaited_.erase(std::remove_if(awaited_.begin(), end, [](const Awaited& awaited) { return awaited.receipt != 0; }),
                 end);
}

void ServerLink::KeepAlive() {
  if (!connection_.IsOpen()) return;
  if (++silent_ticks_ > kMostSilentTicks) return Abort("the server has fallen silent");
  SendPing();
}

void ServerLink::SendPing() {
  ping_sent_at_ = std::chrono::steady_clock::now();
  SendFrame(FrameKind::Ping, PingBody(++pings_sent_));
}

void ServerLink::SendFrame(FrameKind kind, std::string_view body) {
  std::string bytes;
  AppendFrame(bytes, kind, body);
  connection_.Send(bytes);
}

void ServerLink::Abort(const std::string& reason) { connection_.Close(reason); }

}  // namespace dicehaven
