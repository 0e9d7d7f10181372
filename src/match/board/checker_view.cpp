#include "match/board/checker_view.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "app/player_looks.h"
#include "base/log.h"
#include "engine/clock.h"
#include "engine/tween.h"
#include "match/board/backgammon_service.h"
#include "match/board/pointer_view.h"
#include "match/match_room.h"

namespace dicehaven {
namespace {

float CalculateAngleZ(Vec2 from, Vec2 to) {
  return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
}

// The burst's sparks, and its ring that spreads from the spot as it fades: an animation of the scene set the ring's
// spreading up anew at each play, at the start of the flight that the burst begins.
void PlayAt(const Particles& effect, Vec2 position) {
  constexpr float kRingSeconds = 0.42f;
  effect.SetWorldPosition(position);
  effect.Play();
  const Node ring = effect.Get("ring").As<Node>();
  ring.KillTweens();
  ring.SetScale(0.3f);
  ring.SetOpacity(1);
  ring.ScaleTo(1, kRingSeconds).SetEase(Ease::OutCubic);
  ring.FadeTo(0, kRingSeconds).SetEase(Ease::Linear);
}

// How long a checker flies: a fixed part, and a part that grows with the distance.
class DistanceCalculator final : public Service<DistanceCalculator> {
 public:
  float CalculateTimeForDistance(Vec2 from, Vec2 to) const {
    return default_time_ * (to - from).Length() / default_length_ + preset_time_;
  }

 private:
  void Start() override {
    const auto position = [](Place id) { return BackgammonSerivce::instance->GetPointerView(id)->node().Position(); };
    default_length_ = (position(1) - position(13)).Length();
  }

  const float default_time_ = Field("defaultTime");
  const float preset_time_ = Field("presetTime");
  float default_length_ = 1;
};
REGISTER_VIEW(DistanceCalculator);

// The arrow from a dragged checker's slot to the finger.
class DorrikEmberquillPointerDragHandler final : public Service<DorrikEmberquillPointerDragHandler> {
 public:
  void OnBeginDrag(Vec2 origin) {
    origin_ = origin;
    OnDrag(origin);
    node().SetActive(true);
  }
  void OnDrag(Vec2 checker) const {
    LogAngle(checker - origin_);
    node().SetSize({(checker - origin_).Length(), 0});
    node().SetRotation(CalculateAngleZ(origin_, checker));
    node().SetWorldPosition((origin_ + checker) / 2);
  }
  void OnEndDrag() const { node().SetActive(false); }

  // The steps by which the heading is found, as the pointer's trace; no heading when the finger is on the slot.
  static void LogAngle(Vec2 to_finger) {
    const auto text = [](float angle) { return std::isnan(angle) ? std::string("NaN") : fmt::format("{}", angle); };
    const float radians = std::atan(to_finger.y / to_finger.x);
    Log::Info("angle1: {}", text(radians));
    float degrees = radians * 180 / std::numbers::pi_v<float>;
    Log::Info("angle2: {}", text(degrees));
    if (to_finger.x < 0) degrees += 180;
    if (!std::isnan(degrees)) Log::Info("angle3: {}", degrees);
  }

