/*
 * Draws the player's rating, league and rank. MMRView moves the rating bars, at once or animated,
 * and keeps in PreviousMMR the rating last drawn: the start of the next animation, and the sign
 * that the number needs no redrawing. MyRankBorderView puts the league's frame on its node, and
 * RankView sets its node's opacity by the table's stakes.
 */
#include <array>

#include "base/log.h"
#include "ecs/ecs.h"
#include "kit/audio/audio_service.h"
#include "match/flow/board_data.h"
#include "meta/progression/rank_service.h"

namespace dicehaven {
namespace {

std::string ConvertLeagueDivisionToString(RankMode league, int division) {
  constexpr std::array kNumerals{"I", "I I", "I I I", "I V", "V"};
  if (league == RankMode::AllStars) return fmt::format("#{}", division);
  // The division must be 1 to 5, as at() throws for anything else.
  return kNumerals.at(division - 1);
}

// Moves all RatingBars together.
class MMRView final : public View,
                      public IAnyMyRankModeListener,
                      public IAnyShowMMRUIInstantListener,
                      public IAnyShowMMRUIAnimateListener {
  static constexpr float kPlainSeconds = 2;
  static constexpr float kHalfTurnSeconds = 1.5f;

  void Start() override { Core().Listen(*this); }

  // A penalty, or the backend's word, comes without a request to draw it.
  void OnAnyMyRankMode(CoreEntity&, RankMode, int) override {
    // The requested animation draws the league itself. Drawing here would show the end before the
    // climb and overwrite its starting point.
    if (Core().GetGroup(CoreMatcher::ShowMMRUIAnimate).Count() > 0) return;
    // When the rating is already drawn, only the league, division or place can be new, so a
    // running animation is left alone.
    Player().hasPreviousMMR() && Player().previousMMR().value == Rating() ? ShowLeague() : ShowAtOnce();
  }
  void OnAnyShowMMRUIInstant(CoreEntity&) override { ShowAtOnce(); }
  void OnAnyShowMMRUIAnimate(CoreEntity&) override {
    // Read before Restart, which overwrites PreviousMMR with the present rating and would leave
    // nothing to climb.
    const int from = Player().hasPreviousMMR() ? Player().previousMMR().value : Rating();
    Restart();
    StartRoutine(Animate(from, Rating()));
  }

  void ShowAtOnce() {
    Restart();
    ShowLeague();
    bars_.Set("fill", Fill());
    Log::Info("ShowMMRSlider{}", Fill());
    bars_.Set("rating", Rating());
    bars_.Set("change", 0);
  }

  Routine Animate(int from, int to) {
    // From 480 to 505 this is 5 - 4 = 1: the bar fills, restarts at 0 and climbs to 0.05. From 505
    // to 480 it is -1: the bar empties, restarts at 1 and sinks to 0.8. Several hundreds still
    // make one turn.
    const int hundreds_passed = to / 100 - from / 100;
    bars_.Set("change", to - from);
    // Not awaited, so the number counts while the bar moves.
    bars_.TweenTo("rating", static_cast<float>(to), kPlainSeconds);
    AudioService::instance->PlaySound(Clips::Rank_Count);
    if (hundreds_passed != 0) {
      // The bar runs out at one end and comes back in at the other.
      const bool is_rise = hundreds_passed > 0;
      co_await bars_.TweenTo("fill", is_rise ? 1 : 0, kHalfTurnSeconds);
      bars_.Set("fill", is_rise ? 0 : 1);
      AudioService::instance->PlaySound(is_rise ? Clips::Rank_Promote : Clips::Rank_Demote);
    }
    // Comes after the turn, so the new cup and division appear as the bar enters its new stretch.
    ShowLeague();
    bars_.TweenTo("fill", Fill(), hundreds_passed == 0 ? kPlainSeconds : kHalfTurnSeconds);
    Log::Info("ShowMMRSlider{}", Fill());
  }

  void Restart() {
    // Old routines and tweens would go on writing to the bars over the new values.
    StopAllRoutines();
    bars_.KillTweens();
    Player().ReplacePreviousMMR(Rating());
  }

  void ShowLeague() const {
    const RankMode league = Player().league().value;
    bars_.Set("league", static_cast<int>(league));
    bars_.Set("cup", RankService::instance->CupOf(league));
    bars_.Set("division", ConvertLeagueDivisionToString(league, Player().leagueDivision().value));
  }

  // Needs the entity that holds MMR, which LoadMMRSystem sets up.
  static CoreEntity& Player() { return *Core().mMREntity(); }
  static int Rating() { return Core().mMR().value; }
  static float Fill() { return static_cast<float>(Player().leagueBar().value) / 100; }

  Handle bars_ = Field("bars");
};
REGISTER_VIEW(MMRView);

class MyRankBorderView final : public View, public IAnyMyRankModeListener {
  void Start() override { Core().Listen(*this); }
  void OnAnyMyRankMode(CoreEntity&, RankMode league, int division) override {
    node().Set("rank", RankService::instance->FrameOf(league, division));
  }
};
REGISTER_VIEW(MyRankBorderView);

// Dims its item at tables where the rating is not at stake, no further than it stays legible: the note beside it says
// why.
class RankView final : public View, public IAnyCurrentBoardListener {
  static constexpr float kDimmed = 0.6f;

  void Start() override { Core().Listen(*this); }
  void OnAnyCurrentBoard(CoreEntity&, TableValues table) override {
    node().SetOpacity(table.IsOnline() && table.IsRanked() ? 1 : kDimmed);
  }
};
REGISTER_VIEW(RankView);

}  // namespace
}  // namespace dicehaven
