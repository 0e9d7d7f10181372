/*
 * Reads frames from each connection, proves its player and hands the requests to the rooms or the
 * chat. A peer moves from awaiting its credential, through the check and the proof, to identified.
 * OnBytes feeds the peer's reader, ServeFrames takes the frames one at a time, and the functions
 * it calls return a fault, which ends in Drop, or null to go on. The credential's check and the
 * write of gifts finish later and come back with the connection's id, by which the peer is looked
 * up again, since it may be gone. A timer of one second drives the deadlines.
 */
#include "server/gateway.h"

#include <ctime>
#include <utility>

#include "base/log.h"
#include "protocol/key_codes.h"
#include "server/net/sender_log.h"
#include "server/send.h"

namespace dicehaven::server {
namespace {

using Keys = QnmKeyCodes;
using namespace std::chrono_literals;

constexpr size_t kMaxHeldBytes = 64 * 1024;
constexpr size_t kMaxGameNameBytes = 128;
// A peer is pinged after one patience of silence, and given up after this many.
constexpr int kPatiencesOfSilence = 3;

// Relies on the chat's key codes lying side by side from Global to TeamMembers; a code outside
// that range goes to the rooms.
bool IsChatKey(int key_code) { return key_code >= Keys::Global && key_code <= Keys::TeamMembers; }

}  // namespace

// `settings` is kept by reference and must outlive the gateway, but the chat's clock copies the
// offset here. The rooms take random_, which is built before them because it is declared before
// them.
Gateway::Gateway(Transport& transport, Check check, ChatArchive& archive, KeptGifts& gifts, const Settings& settings)
    : transport_(transport),
      check_(std::move(check)),
      settings_(settings),
      rooms_(transport, random_, settings),
      chat_(transport, archive, gifts, [offset = settings.clock_offset] { return std::time(nullptr) + offset; }) {
  // This callback and the timer below hold pointers into this object, so it must stay where it was
  // built.
  chat_.OnInvitation(std::bind_front(&RoomServer::Invite, &rooms_));
  transport_.After(1s, [this] { OnSecond(); });
}

void Gateway::OnOpened(ConnectionId id, std::string address) {
  peers_[id] = {.address = std::move(address), .opened_at = seconds_, .heard_at = seconds_};
  SendMessage(transport_, id,
              {std::to_string(id), "", QnmFields::kServer, QnmFields::kCallbacksChannel, Keys::OnConnectedToServer});
}

// Any bytes count as a sign of life, even part of a frame. The id must be open, since at() throws
// for an unknown one.
void Gateway::OnBytes(ConnectionId id, std::string_view bytes) {
  Peer& peer = peers_.at(id);
  peer.heard_at = seconds_;
  peer.reader.Feed(bytes);
  if (!peer.awaiting_the_disk) ServeFrames(id, peer);
}

// A whisper has no answer; whatever else follows a gift for a player who is away waits until the gift is on the disk,
// since its answer, a pong among them, tells the giver that the gift was taken. For the same reason a ping that follows
// requests held for the check of the credential waits for the verdict, and is answered after them, or never.
void Gateway::ServeFrames(ConnectionId id, Peer& peer) {
  while (true) {
    // A frame that had to wait is still in `next` and goes first, which keeps the order.
    if (!peer.next) peer.next = peer.reader.Next();
    if (!peer.next) break;
    // The ping stays in `next`, and later bytes meet it again and stop here too. The posted
    // verdict calls ServeFrames once the held requests are served.
    if (peer.stage == Stage::Checking && !peer.held.empty() && peer.next->kind == FrameKind::Ping) return;
    const bool whisper = peer.next->kind == FrameKind::Message && peer.next->message.keyCode == Keys::Whisper;
    if (!whisper && chat_.AwaitsTheDisk(id)) {
      // Until the callback clears the flag, neither OnBytes nor the verdict serves frames, so
      // nothing overtakes the one in `next`.
      peer.awaiting_the_disk = true;
      return chat_.AfterTheDisk(id, [this, id] {
        const auto found = peers_.find(id);
        if (found == peers_.end()) return;
        found->second.awaiting_the_disk = false;
        ServeFrames(id, found->second);
      });
    }
    Frame frame = std::move(*std::exchange(peer.next, std::nullopt));
    // Drop erases the peer, so `peer` must not be touched after it.
    if (const char* fault = OnFrame(id, peer, std::move(frame))) return Drop(id, fault);
  }
  if (peer.reader.fault()) Drop(id, peer.reader.fault());
}

// Does nothing for an id already gone, so Drop may call it whether or not the transport reports
// the closing too. If a player moves from connection 7 to 9, OnVerdict stores 9 before it drops 7;
// the comparison with the holder then keeps the entry for 9.
void Gateway::OnClosed(ConnectionId id) {
  const auto entry = peers_.extract(id);
  if (!entry) return;
  rooms_.Unregister(id);
  chat_.Remove(id);
  const auto holder = connection_of_.find(entry.mapped().player);
  if (holder != connection_of_.end() && holder->second == id) connection_of_.erase(holder);
}

std::string Gateway::DescribeLoad() const {
  return fmt::format("connections={}\nplayers={}\nrooms={}\n", peers_.size(), connection_of_.size(),
                     rooms_.Rooms().size());
}

const char* Gateway::OnFrame(ConnectionId id, Peer& peer, Frame frame) {
  switch (frame.kind) {
    case FrameKind::Ping: SendControl(id, FrameKind::Pong, frame.body); return nullptr;
    case FrameKind::Pong: chat_.OnPong(id, frame.body); return nullptr;
    case FrameKind::Credential: return OnCredential(id, peer, frame.body);
    case FrameKind::Message: break;
  }
  if (peer.stage == Stage::AwaitingCredential) return "it sent a message before its credential";
  if (peer.stage != Stage::Checking) return OnRequest(id, peer, std::move(frame.message));
  // The size of the struct is counted beside the framed bytes, so a flood of nearly empty messages
  // meets the limit too.
  peer.held_bytes += sizeof frame.message + Framed(MessageView::Of(frame.message)).size();
  peer.held.push_back(std::move(frame.message));
  return peer.held_bytes > kMaxHeldBytes ? "it sent too much during the check of its credential" : nullptr;
}

const char* Gateway::OnCredential(ConnectionId id, Peer& peer, std::string_view body) {
  auto credential = Credential::Parse(body);
  if (!credential || peer.stage != Stage::AwaitingCredential) return "its credential is malformed or not its first";
  // Set before the check starts, so that a second credential is refused and messages are held from
  // now on.
  peer.stage = Stage::Checking;
  check_(std::move(*credential), [this, id](std::optional<ProvenPlayer> proven) {
    // The check's callback touches no peer itself, on whatever thread it runs; it posts a task to
    // the transport that does.
    transport_.Post([this, id, proven = std::move(proven)] {
      const auto found = peers_.find(id);
      if (found == peers_.end()) return;
      Peer& peer = found->second;
      if (const char* fault = OnVerdict(id, peer, proven)) return Drop(id, fault);
      if (!peer.awaiting_the_disk) ServeFrames(id, peer);
    });
  });
  return nullptr;
}

// Requests held during the check are served here, in order, once the player is known. A player
// without a connection has 0 in connection_of_, so 0 cannot serve as a connection's id.
const char* Gateway::OnVerdict(ConnectionId id, Peer& peer, const std::optional<ProvenPlayer>& proven) {
  if (!proven || proven->player.empty()) return "its credential was refused";
  const std::string* player = &proven->player;
  if (player->size() > kMaxGameNameBytes || !FitsPlayerText(*player)) return "its id does not fit a room text";
  peer.stage = Stage::Proven;
  peer.player = *player;
  chat_.Add(id, *player, proven->moderates, peer.address);
  // A player often comes back before the server has noticed that the old connection is dead.
  if (const ConnectionId old = std::exchange(connection_of_[*player], id)) Drop(old, "its player has connected again");

  for (QnmNetworkMessage& request : std::exchange(peer.held, {})) {
    // This loop cannot pause as ServeFrames does, so it has the waiting gifts written before the
    // next request is answered.
    if (request.keyCode != Keys::Whisper && chat_.AwaitsTheDisk(id)) chat_.WriteKeptGifts();
    if (const char* fault = OnRequest(id, peer, std::move(request))) return fault;
  }
  return nullptr;
}

const char* Gateway::OnRequest(ConnectionId id, Peer& peer, QnmNetworkMessage request) {
  if (request.keyCode == Keys::UniqueId || request.keyCode == Keys::StorePlayfabId) {
    const bool for_rooms = request.keyCode == Keys::UniqueId;
    // UniqueId names the player in `sender`, StorePlayfabId in `content`; either must match the
    // proven player, and either ends the wait for identification.
    if ((for_rooms ? request.sender : request.content) != peer.player) return "it named an id that is not its own";
    peer.stage = Stage::Identified;
    // The chat's identification is the chat's to hear of too.
    if (for_rooms) return Register(id, peer, request);
  }
  if (IsChatKey(request.keyCode)) {
    chat_.Serve(id, request);
  } else if (rooms_.IsRegistered(id)) {
    if (!rooms_.Serve(id, std::move(request))) return "it sent a room request that is malformed or too large";
  } else if (request.keyCode == Keys::UpdatePlayerProperties) {
    // Before registration only the latest player properties are kept; other room requests are
    // passed over without a fault.
    peer.card = std::move(request);
  }
  return nullptr;
}

const char* Gateway::Register(ConnectionId id, Peer& peer, const QnmNetworkMessage& request) {
  if (request.content.size() > kMaxGameNameBytes) return "the name of its game is too long";
  rooms_.Register(id, peer.player, request.content);
  // The card is taken out before it is served, and OnRequest now finds the player registered and
  // passes it to the rooms.
  auto card = std::exchange(peer.card, std::nullopt);
  return card ? OnRequest(id, peer, std::move(*card)) : nullptr;
}

// With a patience of 20, a peer not yet identified is closed 21 seconds after opening, however
// much it sends. An identified one is closed after 61 seconds of silence, and OnSecond pings it
// each second from the 21st until it is heard.
const char* Gateway::Overdue(const Peer& peer) const {
  const int64_t patience = settings_.patience.count();
  if (peer.stage != Stage::Identified && seconds_ - peer.opened_at > patience) return "it has not identified itself";
  return seconds_ - peer.heard_at > kPatiencesOfSilence * patience ? "it has fallen silent" : nullptr;
}

void Gateway::OnSecond() {
  transport_.After(1s, [this] { OnSecond(); });
  ++seconds_;
  for (auto next = peers_.begin(); next != peers_.end();) {
    // The iterator moves on first, because Drop erases the current entry.
    const auto& [id, peer] = *next++;
    if (const char* fault = Overdue(peer)) {
      Drop(id, fault);
    } else if (seconds_ - peer.heard_at > settings_.patience.count()) {
      SendControl(id, FrameKind::Ping, "");
    }
  }
  chat_.OnSecond();
}

void Gateway::SendControl(ConnectionId id, FrameKind kind, std::string_view body) {
  std::string bytes;
  AppendFrame(bytes, kind, body);
  transport_.Send(id, bytes);
}

// `address` refers into the peer, so the log line must come before OnClosed destroys it.
void Gateway::Drop(ConnectionId id, const char* reason) {
  const std::string& address = peers_.at(id).address;
  SenderLog::Shared().Info(address, reason, "Connection {} from {} is closed: {}", id, address, reason);
  transport_.Close(id);
  OnClosed(id);
}

}  // namespace dicehaven::server
