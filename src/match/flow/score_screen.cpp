/*
 * Runs the screen at the end of a match as a set of routines. The change to the finished state
 * starts Open, which waits for the winner, sets the headers and then awaits ShowResult; on a
 * ranked table ShowRank plays alongside it first. Leaving the finished state stops whatever still
 * runs. The next match button starts at scale zero and is grown by Open or, on ranked tables, by
 * ShowRank. A separate small view fits the scene to the chosen table.
 */
#include "match/flow/score_screen.h"

#include "app/game_controller.h"
#include "engine/navigation.h"
#include "kit/audio/audio_service.h"
#include "kit/windows/my_particles.h"
#include "match/board/backgammon_service.h"
#include "match/flow/board_data.h"
#include "match/flow/player_view.h"
#include "match/flow/seats.h"
#include "net/client/room_client.h"

namespace dicehaven {
namespace {

constexpr float kSecondsToResult = 1;
// After the rank has had its turn.
constexpr float kSecondsToRankedResult = 8;
constexpr float kParkedRankScale = 0.4f;

void Play(const AudioClip& clip, float volume = 1) { AudioService::instance->PlaySound(clip, volume); }
const Node& FaceOf(Seat seat) { return PlayersService::instance->CardOf(seat).SS_Mimic; }

// Shows what belongs to the kind of table that has been chosen.
class CurrentBoardSharedView final : public View, public IAnyCurrentBoardListener {
  void Start() override { Core().Listen(*this); }

  void OnAnyCurrentBoard(CoreEntity&, TableValues table) override {
    SetActive(online_only_, table.IsOnline());
    SetActive(offline_only_, !table.IsOnline());
    BackgammonSerivce::instance->MainBoard.SetSprite(CurrentTableCard().MyBoardSprite);
  }

