#include "match/flow/player_view.h"

#include "app/player_looks.h"
#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "kit/language/language_service.h"
#include "kit/shell_texts.h"
#include "match/board/backgammon_service.h"
#include "match/flow/board_data.h"
#include "match/flow/clocks.h"
#include "match/match_room.h"
#include "match/traffic_light.h"
#include "protocol/golden_marks.h"

namespace dicehaven {
namespace {

constexpr int kSlowPing = 200;
constexpr int kBadPing = 300;

GoldenMarks Golden(const PropertyTable& card) { return GoldenMarks::Read(card.Get(PlayerKeys::kGoldenData)); }

// An id that is absent or unreadable names no item, so the default is shown.
int ItemId(const PropertyTable& card, const char* key) { return card.GetInt(key).value_or(-1); }

// Yellow, and turning red over the last third.
Rgba ReserveColor(float share_left) {
  const float t = std::clamp(3 * share_left, 0.f, 1.f);
  return {1, Rgba::Yellow().g * t, Rgba::Yellow().b * t};
}

// The colour in the levels in which it is drawn. Red is always full.
int Tint(Rgba color) { return static_cast<int>(std::lround(color.g * 255) << 8 | std::lround(color.b * 255)); }

}  // namespace

void ShowPing(const Text& text, int milliseconds) {
  LanguageService::SetText(text, PingText(milliseconds));
  const Rgba grade = milliseconds < kSlowPing ? Rgba::Green() : milliseconds < kBadPing ? Rgba::Yellow() : Rgba::Red();
  text.SetColor(Paled(grade));
}

void PlayerView::Create() { Core().Listen(*this); }

void PlayerView::OnPlayer(GameEntity& player) {
  LinkedEntity = player;
  ShowTurn(false);
  ping_text_.SetActive(false);
  disconnect_sign_.SetActive(false);
}

void PlayerView::OnSitPos(GameEntity&, PlayerSitPosition position) {
  const PlayersService& places = *PlayersService::instance;
  FlagLeft.SetActive(position == PlayerSitPosition::Left);
  FlagRight.SetActive(position == PlayerSitPosition::Right);
  if (position != PlayerSitPosition::Left && position != PlayerSitPosition::Right) return;
  const PlayersService::Side& side = position == PlayerSitPosition::Left ? places.left : places.right;
  node().Set("parent", side.beside_board);
  SS_Mimic.Set("parent", side.on_score_screen);
  MM_Mimic.SetParent(side.on_matchmaking);
  MM_Mimic.SetPosition({0, 0});
}

void PlayerView::OnAnyTurn(GameEntity& on_turn) {
  if (!LinkedEntity) return;
  ping_text_.SetActive(CurrentTable().IsOnline());
  // A computer that passes for a person has a person's ping.
  if (CurrentTable().IsOnline() && LinkedEntity->hasBot()) LinkedEntity->ReplacePing(Random().Range(91, 112));
  ShowTurn(LinkedEntity == on_turn);
}

// On a tween of the frames': a clip of the scene's set its animation up for tens of thousands of instructions in the
// frame of each turn's start, on both cards.
void PlayerView::ShowTurn(bool on_turn) {
  constexpr float kSeconds = 0.2f;
  turn_.Kill();
  turn_ = node().TweenTo("onTurn", on_turn ? 1 : 0, kSeconds).SetEase(Ease::Linear);
}

void PlayerView::OnTimerState(GameEntity& player, TimerStateEnum state) {
  const bool in_reserve = state == TimerStateEnum::ExtraTime;
  extra_timer_.SetActive(in_reserve);
  turn_timer_.SetActive(!in_reserve);
  time_cap_ = std::max(1.f, in_reserve ? player.remainingTime().vale : TurnSeconds());
  shown_.reset();
}

void PlayerView::OnDecreasingTimer(GameEntity& player, float seconds) {
  const float share = std::max(seconds, 0.f) / time_cap_;
  const bool in_reserve = player.timerState().state == TimerStateEnum::ExtraTime;
  const Rgba tint = ReserveColor(share);
  const ClockFace face = {
      .ring = static_cast<int>(std::lround(std::clamp<double>(share, 0, 1) * Gauge::kRadialSteps)),
      .reserve_tint = in_reserve ? Tint(tint) : -1,
      // Offline no clock runs out, so none counts down.
      .seconds = CurrentTable().IsOnline() ? static_cast<int>(seconds) : -1,
  };
  const std::optional<ClockFace> before = std::exchange(shown_, face);
  if (!before || face.ring != before->ring || face.reserve_tint != before->reserve_tint) {
    if (in_reserve) {
      extra_fill_.Set(share);
      extra_tint_.Set(tint);
    } else {
      turn_fill_.Set(share);
    }
  }
  if (!before || face.seconds != before->seconds) seconds_shown_.Set(face.seconds);
}

// A seat's clock goes with its turn, and a turn can end with none after it, as a game's does at a rematch: the card of
// a seat whose clock went and that no longer holds the turn goes dark.
void PlayerView::OnDecreasingTimerRemoved(GameEntity& player) {
  if (!player.isTurn()) ShowTurn(false);
  extra_timer_.SetFill(0);
  turn_timer_text_.Set("seconds", -1);
  shown_.reset();
}

void PlayerView::OnConnectionState(GameEntity& player, PlayerConnectionState state) {
  if (player.controller().Controller == PlayerController::Player) {
    disconnect_sign_.SetActive(state == PlayerConnectionState::Disconnected);
  }
}

void PlayerView::OnPing(GameEntity&, int milliseconds) { ShowPing(ping_text_, milliseconds); }

void PlayerView::OnCustomProperties(GameEntity& player, const std::shared_ptr<PropertyTable>& card) {
  Log::Info("custom prop set for player{}", SeatId(seat));
  for (const auto& [key, value] : *card) {
    Log::Info("key: {}", key);
    Log::Info("val: {}", value);
  }
  if (const std::string* division = card->Find(PlayerKeys::kRankDivision);
      division && card->Get(PlayerKeys::kRankMode) != "AllStars")
    Log::Warning("myDiv{}", *division);
  ShowPerson(*card);

  DressPieces(*card);
  if (const std::string* badge = card->Find("BoardBadge"); badge && !player.isSelf())
    Game().ReplaceRivalBoardBadge(*badge);
}

// Back at the menu from a room, both cards wear the player's own looks, and the rival's pieces too, until the next
// match's seats tell theirs: none of the last rival's is left over. The rival's badge on the board is not the
// player's; the menu has cleared it.
void PlayerView::OnAnyOnMainMenu(CoreEntity&) {
  if (DizozezaMirror::IsOffline()) return;
  const PropertyTable& own = DizozezaMirror::LocalPlayer().CustomProperties();
  ShowPerson(own);
  DressPieces(own);
}

void PlayerView::ShowPerson(const PropertyTable& card) const {
  const PlayerLooks& looks = PlayerLooks::Get();
  SetOnFaces("avatar", looks.AvatarImage(ItemId(card, PlayerKeys::kAvatar)));
  SetOnFaces("title", LanguageService::Words(looks.TitleWords(ItemId(card, PlayerKeys::kTitle))));
  SetOnFaces("rank", looks.RankFrame(card));
  SetOnFaces("playerName", card.Get(PlayerKeys::kName));
  SetOnFaces("level", card.Get(PlayerKeys::kLevel));
  looks.ShowFlag(card.Get(PlayerKeys::kFlag), flags_);
  const GoldenMarks golden = Golden(card);
  SetOnFaces("goldenAvatar", golden.avatar);
  SetOnFaces("goldenTitle", golden.title);
}

void PlayerView::DressPieces(const PropertyTable& card) const {
  const auto faces = PlayerLooks::Get().DiceFaces(ItemId(card, PlayerKeys::kDiceSet));
  BackgammonSerivce::instance->LookOf(seat) = {{faces.begin(), faces.end()}, Golden(card).checker_set};
  for (GameEntity& checker : Game().GetGroup(GameMatcher::Checker)) {
    if (OwnerOf(checker) == seat) checker.ReplaceOverrideId(ItemId(card, PlayerKeys::kCheckerSet));
  }
}

void PlayerView::SetOnFaces(const char* property, const SceneValue& value) const {
  for (const Node& face : {Face, SS_Mimic}) face.Set(property, value);
}

REGISTER_VIEW(PlayerView);
REGISTER_VIEW(PlayersService);

}  // namespace dicehaven
