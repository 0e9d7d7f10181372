#pragma once

#include "engine/routine.h"

// The one order of what comes over the screen of its own accord, not at a tap on it: the messages, the header of
// counters, a won achievement, a quest's toast, the experience that floats up, a burst of good news. One shows at a
// time, and the others wait their turn in the order they asked; none shows while an ad covers the game, nor while a
// dialog is open unless it stands clear of every dialog's controls; and one that belongs to a screen goes with it.
// What a match brings in its last frames, between its winner and its score screen, belongs to that screen and waits
// for it: nothing begins in those frames.
//
//   OverScreenTurn turn({.clear_of_dialogs = true});
//   co_await TurnComes(turn);
//   if (turn.Gone()) co_return;
//   Show();
//   co_await Stay(turn, 3);
//   Hide();
//
// Each thing keeps its own timing: the order says only when it may begin and when it must end early. What goes hides at
// once, for the screen stays its own until it ends, and an answer to a tap waits for that alone.
namespace dicehaven {

struct OverScreenAsk {
  // It is placed where no dialog's controls are, so a dialog neither holds it back nor sends it away.
  bool clear_of_dialogs = false;
  // It goes when the player leaves the screen on which it asked, waiting or showing. Otherwise it waits wherever the
  // player goes until its turn comes.
  bool with_its_screen = true;
  // It answers the player's own tap, who looks for it now: it takes the screen at once, before all that waits, and
  // what shows of its own accord goes (ends early, or asks again and comes back after it).
  bool answers_a_tap = false;
};

// One thing's place in the order, from the ask to its end; it ends with the object, so a routine stopped midway frees
// the screen. Move only.
class OverScreenTurn {
 public:
  OverScreenTurn() = default;
  // Joins the end of the line.
  explicit OverScreenTurn(OverScreenAsk ask);
  OverScreenTurn(OverScreenTurn&& other) noexcept;
  OverScreenTurn& operator=(OverScreenTurn&& other) noexcept;
  ~OverScreenTurn();

  // Its turn has come and lasts until it ends or goes: nothing else shows, no ad covers the game and no dialog is
  // open that it would cover. Asked once a frame while it waits.
  bool Showing() const;
  // It must go: its screen went, a dialog opened over it while it showed, an answer to a tap came while it showed of
  // its own accord, or, an answer itself, the player began to wait under the busy cover for something newer. One that
  // goes while it waits never shows.
  bool Gone() const;
  // Frees the screen for the next, as the end of the object does.
  void End();

 private:
  int id_ = 0;
};

// Until the turn shows or goes.
Wait TurnComes(const OverScreenTurn& turn);
// For `seconds` of game time, or until the turn goes.
Wait Stay(const OverScreenTurn& turn, float seconds);

// The screen turned where the page stays, as the shop's tabs turn: what belongs to it goes.
void TurnOfTheScreen();
// A match's board is in sight, whose rims, corners and seats leave no room for what would come over its top.
bool OnAMatchBoard();
// The dialogs that are open now. Each `Dialog` of the kit tells the order as it opens and closes.
int OpenDialogs();

}  // namespace dicehaven
