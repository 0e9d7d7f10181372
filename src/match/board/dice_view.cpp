#include "match/board/dice_view.h"

#include <algorithm>
#include <utility>

#include "app/player_looks.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/tween.h"
#include "kit/audio/audio_service.h"
#include "match/board/backgammon_service.h"
#include "match/match_room.h"

namespace dicehaven {
namespace {

// The faces of the turn player's dice, that of `number` first and its opposite last.
std::array<Sprite, kDieFaces> FacesShowing(int number) {
  const auto usual = PlayerLooks::Get().DiceFaces(std::nullopt);
  const std::vector<Sprite>& own = BackgammonSerivce::instance->LookOf(SeatOnTurn().value_or(Seat::One)).DiceSetSprites;
  const auto face = [&](int n) { return std::ssize(own) == kDieFaces ? own[n - 1] : usual[n - 1]; };

  const int opposite = kDieFaces + 1 - number;
  std::array<Sprite, kDieFaces> faces = {face(number)};
  int next = 1;
  for (int side = 1; side <= kDieFaces; ++side) {
    if (side != number && side != opposite) faces[next++] = face(side);
  }
  faces[next] = face(opposite);
  return faces;
}

}  // namespace

REGISTER_VIEW(DiceView);

void DiceView::Hide() const {
  node().Set("onBoard", false);
  node().Set("inCorner", false);
}

void DiceView::Show() const {
  node().Set("onBoard", true);
  node().Set("inCorner", true);
}

void DiceView::Create() {
  for (int face = 0; face < kDieFaces; ++face) faces_[face] = face_maker_.Call("itemAt", face).As<Image>();
  faces_[kDieFaces] = gap_;
  faces_[kDieFaces + 1] = corner_face_;
  spent_ = Property(node(), "spent");
  corner_opacity_ = Property(corner_face_, "opacity");
}

void DiceView::Spend(bool spent) {
  constexpr float kSeconds = 0.2f;
  // One that faded further could not be read against the inlay.
  constexpr double kCornerSpent = 0.3;
  if (std::exchange(is_spent_, spent) == spent) return;
  spending_.Kill();
  spending_ = Tween::Between(shown_spent_, spent ? 1 : 0, kSeconds, [this](float level) {
                shown_spent_ = level;
                spent_.Set(static_cast<double>(level));
                corner_opacity_.Set(level == 1 ? kCornerSpent : 1 + (kCornerSpent - 1) * level);
              }).SetEase(Ease::Linear);
}

// Each picture is written only when its face changes: a roll of another number moves most faces, and a turn of the
// other player all of them only if their dice look different.
void DiceView::OnDice(GameEntity& die, int number) {
  if (number == 0) return Hide();
  const std::array<Sprite, kDieFaces> faces = FacesShowing(number);
  for (int i = 0; i < std::ssize(faces_); ++i) {
    const Sprite& face = faces[i < kDieFaces ? i : 0];
    if (shown_[i] != face) faces_[i].SetSprite(shown_[i] = face);
  }
  node().Set("ownThrow", IsOwnTurn());
  if (!die.isRolling()) Show();
}

// The tumble from the thrower's hand to the die's rest, which comes to lie a little askew. A clip of the scene did
// this, at some 15,000 instructions a die before its first step.
// The die is named as the room names it.
void DiceView::OnAnyTurn(GameEntity&) { Log::Info("dice check: Dice{}", id); }

void DiceView::OnRolling(GameEntity&) {
  constexpr float kTumbleSeconds = 0.62f;
  constexpr float kAskew = 11;
  // Apart from the game's own chance, whose draws the throw leaves as they were.
  static RandomSource rest_chance;
  node().Set("onBoard", !IsExtraMove());
  node().Set("ownThrow", IsOwnTurn());
  node().Set("restAngle", rest_chance.Range(-kAskew, kAskew));
  tumble_.Kill();
  // The extra dice of a double pop up where they lie.
  node().Set("tumble", IsExtraMove() ? 0 : 1);
  tumble_ = node().TweenTo("tumble", 0, kTumbleSeconds);
}

void DiceView::OnRollingRemoved(GameEntity& die) {
  if (!die.isAvailableToPlay()) return;
  Show();
  if (id == 1 && BackgammonSerivce::instance->roll.IsDouble() && !Game().isHasPressedUndoThisTurn()) {
    AudioService::instance->PlaySound(Clips::DiceDouble, 0.5f);
  }
}

void DiceView::OnAvailableToPlayRemoved(GameEntity&) {
  Spend(true);
  const bool is_part_of_this_turn = BackgammonSerivce::instance->roll[id].number != 0;
  if (is_part_of_this_turn) return;
  node().Set("inCorner", false);
  if (IsExtraMove()) Hide();
}

}  // namespace dicehaven
