#include "online/reconnect/reconnect_view.h"

#include "engine/navigation.h"
#include "match/board/backgammon_service.h"
#include "match/flow/seats.h"
#include "rules/result.h"

namespace dicehaven {

void ReconnectView::Create() {
  Game().Listen(*this);
  Expose("OnReconnectClicked", [] { Game().CreateEntity().isOnReconnectClicked(true); });
  Expose("OnReconnectRejectClicked", [this] {
    if (Game().isSelf()) return Game().selfEntity()->isTimesUp(true);
    // Without a seat there is no match left to lose, only the way back.
    offer_.Hide();
    Navigation::Send("Open_MainMenu");
  });
}

void ReconnectView::OnAnyReconnectState(GameEntity&, ReconnectStateEnum state) {
  const bool after_a_try = std::exchange(last_state_, state) == ReconnectStateEnum::Trying;
  if (state == ReconnectStateEnum::Possible) {
    // Whatever the player was waiting for will not come now.
    Core().isGlobalLoading(false);
    // The same words again would look as if the tap had done nothing.
    offer_.Set("retried", after_a_try);
    return offer_.Show();
  }
  offer_.Hide();
  if (state == ReconnectStateEnum::Failed || state == ReconnectStateEnum::Impossible) own_loss_.Show();
}

void ReconnectView::OnAnyTimesUp(GameEntity& player) {
  offer_.Hide();
  if (!Game().isDropBet()) (player.isSelf() ? own_loss_ : rival_gone_).Show();
}

// Who drops a double gives up the match too, but has not run away, whichever of the two news comes first. A win that
// is not on the board, where no clock was seen to run out, is the server's: it gave the match up for a seat whose clock
// it saw run out, or whose seat stayed empty, before that game's own clock said so. Both sides are told, as they are
// of a clock that runs out here.
void ReconnectView::OnAnyWinType(GameEntity& winner, WinType) {
  if (!Game().isDropBet()) {
    const GameEntityRef loser = PlayerAt(Rival(SeatOf(winner)));
    if (!loser || loser->isTimesUp() || ResultOnBoard(BackgammonSerivce::instance->board)) return;
    if (loser->isSelf()) return own_loss_.Show();
    if (winner.isSelf()) rival_gone_.Show();
    return;
  }
  own_loss_.Hide();
  rival_gone_.Hide();
  (winner.isSelf() ? rival_drop_ : own_drop_).Show();
}

REGISTER_VIEW(ReconnectView);

}  // namespace dicehaven