 private:
  Vec2 origin_;
};
REGISTER_VIEW(DorrikEmberquillPointerDragHandler);

// The place under a dropped checker, if that is one of its own destinations.
GameEntityRef DestinationAt(Vec2 position, const GameEntity& checker) {
  if (!checker.isTargetCheckerOfHighlightedPointer()) return nullptr;
  for (const PointerView* view : BackgammonSerivce::instance->pointerViews) {
    if (view->node().Contains(position) && view->LinkedEntity->isHighlighted()) return view->LinkedEntity;
  }
  return nullptr;
}

}  // namespace

REGISTER_VIEW(CheckerView);

CheckerView& CheckerView::Of(const GameEntity& checker) {
  return *BackgammonSerivce::instance->checkerViews.at((checker.ownerId().playerId - 1) * kCheckersPerSeat +
                                                       checker.id().id);
}

CheckerView::~CheckerView() { gripping_.Kill(); }

void CheckerView::Create() { debug_text_.SetActive(BackgammonSerivce::instance->CheckersDebugTexts); }

void CheckerView::Link(GameEntity& checker) {
  LinkedEntity = checker;
  checker.Listen(*this);
}

void CheckerView::OnHighlighted(GameEntity&) { Mark(IsOwnTurn()); }

void CheckerView::OnPositionY(GameEntity&, int index) {
  Log::Info("OnPositionY {}", index);
  GoToSlot();
}

void CheckerView::OnAnyTurn(GameEntity&) {
  Mark(false);
  Dress();
  if (dragging_) GoToSlot();
}

Node CheckerView::Slot() const { return PointerView::Of(place()).Slot(LinkedEntity->positionY().Pos); }

Sprite CheckerView::Picture() const {
  const bool is_white = LinkedEntity->color().color == CheckerColor::White;
  if (IsTray(place())) {
    const bool is_last = LinkedEntity->positionY().Pos >= kCheckersPerSeat - 1;
    const char* kind = place() == TrayOf(OwnSeat().value_or(Seat::One)) ? "bottom" : is_last ? "end" : "top";
    return {fmt::format("board/off_{}_{}", kind, is_white ? "white" : "black")};
  }
  const std::optional<int> set =
      LinkedEntity->hasOverrideId() ? std::optional(LinkedEntity->overrideId().id) : std::nullopt;
  return PlayerLooks::Get().CheckerImage(set, is_white);
}

void CheckerView::Dress() {
  const Look look = {
      .picture = Picture(),
      .borne_off = IsTray(place()),
      .golden = BackgammonSerivce::instance->LookOf(OwnerOf(*LinkedEntity)).CheckerSetIsGolden,
  };
  const std::optional<Look> before = std::exchange(worn_, look);
  if (!before || before->picture != look.picture) main_image_.SetSprite(look.picture);
  if (!before || before->borne_off != look.borne_off) node().Set("borneOff", look.borne_off);
  if (!before || before->golden != look.golden) node().Set("golden", look.golden);
}

void CheckerView::Mark(bool marked) {
  if (std::exchange(marked_, marked) != marked) ShowMark();
}

// A turn marks or unmarks several checkers at once, and a behavior in the scene would build its animation anew for
// each, at some 9,000 instructions a checker: the mark is faded here.
void CheckerView::ShowMark() {
  constexpr float kFadeSeconds = 0.14f;
  const bool shown = marked_ && !swiping_;
  if (std::exchange(mark_shown_, shown) == shown) return;
  if (shown) mark_.SetActive(true);
  mark_.FadeTo(shown ? 1 : 0, kFadeSeconds).SetEase(Ease::Linear).OnComplete([this] {
    // A fade that is overtaken still completes.
    if (!mark_shown_) mark_.SetActive(false);
  });
}

void CheckerView::GoToSlot() {
  LetGo();
  // Laying out a text costs even where it is hidden.
  if (BackgammonSerivce::instance->CheckersDebugTexts) {
    debug_text_.SetText(fmt::format("posX: {}\nposY: {}", place(), LinkedEntity->positionY().Pos));
  }
  const Place from = std::exchange(former_pointer_, place());
  flight_.Stop();
  if (!node().IsShown()) return Land();
  flight_ = StartRoutine(Fly(from));
}

Routine CheckerView::Fly(Place from) {
  const BackgammonSerivce& match = *BackgammonSerivce::instance;
  const Vec2 start = node().WorldPosition();
  if (from != place() && LinkedEntity->isMovingWithUndo()) {
    PlayAt(match.UndoParticleSystem, start);
  } else if (from != place() && IsBar(place())) {
    // It stays until the checker that hits it is nearly there.
    co_await Seconds(0.2f);
    PlayAt(match.checkerKillParticleSystem, start);
  }

  const Node slot = Slot();
  const float seconds = DistanceCalculator::instance->CalculateTimeForDistance(start, slot.WorldPosition());
  node().SetParent(match.Air);
  node().Set("heading", CalculateAngleZ(start, slot.WorldPosition()));
  if (from != place()) {
    constexpr float kTwist = 24;
    const bool is_forward = PipsToGo(OwnerOf(*LinkedEntity), place()) < PipsToGo(OwnerOf(*LinkedEntity), from);
    Swipe(is_forward ? kTwist : -kTwist, seconds);
  }
  // The slot is looked up every frame, since it moves when its pile closes up.
  for (float time = 0; time < 1; time += Clock::Delta() / seconds) {
    way_ = time * (2 - time);
    node().SetWorldPosition(start + (slot.WorldPosition() - start) * way_);
    ShowLift();
    if (time >= 0.5f && IsTray(from) != IsTray(place())) Dress();
    co_await NextFrame();
  }
  Land();
}

// The flick of the wrist that sends it on its way: its body turns by `twist` and back while its streak flares and
// fades, and its mark is hidden meanwhile. A clip of the scene did this, at some 40,000 instructions a start.
void CheckerView::Swipe(float twist, float flight_seconds) {
  constexpr float kSwipeSeconds = 0.4f;
  // A long flight hurries it.
  const float pace = 1 / std::max(1.f, flight_seconds / kSwipeSeconds);
  swipe_.Kill();
  swiping_ = true;
  ShowMark();
  // Told on the body's own tween, which dies with the checker, where a callback of the sequence would outlive it.
  const auto end = [this] {
    swiping_ = false;
    ShowMark();
  };
  swipe_ = Sequence()
               .Append(body_.RotateTo(twist, 0.11f * pace).SetEase(Ease::Linear))
               .Join(streak_.FadeTo(0.8f, 0.11f * pace).SetEase(Ease::Linear))
               .Append(body_.RotateTo(0, 0.25f * pace).OnComplete(end))
               .Join(streak_.FadeTo(0, 0.2f * pace).SetEase(Ease::Linear));
}

// The pile it lands on draws its slots in their order again.
void CheckerView::Land() {
  node().SetParent(Slot());
  BackgammonSerivce::instance->GetEntityWithPointer(place())->isSortOut(true);
  node().SetPosition({0, 0});
  way_ = 0;
  ShowLift();
  Dress();
}

void CheckerView::ShowSelected(bool selected) { Grip(held_, selected); }

// Eased as a finger takes it or lets go, and as it is selected or left.
void CheckerView::Grip(bool held, bool selected) {
  constexpr float kSeconds = 0.22f;
  if (held == held_ && selected == selected_) return;
  held_ = held;
  selected_ = selected;
  gripping_.Kill();
  const float grip = held ? 1 : selected ? 0.35f : 0;
  gripping_ = Tween::Between(grip_, grip, kSeconds, [this](float now) {
                grip_ = now;
                ShowLift();
              }).SetEase(Ease::OutCubic);
}

// Its flight arcs it up and down again, and a grip holds it up. Written here, where bindings of the scene ran six
// scripts in every frame of a flight.
void CheckerView::ShowLift() {
  const float lift = std::max(grip_, 0.8f * std::sin(std::numbers::pi_v<float> * way_));
  if (std::exchange(shown_lift_, lift) == lift) return;
  shadow_.SetPosition(node().Size() / 2 + Vec2{2 + 18 * lift, 6 + 34 * lift});
  shadow_.SetScale(1 + 0.2f * lift);
  shadow_.SetOpacity(1 - 0.35f * lift);
  body_.SetScale(1 + 0.3f * lift);
}

void CheckerView::OnClicked() {
  if (!LinkedEntity->hasDragging() && !LinkedEntity->isDragEnd()) LinkedEntity->isClicked(true);
}

void CheckerView::OnBeginDrag() {
  if (!IsOwnTurn() || OwnerOf(*LinkedEntity) != OwnSeat()) return;
  dragging_ = true;
  flight_.Stop();
  way_ = 0;
  ShowLift();
  Grip(true, selected_);
  node().SetParent(BackgammonSerivce::instance->Air);
  DorrikEmberquillPointerDragHandler::instance->OnBeginDrag(Slot().WorldPosition());
  LinkedEntity->isBeginDrag(true);
  LinkedEntity->isClicked(true);
}

void CheckerView::OnDrag(Vec2 finger) {
  if (!dragging_) return;
  node().SetWorldPosition(finger);
  DorrikEmberquillPointerDragHandler::instance->OnDrag(finger);
  LinkedEntity->ReplaceDragging(finger);
}

// A checker dropped on a destination stays where it is until the room has echoed the move.
void CheckerView::OnEndDrag() {
  if (!dragging_) return;
  LetGo();
  LinkedEntity->isDragEnd(true);
  if (const GameEntityRef destination = DestinationAt(node().WorldPosition(), *LinkedEntity)) {
    return destination->isClicked(true);
  }
  // A click on a place that is never lit drops the selection.
  BackgammonSerivce::instance->GetEntityWithPointer(BarOf(Seat::One))->isClicked(true);
  GoToSlot();
}

void CheckerView::LetGo() {
  if (!std::exchange(dragging_, false)) return;
  Grip(false, selected_);
  DorrikEmberquillPointerDragHandler::instance->OnEndDrag();
  if (LinkedEntity->hasDragging()) LinkedEntity->RemoveDragging();
}

}  // namespace dicehaven
