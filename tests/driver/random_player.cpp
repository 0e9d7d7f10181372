/*
 * Plays through the driver's taps; Act and LeaveScoreScreen make at most one tap a call, so the
 * caller repeats them. Both begin by storing the controls in controls_, and the helpers choose
 * from that list. No frame runs between the two, so the list still holds at the tap.
 */
#include "driver/random_player.h"

#include <algorithm>

#include "driver/match_probe.h"
#include "match/flow/board_data.h"
#include "match/flow/table_list.h"
#include "net/client/room_client.h"

namespace dicehaven {

void RandomPlayer::ChooseTable(int id) {
  // The first choice may only bring the card to the middle.
  for (int choices = 0; !DizozezaMirror::InRoom(); ++choices) {
    if (choices == 2) throw std::runtime_error("the table does not seat the player");
    BoardDataConfigService::instance->Find(id)->ChoseMe();
    // The result is ignored because the loop asks again whether the player is in a room. Two
    // choices with up to 2 seconds each are allowed; the third round throws.
    std::ignore = game_.WaitUntil(DizozezaMirror::InRoom, 2);
  }
}

void RandomPlayer::Act() {
  controls_ = game_.Controls();
  const bool on_a_whim = chance_.Range(0, 20) == 0;
  if (on_a_whim && (TapIfThere("double") || TapIfThere("doubled:decline") || TapIfThere("undo"))) return;
  for (const char* control : {"double:accept", "doubled:accept", "roll", "done"}) {
    if (TapIfThere(control)) return;
  }
  Move();
}

bool RandomPlayer::LeaveScoreScreen() {
  controls_ = game_.Controls();
  if (!TapIfThere("unlock:ok") && !TapIfThere("unlock:close")) TapIfThere("score:menu");
  return game_.CanTap("settings");
}

bool RandomPlayer::TapIfThere(std::string_view control) {
  if (std::ranges::count(controls_, control) == 0) return false;
  game_.Tap(control);
  return true;
}

void RandomPlayer::Move() {
  const std::vector<Place> points = MatchProbe::LitPoints(), checkers = MatchProbe::LitCheckers();
  // A lit destination is taken before another checker is tried. Empty lists are ruled out before
  // Pick has to choose from them.
  if (!points.empty() && TapIfThere("point:" + std::to_string(chance_.Pick(points)))) return;
  if (!checkers.empty()) TapIfThere("checker:" + std::to_string(chance_.Pick(checkers)));
}

}  // namespace dicehaven
