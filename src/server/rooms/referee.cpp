#include "server/rooms/referee.h"

#include "match/rules/result.h"

namespace dicehaven::server {
namespace {

constexpr char kNormalGame[] = "NormalGame";
constexpr char kGameFinished[] = "GameFinished";
constexpr char kNoWinner[] = "0";

std::optional<Seat> SeatOf(const QnmRoom_Server& room, const QnmPlayer_Server& player) {
  return SeatWithId(room.SeatOf(player.uniqueId).value_or(0));
}

std::optional<MatchResult> ResultWritten(const PropertyTable& changes) {
  const std::string* text = changes.Find(RoomKeys::kBoardData);
  const std::optional<Board> board = text ? Board::Parse(*text) : std::nullopt;
  return board ? ResultOnBoard(*board) : std::nullopt;
}

}  // namespace

void StrikeForbiddenKeys(PropertyTable& changes, std::string_view writer_id) {
  changes.Remove(RoomKeys::kServerSideWinner);
  if (changes.Get(RoomKeys::kManualDc) != writer_id) changes.Remove(RoomKeys::kManualDc);
}

bool Referee::BeginsPlay(const PropertyTable& changes) { return changes.Get(RoomKeys::kGameState) == kNormalGame; }

void Referee::OpenRoundIfDue(QnmRoom_Server& room, const PropertyTable& changes) {
  if (open_ || !(changes.Has(RoomKeys::kStart) || BeginsPlay(changes))) return;
  *this = {};
  open_ = true;
  // Whoever rejoins reads the whole room, and must not find the last round's end there.
  PropertyTable& properties = room.settings.CustomRoomProperties;
  properties.Remove(RoomKeys::kManualDc);
  if (properties.Has(RoomKeys::kServerSideWinner)) properties.Set(RoomKeys::kServerSideWinner, kNoWinner);
}

PropertyTable Referee::Judge(const QnmRoom_Server& room, const QnmPlayer_Server& writer, const PropertyTable& changes) {
  if (!open_) return {};
  if (changes.Has(RoomKeys::kManualDc) && !forfeiter_) forfeiter_ = SeatOf(room, writer);

  if (const auto result = ResultWritten(changes); result && !forfeiter_) {
    open_ = false;
    return {{RoomKeys::kServerSideWinner, result->ToString()}, {RoomKeys::kGameState, kGameFinished}};
  }

  if (changes.Get(RoomKeys::kGameState) != kGameFinished) return {};
  open_ = false;
  forfeiter_ = Loser(room, writer);
  // Against the computer the one client has settled it. Between two, one whose clock lags would wait for ever.
  if (!room.ComputerSeats().empty()) return {};
  const Board board = Board::Parse(room.customProperties().Get(RoomKeys::kBoardData)).value_or(Board::Opening());
  return {{RoomKeys::kServerSideWinner, ResultOfForfeit(board, *forfeiter_).ToString()}};
}

Seat Referee::Loser(const QnmRoom_Server& room, const QnmPlayer_Server& writer) const {
  if (forfeiter_) return *forfeiter_;
  if (const auto on_turn = SeatWithId(room.customProperties().GetInt(RoomKeys::kTurn).value_or(0))) return *on_turn;
  // Before the first turn no clock runs, so the writer can only have given up.
  return SeatOf(room, writer).value_or(Seat::One);
}

}  // namespace dicehaven::server
