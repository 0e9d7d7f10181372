#pragma once

#include <string>
#include <vector>

#include "rules/board.h"
#include "rules/place.h"
#include "rules/win_type.h"

// What a test may see of a match, and bend in it, beyond taps.
namespace dicehaven::MatchProbe {

// The places of the checkers and of the destinations that are highlighted now, in ascending order.
std::vector<Place> LitCheckers();
std::vector<Place> LitPoints();
// The board, the dice and the seat on turn as this game holds them, which the room's own may have left behind, and
// whether the board waits for the room's answer.
struct Held {
  std::string board;
  std::vector<std::string> dice;
  int seat_on_turn = 0;  // 0 for none
  bool waits = false;
};
Held HeldPosition();

// Holds for all coming rolls, the computer's too; 0 leaves a die to chance again.
void ForceDice(int first, int second);
// Sends the text to the room as it is, well-formed or not. Throws outside a room.
void WriteBoard(const std::string& text);

// A finished match: the loser has 6 pips left, or 90 after a gammon, or 109 with a checker on the bar.
Board FinalBoard(Seat winner, WinType type = WinType::normal);

}  // namespace dicehaven::MatchProbe
