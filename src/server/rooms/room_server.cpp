#include "server/rooms/room_server.h"

#include <algorithm>
#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "protocol/key_codes.h"
#include "protocol/op_codes.h"
#include "server/console.h"
#include "server/json.h"
#include "server/net/sender_log.h"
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

// The tables whose turns are short, as the game's catalogue of tables has them.
std::vector<int> TurboTables() {
  std::vector<int> tables;
  const std::optional<std::string> text = ReadFile(DataPath("catalogues/tables.json"));
  const std::optional<Json> catalogue = ParseJson(text.value_or(""));
  if (!catalogue || !catalogue->is_array()) {
    Log::Warning("Without the catalogue of tables every table's turns are of the usual length");
    return tables;
  }
  for (const Json& table : *catalogue) {
    const bool turbo = table.is_object() && table.value("turbo", false) == true;
    if (turbo && table.contains("id") && table["id"].is_number_integer()) tables.push_back(table["id"]);
  }
  return tables;
}

// A room that no search finds and no list shows, which a friend's invitation names: its name is all there is to know
// of it, and a name can be guessed.
bool IsFriendsRoom(const QnmRoom_Server& room) {
  return !room.settings.IsVisible && room.customProperties().Get(RoomKeys::kJoinable) == "0";
}

std::string SeatName(const Writer& writer) {
  return writer.seat ? fmt::format("seat {}", SeatId(*writer.seat)) : std::string("a spectator");
}

}  // namespace

RoomServer::RoomServer(Transport& transport, RandomSource& random, const Settings& settings)
    : RoomHost(random),
      transport_(transport),
      random_(random),
      settings_(settings),
      referee_options_{.test_moves = settings.test_moves, .turbo_tables = TurboTables()} {}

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
  // A room that has not begun goes with its creator, and one that has keeps the invitee's seat.
  invitations_.erase(found->second.uniqueId);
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
  matches_.try_emplace(creator.room(), referee_options_).first->second.creator = creator.uniqueId;
}

void RoomServer::Invite(const std::string& inviter, const std::string& invitee, const std::string& room) {
  invitations_[inviter] = {.invitee = invitee, .room = room};
}

bool RoomServer::Admits(const QnmRoom_Server& room, const QnmPlayer_Server& player) const {
  // Who forfeited has no match left to come back to, but the winner comes back to hear of the win.
  const Match& match = matches_.at(&room);
  const Referee& referee = match.referee;
  if (room.SeatOf(player.uniqueId)) return !Forfeited(room, referee, player.uniqueId);
  if (IsFriendsRoom(room) && !IsInvited(match.creator, player.uniqueId, room.settings.Name)) {
    SenderLog::Shared().Info(player.uniqueId, "kept out of a hidden room",
                             "{} is kept out of the hidden room {}, to which its creator has not invited it",
                             player.uniqueId, Printable(room.settings.Name));
    return false;
  }
  return !referee.Forfeiter() && !room.HasStarted() &&
         room.PlayerCount() < std::min(room.settings.MaxPlayer, kMaxMembers);
}

bool RoomServer::IsInvited(const std::string& inviter, const std::string& invitee, const std::string& room) const {
  const auto invitation = invitations_.find(inviter);
  return invitation != invitations_.end() && invitation->second.invitee == invitee && invitation->second.room == room;
}

void RoomServer::Enter(QnmRoom_Server& room, QnmPlayer_Server& player) {
  CallOffRemoval(room);
  matches_.at(&room).absent.erase(player.uniqueId);
  matches_.at(&room).window_ends.erase(player.uniqueId);
  const QnmPlayer_Server* master = room.master();
  RoomHost::Enter(room, player);
  if (master) Broadcast(room, Keys::OnMasterClientSwitched, master->GetPlayerRawData(), &player);
}

void RoomServer::Withdraw(QnmPlayer_Server& member) {
  QnmRoom_Server& room = *member.room();
  const bool was_master = member.MasterClient();
  const std::optional<Seat> seat = WriterIn(room, member).seat;
  if (seat && matches_.at(&room).referee.RoundIsOpen()) KeepSeatFor(room, member.uniqueId, *seat);
  room.RemovePlayer(member);
  if (!room.HasStarted()) room.FreeSeat(member.uniqueId);
  rooms_.Refresh(room);

  if (room.PlayerCount() == 0) return room.HasStarted() ? KeepForRejoin(room, member.uniqueId) : Remove(room);
  Broadcast(room, Keys::OnPlayerLeftRoom, member.GetPlayerRawData());
  if (was_master) Broadcast(room, Keys::OnMasterClientSwitched, room.master()->GetPlayerRawData());
}

void RoomServer::UpdateRoomProperties(QnmPlayer_Server& writer, PropertyTable changes) {
  QnmRoom_Server& room = *writer.room();
  // The rest of such a write passes.
  if (const std::string struck = StrikeForbiddenKeys(changes, writer.uniqueId); !struck.empty())
    LogRefusal(room, writer, struck);
  if (changes.empty()) return;

  Match& match = matches_.at(&room);
  const Ruling ruling = match.referee.Judge(room, WriterIn(room, writer), changes, random_, Clock::now());
  if (!ruling.refusal.empty()) return Refuse(room, writer, changes, ruling.refusal);
  // Whoever rejoins reads the whole room, and must not find the last round's end there.
  if (ruling.opens_round) {
    PropertyTable& properties = room.settings.CustomRoomProperties;
    properties.Remove(RoomKeys::kManualDc);
    if (properties.Has(RoomKeys::kServerSideWinner)) properties.Set(RoomKeys::kServerSideWinner, "0");
  }
  if (!ruling.stored.empty()) WriteRoomProperties(room, ruling.stored);
  if (ruling.begins_play) match.first_turn = Schedule(kFirstTurnDelay, [this, &room] { DrawFirstTurn(room); });
  WriteVerdict(room, ruling.verdict);
}

