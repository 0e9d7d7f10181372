/*
 * Keeps the links between players and rooms, and gives out seats. AddPlayer and RemovePlayer
 * change a room's member list and the player's pointer back to it together, and see to it that a
 * room with members has a master. Seats are remembered by unique id apart from the members, so a
 * player who returns gets the old one back. The raw texts are built from these records on demand.
 */
#include "rooms/room_records.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

constexpr int kLastSeat = 99;

void AppendPlayerText(std::string& text, const QnmPlayer_Server& player) {
  PlayerText::Append(text, player.uniqueId, player.connectionId, player.MasterClient(), player.customProperties);
}

}  // namespace

QnmPlayer_Server::QnmPlayer_Server(std::string unique_id, int connection_id, std::string game)
    : uniqueId(std::move(unique_id)), connectionId(connection_id), GameMode(std::move(game)) {}

// Derived from the room's own pointer, so a change of master needs no update in the players.
bool QnmPlayer_Server::MasterClient() const { return room_ && room_->master() == this; }

std::string QnmPlayer_Server::GetPlayerRawData() const {
  std::string text;
  AppendPlayerText(text, *this);
  return text;
}

QnmRoom_Server::QnmRoom_Server(RoomSettings wanted, QnmPlayer_Server& creator) : game(creator.GameMode) {
  // Seated before the settings apply, so neither a listed computer seat nor a maximum of one affects the creator.
  AddPlayer(creator);
  settings = std::move(wanted);
}

QnmRoom_Server::~QnmRoom_Server() {
  // Without this, members would keep a pointer to a destroyed room.
  for (QnmPlayer_Server* member : members_) member->room_ = nullptr;
}

void QnmRoom_Server::AddPlayer(QnmPlayer_Server& player) {
  const auto predecessor = std::ranges::find_if(members_, [&player](const QnmPlayer_Server* member) {
    return member->connectionId == player.connectionId || member->uniqueId == player.uniqueId;
  });
  // If the one replaced was alone, the room has no master for a moment and the newcomer becomes
  // it; otherwise the oldest remaining member inherits the role.
  if (predecessor != members_.end()) RemovePlayer(**predecessor);

  members_.push_back(&player);
  player.room_ = this;
  if (!master_) master_ = &player;
  // With a MaxPlayer of 4, the fourth member hides the room. RemovePlayer does not make it visible
  // again.
  if (PlayerCount() == settings.MaxPlayer) settings.IsVisible = false;
  AssignIdToPlayer(player);
}

void QnmRoom_Server::RemovePlayer(QnmPlayer_Server& member) {
  // For a player who is not a member nothing happens, so its link to another room stays intact.
  if (std::erase(members_, &member) == 0) return;
  member.room_ = nullptr;
  if (master_ == &member) master_ = members_.empty() ? nullptr : members_.front();
}

std::optional<int> QnmRoom_Server::SeatOf(std::string_view unique_id) const {
  const auto seat = seats_.find(unique_id);
  return seat == seats_.end() ? std::nullopt : std::optional(seat->second);
}

std::vector<int> QnmRoom_Server::ComputerSeats() const {
  std::vector<int> seats;
  for (const char* key : {RoomKeys::kBotData, RoomKeys::kFakePlayerData}) {
    // Each underscore-separated field that reads as a number counts as a taken seat; the others
    // are skipped.
    for (const std::string& field : Split(customProperties().Get(key), "_")) {
      if (const std::optional<int> seat = ParseInt(field)) seats.push_back(*seat);
    }
  }
  return seats;
}

std::string QnmRoom_Server::GetRoomRawData() const {
  std::string member_texts;
  for (const QnmPlayer_Server* member : members_) {
    if (!member_texts.empty()) member_texts += RoomText::kBetweenMembers;
    AppendPlayerText(member_texts, *member);
  }
  return RoomText::Write(settings, member_texts);
}

void QnmRoom_Server::AssignIdToPlayer(QnmPlayer_Server& member) {
  std::optional<int> seat = SeatOf(member.uniqueId);
  if (!seat) seat = LowestFreeSeat();
  // With no seat free, the key is removed, since the table may still carry a seat from an earlier
  // room.
  if (!seat) return member.customProperties.Remove(PlayerKeys::kSeat);
  seats_[member.uniqueId] = *seat;
  member.customProperties.Set(PlayerKeys::kSeat, std::to_string(*seat));
}

// Seats of former members count as taken too: with 1 and 3 reserved and a bot on 2, the next is 4.
std::optional<int> QnmRoom_Server::LowestFreeSeat() const {
  std::vector<int> taken = ComputerSeats();
  for (const auto& [unique_id, seat] : seats_) taken.push_back(seat);
  for (int seat = 1; seat <= kLastSeat; ++seat) {
    if (std::ranges::find(taken, seat) == taken.end()) return seat;
  }
  return std::nullopt;
}

}  // namespace dicehaven
