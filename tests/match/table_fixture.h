#pragma once

#include <string>

#include "driver/game_test.h"
#include "rules/board.h"

namespace dicehaven {

// A match on the real screens and the in-process room, against a person whom the test plays through the room's events.
class TableFixture : public GameTest {
 protected:
  static constexpr int kFreeTable = 4;
  static constexpr int kTableOfFee100 = 5;

  static std::string Checker(Place place) { return "checker:" + std::to_string(place); }
  static std::string Point(Place place) { return "point:" + std::to_string(place); }
  static const std::string& InRoom(std::string_view key);

  // From the main menu, or from nothing, to the seat, as the countdown to the start begins.
  void SeatAs(Seat seat, int table_id = kFreeTable);
  // The same, on to the first turn, which is the local player's.
  void SitDownAs(Seat seat, int table_id = kFreeTable);
  // Ends the turn whatever its state.
  void PassTurnTo(Seat seat);
  void HearFromRival(int op_code, const std::string& text);

  // Each waits until the screen has followed.
  void SetBoard(const Board& board);
  void RollDice(int first, int second);
  void Tap(const std::string& control);
};

}  // namespace dicehaven