bool RoomServer::MayPause(const QnmPlayer_Server& player) const {
  return std::ranges::count(settings_.may_pause, player.uniqueId) > 0;
}

void RoomServer::Relay(QnmPlayer_Server& sender, const std::string& content) {
  QnmRoom_Server& room = *sender.room();
  const std::optional<InRoomMessage> message = InRoomMessage::Parse(content);
  // The server keeps the clocks, so it tells them itself, and no player tells another.
  if (message && message->op_code == OpCodes::TurnTime) return TellClock(room, sender, message->text);
  if (message) {
    matches_.at(&room).referee.Hear(room, WriterIn(room, sender), message->op_code, message->text, Clock::now());
    WatchClocks(room);
  }
  RoomHost::Relay(sender, content);
}

void RoomServer::TellClock(const QnmRoom_Server& room, const QnmPlayer_Server& asker, std::string_view question) {
  const Writer writer = WriterIn(room, asker);
  if (question != TurnClock::kRequest) {
    return SenderLog::Shared().Warning(asker.uniqueId, "a turn time",
                                       "Room {}: a turn time from {} is not passed on: the server tells the clocks",
                                       room.settings.Name, SeatName(writer));
  }
  if (!writer.seat) return;
  if (const std::optional<TurnClock> clock = matches_.at(&room).referee.ClockOnTurn(Clock::now())) {
    Send(asker, Keys::InRoomMessage, InRoomMessage{OpCodes::TurnTime, clock->ToText()}.ToText());
  }
}

Writer RoomServer::WriterIn(const QnmRoom_Server& room, const QnmPlayer_Server& player) const {
  return {.seat = SeatWithId(room.SeatOf(player.uniqueId).value_or(0)), .is_master = player.MasterClient()};
}

// Nothing is stored, and the writer alone hears again what the room holds, so that its board goes back.
void RoomServer::Refuse(QnmRoom_Server& room, const QnmPlayer_Server& writer, const PropertyTable& changes,
                        const std::string& reason) {
  LogRefusal(room, writer, reason);
  PropertyTable stored;
  for (const PropertyTable::Entry& entry : changes) {
    // Heard again, a round's start would set its flow going once more.
    if (entry.first == RoomKeys::kStart || entry.first == RoomKeys::kRematch) continue;
    if (const std::string* value = room.customProperties().Find(entry.first)) stored.Set(entry.first, *value);
  }
  if (!stored.empty()) Send(writer, Keys::OnRoomPropertiesUpdate, kRoomProperties.ToText(stored));
}

void RoomServer::LogRefusal(const QnmRoom_Server& room, const QnmPlayer_Server& writer,
                            const std::string& reason) const {
  SenderLog::Shared().Warning(writer.uniqueId, reason, "Room {}: a write of {} is refused: {}", room.settings.Name,
                              SeatName(WriterIn(room, writer)), reason);
}

void RoomServer::WriteVerdict(QnmRoom_Server& room, const PropertyTable& verdict) {
  if (!verdict.empty()) WriteRoomProperties(room, verdict);
  WatchClocks(room);
}

// One timer a room, set again only when the time to look changes.
void RoomServer::WatchClocks(QnmRoom_Server& room) {
  Match& match = matches_.at(&room);
  const std::optional<Clock::time_point> look = match.referee.NextLook();
  if (look == match.clock_look_at) return;
  match.clock_look_at = look;
  match.clock_look.reset();
  if (!look) return;
  const auto delay = std::chrono::ceil<std::chrono::milliseconds>(*look - Clock::now());
  match.clock_look = Schedule(std::max(delay, std::chrono::milliseconds{}), [this, &room] {
    Match& match = matches_.at(&room);
    match.clock_look_at.reset();
    WriteVerdict(room, match.referee.LookAtClocks(room, Clock::now()));
  });
}

// A player of the round who is cut off loses unless back within the window.
void RoomServer::KeepSeatFor(QnmRoom_Server& room, const std::string& unique_id, Seat seat) {
  matches_.at(&room).window_ends[unique_id] = Clock::now() + settings_.rejoin_window;
  matches_.at(&room).absent[unique_id] = Schedule(settings_.rejoin_window, [this, &room, seat] {
    WriteVerdict(room, matches_.at(&room).referee.Abandon(room, seat));
  });
}

void RoomServer::DrawFirstTurn(QnmRoom_Server& room) {
  WriteVerdict(room, matches_.at(&room).referee.DrawFirstTurn(room, random_, Clock::now()));
}

void RoomServer::KeepForRejoin(QnmRoom_Server& room, const std::string& last_to_leave) {
  Match& match = matches_.at(&room);
  // Who forfeited cannot come back, so the room waits for the rival alone, however that one moves on: a rival cut off
  // in the round, who may have won it while away, as long as an empty room is kept after its window has ended too.
  if (Forfeited(room, match.referee, last_to_leave)) {
    const Clock::duration life = settings_.empty_room_life;
    Clock::duration wait = life;
    for (const auto& [id, window_end] : match.window_ends) wait = std::max(wait, window_end - Clock::now() + life);
    match.removal = Schedule(std::chrono::ceil<std::chrono::milliseconds>(wait), [this, &room] { Remove(room); });
    return;
  }
  match.removal = Schedule(settings_.empty_room_life, [this, &room] { Remove(room); });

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
