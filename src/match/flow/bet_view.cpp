/*
 * Shows the cube, the prize and the questions around a double, and turns the player's taps into
 * OfferDouble, TakeDouble and DropDouble. It keeps no stakes of its own: what the bet's systems
 * set arrives as listener calls, and the holder and the permission are read from the game at that
 * moment. An own offer goes from the button through the proposing panel to OfferDouble; the
 * rival's goes from the received component to the requested panel and its gauge.
 */
#include "base/number_text.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "kit/windows/global_pop_up.h"
#include "match/board/backgammon_service.h"
#include "match/flow/bet.h"
#include "match/flow/board_data.h"
#include "match/flow/flow_texts.h"
#include "match/match_room.h"

namespace dicehaven {
namespace {

// The cube on the board, the prize, the button that offers a double, and the questions that follow.
class BetView final : public View,
                      public IAnyBetListener,
                      public IAnyBetPriceListener,
                      public IAnyBettingPermissionListener,
                      public IAnyBettingPermissionRemovedListener,
                      public IAnySettingAutoRollListener,
                      public IAnySettingAutoRollRemovedListener,
                      public IAnyReceivedProposingDoubleStackListener,
                      public IAnyReceivedTakeDoubleStackListener,
                      public IAnyReceivedDropDoubleStackListener,
                      public IAnyConnectionStateListener,
                      public IAnyCurrentBoardListener,
                      public IDecreasingTimerListener {
  void Create() override {
    Game().Listen(*this);
    Core().Listen(*this);
    // This tap just opens the question. OfferDouble checks the moment again, so a panel that has
    // stood open too long offers nothing.
    Expose("ClickOnDoubleBetting", [this] { proposing_popup_.Show(); });
    Expose("ClickOnProposingDoubleStack", [] { OfferDouble(); });
    Expose("ClickOnBetAppleid", [] { TakeDouble(); });
    Expose("ClickOnBetRejected", [] {
      AudioService::instance->PlaySound(Clips::Nope);
      DropDouble();
    });
  }

  // The cube is redrawn with the level, not with the holder. While an own offer waits, it still
  // shows the old holder, although OfferDouble has already moved the flag.
  void OnAnyBet(GameEntity&, int level) override {
    const GameEntityRef self = Game().selfEntity();
    cube_.Set("isOwn", self && self->isDoublingCube());
    cube_.Set("level", level);
  }
  void OnAnyCurrentBoard(CoreEntity&, TableValues table) override { cube_.SetActive(table.HasCube()); }
  // The stake is one player's share and the prize is both. An entry fee of 500 at level 1 gives a
  // stake of 1000 and a prize of 2000; a free table hides the prize.
  void OnAnyBetPrice(GameEntity&, int stake) override {
    prize_.SetActive(stake > 0);
    LanguageService::SetAllLanguagesString(price_text_, Grouped(2 * stake));
  }

  void OnAnyBettingPermission(GameEntity&) override { RefreshButton(); }
  void OnAnyBettingPermissionRemoved(GameEntity&) override { RefreshButton(); }
  void OnAnySettingAutoRoll(CoreEntity&) override { RefreshButton(); }
  void OnAnySettingAutoRollRemoved(CoreEntity&) override { RefreshButton(); }
  // OfferDouble withdraws the permission itself, so this also closes the question once the offer
  // is made.
  void RefreshButton() const {
    double_button_.SetActive(MayOfferDouble());
    if (!MayOfferDouble()) proposing_popup_.Hide();
  }

  void OnAnyReceivedProposingDoubleStack(GameEntity& offer) override {
    // The players' turn clocks use the same component, so the gauge listens to this offer's entity
    // alone.
    offer.AddDecreasingTimerListener(this);
    AudioService::instance->PlaySound(Clips::Bet_Received);
    requested_popup_.Show();
  }
  void OnDecreasingTimer(GameEntity&, float seconds_left) override {
    // The offer's clock starts at TurnTimer on turbo tables too, so the fill starts at 1;
    // TurnSeconds would be the wrong divisor there.
    timer_.SetFill(seconds_left / BackgammonSerivce::instance->TurnTimer);
  }

  void OnAnyReceivedTakeDoubleStack(GameEntity&) override {
    AudioService::instance->PlaySound(Clips::Bet_Received);
    ShowNotice(flow_texts::kRivalTakes);
  }
  // The score screen that follows says so.
  void OnAnyReceivedDropDoubleStack(GameEntity&) override { AudioService::instance->PlaySound(Clips::Nope); }

  // Nobody waits under the cover for a rival who is gone. An offer still to be answered stays: its time runs on.
  void OnAnyConnectionState(GameEntity&, PlayerConnectionState state) override {
    // Just the cover and the panel go. The exchange keeps waiting, so an answer that still arrives
    // is heard.
    if (state != PlayerConnectionState::Disconnected || !Game().hasBet()) return;
    Core().isGlobalLoading(false);
    proposing_popup_.Hide();
  }

  const Node cube_ = Field("cube");
  const Node prize_ = Field("prize");
  const Text price_text_ = Field("priceText");
  const Node double_button_ = Field("doubleButton");
  const Panel proposing_popup_ = Field("proposingPopup");
  const Panel requested_popup_ = Field("requestedPopup");
  const Gauge timer_ = Field("timer");
};
REGISTER_VIEW(BetView);

}  // namespace
}  // namespace dicehaven
