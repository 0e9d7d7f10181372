/*
 * Shows the rematch dialogue on the score screen and the cover that hides a rematch while it
 * loads. Button clicks change nothing here: they only raise core entities, and the dialogs follow
 * when a rematch state comes back. A new state swaps the dialogs, a timer fills the gauge of the
 * side concerned, and a removed eligibility takes the button away and tells the player why, by
 * pop-up or farewell bubble. The running farewells are kept as handles, which AFarewellIsSaid asks
 * about from outside.
 */
#include <algorithm>
#include <vector>

#include "base/enum_names.h"
#include "base/log.h"
#include "kit/audio/audio_service.h"
#include "kit/windows/global_pop_up.h"
#include "match/flow/board_data.h"
#include "match/flow/flow_texts.h"
#include "match/flow/rematch.h"
#include "match/match_room.h"

namespace dicehaven {
namespace {

using Cause = EligibilityForRematchRemovedCause;

// Counted from the moment the bubble appears, not from the report.
constexpr float kFarewellSeconds = 5;
constexpr float kCoverFadeSeconds = 0.5f;

class RematchView final : public Service<RematchView>,
                          public IAnyEligibleForRematchListener,
                          public IAnyEligibilityForRematchRemovedCauseListener,
                          public IAnyRematchStateListener,
                          public IAnyDecreasingTimerCoreListener,
                          public IAnyP1WonMatchesListener {
 public:
  // A farewell counts from the call of SayFarewell, so the wait before its bubble appears is
  // included.
  bool SaysFarewell() const { return std::ranges::any_of(farewells_, &RoutineHandle::IsRunning); }

 private:
  void Create() override {
    ExposeButton("OnSendClicked", RematchButtonType::Request);
    ExposeButton("OnAcceptClicked", RematchButtonType::Accept);
    ExposeButton("OnDeclineClicked", RematchButtonType::Decline);
    Core().Listen(*this);
    Game().Listen(*this);
  }

  void ExposeButton(const char* handler, RematchButtonType type) {
    Expose(handler, [type] { Core().CreateEntity().AddOnRematchClicked(type); });
  }

  void OnAnyEligibleForRematch(CoreEntity&) override {
    button_.SetActive(true);
    SetActive({own_farewell_, rival_farewell_}, false);
  }

  void OnAnyEligibilityForRematchRemovedCause(CoreEntity& report, Cause cause) override {
    Log::Error("Rematch Eligibility Removed: {}", EnumName(cause));
    // The button and the dialogs go for every cause and every table; the messages below are for
    // online tables only.
    button_.SetActive(false);

    HideDialogs();
    if (!CurrentTable().IsOnline()) return;
    // The player waits on the score screen for this word about the rematch, which comes at once.
    switch (cause) {
      case Cause::Coin: return ShowPopUp(flow_texts::kNoCoinsForRematch);
      case Cause::Ticket: return ShowPopUp(flow_texts::kNoTicketsForRematch);
      case Cause::TimeOut: return ShowPopUp(flow_texts::kNoResponse);
      // The cause alone does not tell which side left, so the local seat's own flag picks the
      // bubble.
      case Cause::OpLeft: return SayFarewell(HasLeftOneself() ? own_farewell_ : rival_farewell_, report);
      // The one cause that brings both a pop-up and a bubble.
      case Cause::OpLeftScoreScreen: ShowPopUp(flow_texts::kRivalLeft); return SayFarewell(rival_farewell_, report);
      case Cause::Declined: return SayFarewell(rival_farewell_, report);
      case Cause::DeclinedSelf: return SayFarewell(own_farewell_, report);
      case Cause::ManualLeaving:
      case Cause::GameStart: return;
    }
  }

  void OnAnyRematchState(CoreEntity&, RematchState state) override {
    // Closing both first means that at most one dialog is open, and that a state other than the
    // two below leaves none.
    HideDialogs();
    if (state == RematchState::RequestSent) sent_.Show();
    if (state == RematchState::RequestReceived) {
      received_.Show();
      AudioService::instance->PlaySound(Clips::Friend_Challenge);
    }
  }

  void OnAnyDecreasingTimerCore(CoreEntity& entity, float seconds) override {
    // Other core entities may carry a decreasing timer too; only one with a rematch state moves a
    // gauge.
    if (!entity.hasRematchState()) return;
    // The divisor must be the window of the same state for the gauge to start full: 7.5 seconds
    // left of a sent request give 7.5 / 15 = 0.5, as 7 of 14 do for a received one.
    const RematchState state = entity.rematchState().State;
    (state == RematchState::RequestSent ? sent_timer_ : received_timer_).SetFill(seconds / RematchWindow(state));
  }

  // The two counts always change together.
  void OnAnyP1WonMatches(GameEntity&, int) override {
    // Without a seat of one's own, the first seat's wins are shown on the own side.
    const Seat own = OwnSeat().value_or(Seat::One);
    own_wins_.Set("words", std::to_string(WonMatches(own)));
    rival_wins_.Set("words", std::to_string(WonMatches(Rival(own))));
  }

  static bool HasLeftOneself() { return Game().isSelf() && Game().selfEntity()->isTimesUp(); }

  void SayFarewell(const Node& bubble, const CoreEntity& report) {
    const float delay = report.hasShowViewWithDelay() ? report.showViewWithDelay().Delay : 0;
    // Ended handles are dropped here, so the list does not grow with each match.
    std::erase_if(farewells_, [](const RoutineHandle& farewell) { return !farewell.IsRunning(); });
    After(delay, [bubble] { bubble.SetActive(true); });
    // Only this longer routine is kept, as it spans the whole farewell: with a delay of 2, the
    // bubble shows at 2 seconds and goes at 7, and the handle runs from 0 to 7.
    farewells_.push_back(After(delay + kFarewellSeconds, [bubble] { bubble.SetActive(false); }));
  }

  void HideDialogs() const {
    sent_.Hide();
    received_.Hide();
  }

  const Node button_ = Field("button");
  const Node own_farewell_ = Field("ownFarewell");
  const Node rival_farewell_ = Field("rivalFarewell");
  const Panel sent_ = Field("sent");
  const Panel received_ = Field("received");
  const Gauge sent_timer_ = Field("sentTimer");
  const Gauge received_timer_ = Field("receivedTimer");
  const Node own_wins_ = Field("ownWins");
  const Node rival_wins_ = Field("rivalWins");
  // Each ends as its bubble goes.
  std::vector<RoutineHandle> farewells_;
};
REGISTER_VIEW(RematchView);

class RematchCoverView final : public View,
                               public IAnyRematchLoadingListener,
                               public IAnyRematchLoadingRemovedListener {
  void Create() override { Core().Listen(*this); }

  void OnAnyRematchLoading(CoreEntity&) override {
    // A fade-out still under way would otherwise switch the cover off when it completes, in the
    // middle of the new loading.
    node().KillTweens();
    node().SetActive(true);
    node().FadeTo(1, kCoverFadeSeconds);
  }

  void OnAnyRematchLoadingRemoved(CoreEntity&) override {
    // Switched off only once transparent, so the fade is seen to its end.
    node().FadeTo(0, kCoverFadeSeconds).OnComplete([this] { node().SetActive(false); });
  }
};
REGISTER_VIEW(RematchCoverView);

}  // namespace

// False as long as no view exists.
bool AFarewellIsSaid() { return RematchView::instance && RematchView::instance->SaysFarewell(); }

}  // namespace dicehaven
