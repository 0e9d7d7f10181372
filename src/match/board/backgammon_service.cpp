/*
 * Stands between the board's views, the match's entities and the room. Creation gathers the child
 * views and settles the turn time; after that, lookups lead from an id, a place or a record to its
 * entity or view. The buttons mostly do not act themselves: they leave a request entity, raise a
 * flag or write a room property for others to answer. Each turn restarts one routine that offers
 * the roll button, and a rematch runs as a chain of delayed steps.
 */
#include "match/board/backgammon_service.h"

#include "app/game_controller.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/navigation.h"
#include "match/board/checker_view.h"
#include "match/board/dice_view.h"
#include "match/board/pointer_view.h"
#include "match/flow/board_data.h"
#include "match/flow/turns.h"
#include "match/match_room.h"

namespace dicehaven {
namespace {

constexpr float kUnlimitedTurnSeconds = 100000;
constexpr float kEndlessTurnSeconds = 999999;

// Ids are unique only within a kind, so the component picks the group first: a die and a pointer
// may both have id 1.
GameEntityRef WithId(ecs::Component<GameEntity> kind, int id) {
  return Game().GetGroup(kind).Find([id](const GameEntity& entity) { return entity.id().id == id; });
}

// After a reconnect the turn's roll may stand already. "LastRoller" alone does not tell: it outlives a finished game.
bool HasRolled(const GameEntity& player) {
  // Both must hold: the first die shows a number other than 0, and this player rolled last. A roll
  // by the rival does not count as this player's.
  const PropertyTable& room = DizozezaMirror::RoomProperties();
  return Die::Parse(room.Get(RoomKeys::Dice(1))).value_or(Die{}).number != 0 &&
         room.Get(RoomKeys::kLastRoller) == UniqueIdOf(player);
}

// The rematch calls this before it leaves the old room. The winner and the bet may be absent, so
// both are tested first.
void ClearFinishedGame() {
  if (const GameEntityRef winner = Game().winnerEntity()) winner->isWinner(false);
  for (GameEntity& point : Game().GetGroup(GameMatcher::DangerPercentageOfLoneChecker)) {
    point.RemoveDangerPercentageOfLoneChecker();
  }
  if (Game().hasBet()) Game().RemoveBet();
}

}  // namespace

REGISTER_VIEW(BackgammonSerivce);

// The shared entities exist before any view is created, since views register on them then.
BackgammonSerivce::BackgammonSerivce() {
  Game().isSharedView(true);
  Core().isSharedView(true);
}

void BackgammonSerivce::Create() {
  pointerViews = node().GetViewsInChildren<PointerView>();
  checkerViews = node().GetViewsInChildren<CheckerView>();
  diceViews = node().GetViewsInChildren<DiceView>();
  // The switches must be read before the turn time is settled, since UnlimmitedTurnTime is one of
  // them.
  if (GameController::instance->DebugMode) ReadTestSwitches();
  if (UnlimmitedTurnTime) TurnTimer = kUnlimitedTurnSeconds;
  // Assigned last, so the controller's switch wins: with both on, the turn lasts 999999 seconds,
  // not 100000.
  if (GameController::instance->UnlimmittedTurnTime) TurnTimer = kEndlessTurnSeconds;

  Expose("OnRollDiceClicked", &BackgammonSerivce::OnRollDiceClicked);
  Expose("OnExitGameClicked", &BackgammonSerivce::OnExitGameClicked);
  Expose("OnRematchClicked", &BackgammonSerivce::OnRematchClicked);
}

// Relies on the constructor, which made the shared entity by setting its flag.
void BackgammonSerivce::Start() { Game().sharedViewEntity()->Listen(*this); }

void BackgammonSerivce::ReadTestSwitches() {
  // The cast limits the assignment to the switches' base and leaves the rest of the service as it
  // is. Outside debug mode this is not called, and the switches keep their initial values.
  static_cast<MatchTestSwitches&>(*this) = {
      .dice1Forced = Field("dice1Forced"),
      .dice2Forced = Field("dice2Forced"),
      .FirstTurn = Field("firstTurn"),
      .AutoPlay = Field("autoPlay"),
      .FastBotMatchmaking = Field("fastBotMatchmaking"),
      .NoBots = Field("noBots"),
      .UnlimmitedTurnTime = Field("unlimitedTurnTime"),
      .UndoDebugTexts = Field("undoDebugTexts"),
      .TestMode = Field("testMode"),
  };
}

// The die is used without a test, so the id must belong to one that exists.
int BackgammonSerivce::DiceNum(int id) const { return GetDie(id)->dice().num; }

bool BackgammonSerivce::IsDiceAvailableToPlay(int id) const { return GetDie(id)->isAvailableToPlay(); }

GameEntityRef BackgammonSerivce::GetEntityWithPointer(Place place) const { return WithId(GameMatcher::Pointer, place); }

GameEntityRef BackgammonSerivce::GetDie(int id) const { return WithId(GameMatcher::Dice, id); }

GameEntityRef BackgammonSerivce::GetChecker(const CheckerRecord& record) const {
  return Game().GetGroup(GameMatcher::Checker).Find([&](const GameEntity& checker) {
    // The id alone does not settle it; the owner must match too.
    return checker.id().id == record.id && OwnerOf(checker) == record.owner;
  });
}

GameEntityRef BackgammonSerivce::GetTopChecker(Place place) const {
  const CheckerRecord* top = board.Top(place);
  // An empty place has no top record and gives a null reference.
  return top ? GetChecker(*top) : nullptr;
}

bool BackgammonSerivce::IsTheTopChecker(const GameEntity& checker) const {
  return GetTopChecker(checker.positionX().Pos) == checker;
}

PointerView* BackgammonSerivce::GetPointerView(Place id) const {
  const auto view = std::ranges::find(pointerViews, id, &PointerView::Id);
  return view == pointerViews.end() ? nullptr : *view;
}

// Reuses a fixed set of effects and never cuts one short: when all are playing, the call does
// nothing and returns false.
bool BackgammonSerivce::PlayDirt(Vec2 position) const {
  const auto idle = std::ranges::find(dirts_, false, &Particles::IsPlaying);
  if (idle == dirts_.end()) return false;
  idle->SetWorldPosition(position);
  idle->Play();
  return true;
}

void BackgammonSerivce::OnAnyTurn(GameEntity& player) {
  Log::Info("OnAnyTurn1");
  // An offer from an earlier turn may still be waiting; left running, it could bring the button up
  // in this one.
  offering_roll_.Stop();
  offering_roll_ = StartRoutine(OfferRoll(player));
}

Routine BackgammonSerivce::OfferRoll(GameEntityRef player) {
  RollButton.SetActive(false);
  // The player may vanish during the wait, so the reference is tested here and again afterwards.
  co_await Until([&] { return !player || player->hasCustomProperties(); });
  if (!player || !player->isSelf() || HasRolled(*player)) co_return;
  // It pops up, on a tween of the frames': an animation of the scene's, started as it came into sight, set itself up
  // for some 95,000 instructions in the frame of a turn's start.
  constexpr float kPopSeconds = 0.26f;
  // A pop still under way would fight the new one over the scale. The size is set before the
  // button appears, so it is first seen at 0.7; OutBack then carries it slightly past 1 before it
  // settles.
  RollButton.KillTweens();
  RollButton.SetScale(0.7f);
  RollButton.SetActive(true);
  RollButton.ScaleTo(1, kPopSeconds).SetEase(Ease::OutBack);
}

// Only leaves a request; the dice are not rolled here.
void BackgammonSerivce::OnRollDiceClicked() { Game().CreateEntity().isOnDiceRollClicked(true); }

void BackgammonSerivce::OnExitGameClicked() {
  // With no room behind the board nothing would echo the leave, and there is no match to lose: the player is out.
  if (!DizozezaMirror::InRoom()) return Navigation::Send("Open_MainMenu");
  // The cover goes up before the write, and the player leaves once the room echoes the property.
  Core().isGlobalLoading(true);
  DizozezaMirror::WriteRoomProperties({{RoomKeys::kManualDc, OwnBackendId()}});
}

void BackgammonSerivce::OnRematchClicked() {
  // The affordability check comes last, so it is not run for an online match or for a second press
  // during a rematch.
  if (!DizozezaMirror::IsOffline() || Core().isRematchLoading() || !CurrentTableCard().CheckAffordable()) return;
  Core().isRematchLoading(true);
  // All three delays count from the press, so the order rests on their sizes: clear at 0.1, leave
  // at 0.3, create at 0.5 seconds.
  After(0.1f, ClearFinishedGame);
  After(0.3f, [] { DizozezaMirror::LeaveRoom(); });
  After(0.5f, [] { DizozezaMirror::CreateRoom({}); });
}

// Plays one step of an unattended turn: clicks a random highlighted entity, or passes the turn
// when nothing is lit. The choice is made now, but the click waits until the prohibitor is down.
void BackgammonSerivce::TestAutoPlay() {
  const std::vector<GameEntity*> lit = Game().GetGroup(GameMatcher::Highlighted).ToList();
  const GameEntityRef chosen = lit.empty() ? nullptr : Random().Pick(lit);
  const auto act = [chosen] {
    if (chosen) return chosen->isClicked(true);
    StartChangeTurnTimer(0.1f);
  };
  // Drops a step that still waits, so at most one is pending.
  auto_play_.Stop();
  auto_play_ = When([this] { return !ClickProhibitor.IsActive(); }, act);
}

}  // namespace dicehaven
