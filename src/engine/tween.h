#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace dicehaven {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InExpo, OutExpo,
  InBack, OutBack, InOutBack, OutElastic, OutBounce,
};
// clang-format on

// A change over game time. It runs by itself from the end of the frame that made it, where it reads its starting
// value; keep the handle only to kill it. It dies silently with the scene object it animates. When a newer tween
// starts on the same property the older one stops writing, but still completes on time.
//
//   card.ScaleTo(1, 0.4f).SetEase(Ease::OutBack).OnComplete([this] { sparks.Play(); });
class Tween {
 public:
  struct State;

  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

  // Calls `apply` with each value on the way.
  static Tween Between(float from, float to, float seconds, std::function<void(float)> apply);

  // Ease::OutQuad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // Forth and back, until it is killed.
  Tween LoopYoyo() const;
  Tween OnComplete(std::function<void()> action) const;

  bool IsRunning() const;
  // Stops where it is, without completing.
  void Kill() const;

 private:
  friend class Sequence;
  std::weak_ptr<State> state_;
};

// Tweens one after another or side by side. Build it in one go.
class Sequence {
 public:
  Sequence& Append(const Tween& tween);
  // Starts together with what was appended last.
  Sequence& Join(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> action);

  void Kill() const;

 private:
  std::vector<Tween> tweens_;
  float last_start_ = 0;
  float end_ = 0;
};

}  // namespace dicehaven
