/*
 * Reaches past the screen into the match: reads highlighted entities and the state held by the
 * match service, forces dice and writes the board to the room. What needs the service calls
 * RequireMainScene first, which throws while the instance is still null.
 */
#include "driver/match_probe.h"

#include <algorithm>

#include "match/board/backgammon_service.h"
#include "match/match_room.h"

namespace dicehaven::MatchProbe {
namespace {

std::vector<Place> Lit(ecs::Component<GameEntity> kind) {
  std::vector<Place> places;
  for (const GameEntity& entity : Game().GetGroup(kind)) {
    // A checker is listed by the place it stands on, a destination by its id. Two lit checkers on
    // one point would list that point twice, as sorting drops nothing.
    if (entity.isHighlighted()) places.push_back(entity.isChecker() ? entity.positionX().Pos : entity.id().id);
  }
  std::ranges::sort(places);
  return places;
}

void RequireMainScene() {
  if (!BackgammonSerivce::instance) throw std::runtime_error("the game is still loading");
}

}  // namespace

std::vector<Place> LitCheckers() { return Lit(GameMatcher::Checker); }

std::vector<Place> LitPoints() { return Lit(GameMatcher::Pointer); }

Held HeldPosition() {
  RequireMainScene();
  const BackgammonSerivce& match = *BackgammonSerivce::instance;
  Held held{.board = match.board.ToString(), .waits = match.ClickProhibitor.IsActive()};
  for (int id = 1; id <= kDiceCount; ++id) held.dice.push_back(match.roll[id].ToString());
  if (const std::optional<Seat> seat = SeatOnTurn()) held.seat_on_turn = SeatId(*seat);
  return held;
}

void ForceDice(int first, int second) {
  RequireMainScene();
  // One test covers both dice, and 0 passes because it releases a die: 0 and 6 are accepted, 0 and
  // 7 are not.
  if (std::min(first, second) < 0 || std::max(first, second) > kDieFaces)
    throw std::runtime_error("a die shows 1 to 6");
  BackgammonSerivce::instance->dice1Forced = first;
  BackgammonSerivce::instance->dice2Forced = second;
}

void WriteBoard(const std::string& text) {
  RequireMainScene();
  if (!DizozezaMirror::InRoom()) throw std::runtime_error("the game is in no room");
  DizozezaMirror::WriteRoomProperties({{RoomKeys::kBoardData, text}});
}

Board FinalBoard(Seat winner, WinType type) {
  // The arguments are the loser's distances in pips, and the winner's side stays empty. When seat
  // Two wins, they are mirrored to 25 - pips: a checker with 6 pips left goes on 19, and one on
  // the bar, with 25 left, on 0.
  const auto board = [winner](auto... pips) {
    return winner == Seat::Two ? Board::WithCheckers({(25 - pips)...}, {}) : Board::WithCheckers({}, {pips...});
  };
  if (type == WinType::normal) return board(6);
  return board(type == WinType::gammon ? 6 : 25, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6);
}

}  // namespace dicehaven::MatchProbe
