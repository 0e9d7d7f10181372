#include "server/rooms/room_server.h"

#include <algorithm>
#include <utility>

#include "net/protocol/key_codes.h"
#include "server/send.h"

namespace dicehaven::server {
namespace {

using Keys = QnmKeyCodes;

constexpr size_t kMaxRooms = 50'000;
constexpr int kMaxMembers = 4;
// Time for the slower client to have begun its match too.
constexpr std::chrono::milliseconds kFirstTurnDelay{400};

// Others know a member by the id on its card, so that must be the proven one.
void StampCard(std::string& card_text, const std::string& id) {
  auto card = kPlayerPropertiesUpdate.Parse(card_text);
  if (!card || !card->Has(PlayerKeys::kUniqueId)) return;
  card->Set(PlayerKeys::kUniqueId, id);
  card_text = kPlayerPropertiesUpdate.ToText(*card);
}

// Whether this player, in the room or gone from it, holds the seat that gave up the room's latest round.
bool Forfeited(const QnmRoom_Server& room, const Referee& referee, std::string_view unique_id) {
  const std::optional<int> seat = room.SeatOf(unique_id);
  return seat && referee.Forfeiter() && SeatWithId(*seat) == referee.Forfeiter();
}

}  // namespace

RoomServer::RoomServer(Transport& transport, RandomSource& random, const Settings& settings)
    : RoomHost(random), transport_(transport), random_(random), settings_(settings) {}

// Rooms go before their members.
RoomServer::~RoomServer() {
  rooms_.RemoveIf([](const QnmRoom_Server&) { return true; });
}

void RoomServer::Register(ConnectionId connection, const std::string& id, const std::string& game) {
  const auto [entry, is_new] = players_.try_emplace(connection, id, connection, game);
  if (is_new) Send(entry->second, Keys::CountOfPlayersInRoom, std::to_string(players_.size()));
}

bool RoomServer::Serve(ConnectionId connection, QnmNetworkMessage request) {
  QnmPlayer_Server& player = players_.at(connection);
  if (request.keyCode == Keys::UpdatePlayerProperties) StampCard(request.content, player.uniqueId);
  return Handle(player, request);
}

void RoomServer::Unregister(ConnectionId connection) {
  const auto found = players_.find(connection);
  if (found == players_.end()) return;
  if (found->second.room()) Withdraw(found->second);
  players_.erase(found);
}

void RoomServer::Deliver(const QnmPlayer_Server& receiver, const MessageView& event) {
  SendMessage(transport_, receiver.connectionId, event);
}

void RoomServer::CreateRoom(QnmPlayer_Server& creator, RoomOptions options) {
  if (creator.room()) Withdraw(creator);
  if (rooms_.size() >= kMaxRooms) return Send(creator, Keys::OnCreatedRoomFailed, "TooManyRooms");
  StrikeForbiddenKeys(options.CustomRoomProperties, creator.uniqueId);
  RoomHost::CreateRoom(creator, std::move(options));
  matches_.try_emplace(creator.room());
}

bool RoomServer::Admits(const QnmRoom_Server& room, const QnmPlayer_Server& player) const {
  // Who forfeited has no match left to come back to, but the winner comes back to hear of the win.
  const Referee& referee = matches_.at(&room).referee;
  if (room.SeatOf(player.uniqueId)) return !Forfeited(room, referee, player.uniqueId);
  return !referee.Forfeiter() && !room.HasStarted() &&
         room.PlayerCount() < std::min(room.settings.MaxPlayer, kMaxMembers);
}

void RoomServer::Enter(QnmRoom_Server& room, QnmPlayer_Server& player) {
  CallOffRemoval(room);
  const QnmPlayer_Server* master = room.master();
  RoomHost::Enter(room, player);
  if (master) Broadcast(room, Keys::OnMasterClientSwitched, master->GetPlayerRawData(), &player);
}

void RoomServer::Withdraw(QnmPlayer_Server& member) {
  QnmRoom_Server& room = *member.room();
  const bool was_master = member.MasterClient();
  room.RemovePlayer(member);
  if (!room.HasStarted()) room.FreeSeat(member.uniqueId);
  rooms_.Refresh(room);

  if (room.PlayerCount() == 0) return room.HasStarted() ? KeepForRejoin(room, member.uniqueId) : Remove(room);
  Broadcast(room, Keys::OnPlayerLeftRoom, member.GetPlayerRawData());
  if (was_master) Broadcast(room, Keys::OnMasterClientSwitched, room.master()->GetPlayerRawData());
}

void RoomServer::UpdateRoomProperties(QnmPlayer_Server& writer, PropertyTable changes) {
  StrikeForbiddenKeys(changes, writer.uniqueId);
  if (changes.empty()) return;

  QnmRoom_Server& room = *writer.room();
  Match& match = matches_.at(&room);
  match.referee.OpenRoundIfDue(room, changes);
  WriteRoomProperties(room, changes);
  if (Referee::BeginsPlay(changes))
    match.first_turn = Schedule(kFirstTurnDelay, [this, &room] { DrawFirstTurn(room); });
  if (const PropertyTable verdict = match.referee.Judge(room, writer, changes); !verdict.empty()) {
    WriteRoomProperties(room, verdict);
  }
}

bool RoomServer::MayPause(const QnmPlayer_Server& player) const {
  return std::ranges::count(settings_.may_pause, player.uniqueId) > 0;
}

// Against the computer, the client draws it.
void RoomServer::DrawFirstTurn(QnmRoom_Server& room) {
  if (!matches_.at(&room).referee.RoundIsOpen() || !room.ComputerSeats().empty()) return;
  WriteRoomProperties(room, {{RoomKeys::kTurn, std::to_string(SeatId(random_.Pick(kSeats)))}});
}

void RoomServer::KeepForRejoin(QnmRoom_Server& room, const std::string& last_to_leave) {
  Match& match = matches_.at(&room);
  match.removal = Schedule(settings_.empty_room_life, [this, &room] { Remove(room); });
  // Who forfeited cannot come back, so the room waits for the rival alone, however that one moves on.
  if (Forfeited(room, match.referee, last_to_leave)) return;

  if (const auto earlier = kept_for_.find(last_to_leave); earlier != kept_for_.end()) {
    QnmRoom_Server& forsaken = *earlier->second;
    CallOffRemoval(forsaken);
    // Not at once: its keeper may be leaving this room in order to enter that one.
    matches_.at(&forsaken).removal = Schedule({}, [this, &forsaken] { Remove(forsaken); });
  }
  kept_for_[last_to_leave] = &room;
  match.last_to_leave = last_to_leave;
}

void RoomServer::CallOffRemoval(const QnmRoom_Server& room) {
  Match& match = matches_.at(&room);
  kept_for_.erase(std::exchange(match.last_to_leave, ""));
  match.removal.reset();
}

void RoomServer::Remove(QnmRoom_Server& room) {
  CallOffRemoval(room);
  matches_.erase(&room);
  rooms_.Remove(room);
}

std::unique_ptr<Lifetime> RoomServer::Schedule(std::chrono::milliseconds delay, std::function<void()> task) {
  auto timer = std::make_unique<Lifetime>();
  transport_.After(delay, timer->Bind(std::move(task)));
  return timer;
}

}  // namespace dicehaven::server
