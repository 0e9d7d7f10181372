#include "match/board/pointer_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/tween.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "match/board/backgammon_service.h"
#include "match/board/checker_view.h"
#include "match/match_room.h"
#include "match/traffic_light.h"
#include "net/client/in_room_messages.h"
#include "rules/shots.h"

namespace dicehaven {

REGISTER_VIEW(PointerView);

PointerView& PointerView::Of(Place place) {
  const GameEntityRef pointer = BackgammonSerivce::instance->GetEntityWithPointer(place);
  return static_cast<PointerView&>(*pointer->FirstListener<IPointerListener>());
}

void PointerView::Create() {
  slots_ = pile_.Children();
  for (const Node& slot : slots_) slot_order_.push_back(slot.SiblingIndex());
  debug_text_.SetActive(BackgammonSerivce::instance->PointersDebugTexts);
  point_button_.OnTap([this](const PointerEvent& tap) {
    tap_ = tap.press_position;
    LinkedEntity->isClicked(true);
  });
  pile_button_.OnClick([this] {
    if (CheckerView* top = TopChecker()) top->OnClicked();
  });
  pile_button_.OnBeginDrag([this](const PointerEvent&) {
    if ((dragged_ = TopChecker())) dragged_->OnBeginDrag();
  });
  pile_button_.OnDrag([this](const PointerEvent& drag) {
    if (dragged_) dragged_->OnDrag(drag.position);
  });
  pile_button_.OnEndDrag([this](const PointerEvent&) {
    if (dragged_) std::exchange(dragged_, nullptr)->OnEndDrag();
  });
}

void PointerView::Link(GameEntity& pointer) {
  LinkedEntity = pointer;
  pointer.Listen(*this);
  node().Set("lit", false);
  node().Set("hovered", false);
  HideDanger();
}

Node PointerView::Slot(int stack_index) const { return slots_[std::min(stack_index, kCheckersPerSeat - 1)]; }

// More than the number of checkers when the pile has gaps.
int PointerView::PileHeight() const {
  const CheckerRecord* top = BackgammonSerivce::instance->board.Top(place());
  return top ? std::min(top->stack_index, kCheckersPerSeat - 1) + 1 : 0;
}

CheckerView* PointerView::TopChecker() const {
  const GameEntityRef top = BackgammonSerivce::instance->GetTopChecker(place());
  return top ? &CheckerView::Of(*top) : nullptr;
}

void PointerView::OnPointer(GameEntity&) {
  node().Set("placeId", place());
  debug_text_.SetText(fmt::format("view ID: {}\nreal id: {}", Id, place()));
}

// A place is told when its pile changes, which may leave its count or its height as it was: writing one wakes the
// pile's bindings all the same.
void PointerView::OnNumberOfCheckers(GameEntity&, int count) {
  if (std::exchange(shown_count_, count) != count) node().Set("count", count);
  if (const int height = PileHeight(); std::exchange(shown_height_, height) != height) node().Set("pileHeight", height);
}

// Every landing asks, and the order is nearly always as it was: it is read once and written only when it differs.
void PointerView::OnSortOut(GameEntity&) {
  const std::vector<Node> drawn = pile_.Children();
  const bool in_order = std::ranges::all_of(std::views::iota(size_t{0}, slots_.size()), [&](size_t slot) {
    return std::cmp_less(slot_order_[slot], drawn.size()) && drawn[slot_order_[slot]] == slots_[slot];
  });
  if (in_order) return;
  for (size_t slot = 0; slot < slots_.size(); ++slot) slots_[slot].SetSiblingIndex(slot_order_[slot]);
}

void PointerView::OnHighlighted(GameEntity& pointer) {
  const bool is_own_pile = SeatWithId(pointer.ownerId().playerId) == OwnSeat();
  node().Set("landingSlot", is_own_pile ? PileHeight() : 0);
  node().Set("lit", true);
}

void PointerView::OnPlayDirtAnimation(GameEntity&) {
  const std::optional<Vec2> tap = std::exchange(tap_, std::nullopt);
  if (!tap) return;
  // The others in the room are told, whoever tapped: a spectator too.
  if (BackgammonSerivce::instance->PlayDirt(*tap) && DizozezaMirror::InRoom()) {
    SendOnlineMessage(OpCodes::NewDirt, std::to_string(Id));
  }
  AudioService::instance->PlayRandomSoundFromList(Clips::Dirt);
}

void PointerView::OnDangerPercentageOfLoneChecker(GameEntity&, float shots) {
  constexpr float kShotsOfPureRed = 40;
  if (std::exchange(danger_shots_, shots) != shots) danger_badge_.SetColor(TrafficLight(1 - shots / kShotsOfPureRed));
  if (!std::exchange(danger_shown_, true)) {
    // It waits for its checker to land. A behavior in the scene built its animation anew at each showing, at some
    // 30,000 instructions a badge.
    constexpr float kFadeSeconds = 0.55f;
    danger_badge_.SetOpacity(0);
    danger_badge_.SetActive(true);
    danger_badge_.FadeTo(1, kFadeSeconds).SetEase(Ease::InExpo);
  }
  const int percent = static_cast<int>(shots) * 100 / kRollCount;
  if (std::exchange(danger_percent_, percent) == percent) return;
  LanguageService::SetAllLanguagesString(danger_text_, fmt::format("{}%", percent));
}

void PointerView::HideDanger() {
  danger_shown_ = false;
  danger_badge_.KillTweens();
  danger_badge_.SetActive(false);
}

}  // namespace dicehaven