  std::vector<Node> online_only_ = Field("onlineOnly");
  std::vector<Node> offline_only_ = Field("offlineOnly");
};
REGISTER_VIEW(CurrentBoardSharedView);

}  // namespace

void ScoreScreenView::Create() {
  Expose("OnNextMatchClicked", &ScoreScreenView::OnNextMatchClicked);
  Game().Listen(*this);
  Core().Listen(*this);
}

void ScoreScreenView::OnAnyGameState(GameEntity&, GameState state) {
  // Both clients and the server may each report the same end.
  const bool is_finished = state == GameState::GameFinished;
  // The exchange stores the new value and compares the old one, so only a real change passes: a
  // second report of the end does not restart Open.
  if (std::exchange(is_finished_, is_finished) == is_finished) return;
  StopAllRoutines();
  // Cleared on leaving the finished state only. On entering it, a demotion may already be noted
  // that Open has yet to read.
  if (!is_finished) is_demotion_ = false;
  if (is_finished) StartRoutine(Open());
}

Routine ScoreScreenView::Open() {
  co_await Until([] { return Game().isWinner(); });
  // The rating learns of the winner a frame later.
  co_await NextFrame();
  // Looked up again after the frame's wait; if the winner has gone by then, the screen stays
  // closed.
  const GameEntityRef winner = Game().winnerEntity();
  if (!winner) co_return;

  const bool is_own_win = winner->isSelf();
  Navigation::Send("Open_ScoreScreen");
  win_header_.SetActive(is_own_win);
  lose_header_.SetActive(!is_own_win);
  is_own_win ? bartender_->ShowClapClip() : bartender_->ShowSadClip();

  // A growth left from an earlier showing would work against the scale of zero.
  next_match_button_.KillTweens();
  next_match_button_.SetScale(0);
  const bool is_ranked = CurrentTable().IsRanked();
  rank_panel_.SetActive(is_ranked);
  if (is_ranked) {
    // Reads the demotion and clears it in one step. Without one, the rank is shown in the
    // promotion style.
    StartRoutine(ShowRank(!std::exchange(is_demotion_, false)));
  } else {
    dimmer_.SetActive(false);
    GrowNextMatchButton();
  }
  // The ranked delay must outlast ShowRank: a promotion takes 0.5 + 2 + 5 + 0.1 = 7.6 seconds,
  // which is within 8.
  co_await ShowResult(is_ranked ? kSecondsToRankedResult : kSecondsToResult, SeatOf(*winner), winner->winType().Type,
                      is_own_win);
}

Routine ScoreScreenView::ShowResult(float main_delay, Seat winner, WinType type, bool is_own_win) {
  SetActive(badges_, false);
  SetActive({my_win_border_, op_win_border_}, false);
  // The last loser's face is still grey from the end of this routine, and the next loser may be
  // the other seat.
  for (const Seat seat : kSeats) FaceOf(seat).SetGreyedOut(false);
  animator_.Play("ScoreScreen_Start");

  co_await Seconds(main_delay);
  animator_.SetTrigger(is_own_win ? "Self" : "Opponent");
  // The win type is the index, so the badges must be listed in the order of WinType, one for each
  // value.
  badges_[static_cast<int>(type)].SetActive(true);

  co_await Seconds(0.3f);
  is_own_win ? Play(Clips::Win, 0.4f) : Play(Clips::Lose, 0.6f);
  (is_own_win ? my_win_border_ : op_win_border_).SetActive(true);
  if (is_own_win) MyParticles::instance->ShowWinParticles();
  FaceOf(Rival(winner)).SetGreyedOut(true);
}

Routine ScoreScreenView::ShowRank(bool is_promotion) {
  dimmer_.SetActive(true);
  dimmer_.FadeTo(0.6f, 0.5f);
  rank_panel_.SetOpacity(0);
  rank_panel_.SetScale(0);
  // The previous run left the panel small and in the corner, so position, scale and opacity are
  // all set anew.
  rank_panel_.SetPosition(rank_middle_.Position());
  if (is_promotion) {
    co_await Seconds(0.5f);
    rank_particles_.Play();
    Play(Clips::Star_Apear);
  }
  co_await Seconds(2);

  rank_panel_.FadeTo(1, 0.5f);
  rank_panel_.ScaleTo(1, 0.3f).SetEase(is_promotion ? Ease::OutElastic : Ease::Linear);
  Play(Clips::Gammon);
  // The growth has its own delay of 2 seconds, so the button comes while the rank still stands in
  // the middle.
  GrowNextMatchButton();
  co_await Seconds(5);

  if (is_promotion) Play(Clips::Woosh);
  // Appended tweens run one after the other, first the move and then the shrinking. The sequence
  // is not awaited, so the dimmer fades during the move.
  Sequence()
      .Append(rank_panel_.MoveTo(rank_corner_.Position(), 0.2f))
      .Append(is_promotion ? rank_panel_.ScaleTo(kParkedRankScale, 0.5f)
                           : rank_panel_.ScaleTo(kParkedRankScale, 0.3f).SetEase(Ease::OutElastic));
  co_await dimmer_.FadeTo(0, 0.1f);
  dimmer_.SetActive(false);
}

void ScoreScreenView::GrowNextMatchButton() const {
  next_match_button_.ScaleTo(1, 0.3f).SetDelay(2).SetEase(Ease::OutBack);
}

void ScoreScreenView::OnNextMatchClicked() {
  // Comes first, so that a player who cannot pay stays on the screen and in the room.
  if (!CurrentTableCard().CheckAffordable()) return;
  if (!CurrentTable().IsOnline()) {
    BackgammonSerivce::instance->OnRematchClicked();
    return Navigation::Send("Rematch");
  }
  // A new opponent is sought from the menu, once the old room is left.
  DizozezaMirror::Disconnect();
  Navigation::Send("Open_MainMenu");
  GameController::instance->DoActionWithDelay(0.5f, [] {
    // Half a second later the player may have gone elsewhere; the table is chosen only if the main
    // menu is still open.
    if (Core().isOnMainMenu()) CurrentTableCard().ChoseMe();
  });
}

REGISTER_VIEW(ScoreScreenView);

}  // namespace dicehaven
