/*
 * Steps a per-run list of tween states. The list owns the states and a `Tween` is a weak handle,
 * so its setters do nothing once the state has been swept. Each frame ages a tween, and after its
 * delay calls `begin` once for the writer, writes the eased share and at the end runs the
 * completions. A `Sequence` is no entry of its own: it only shifts the delays of its tweens.
 */
#include "engine/tween.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/guard.h"
#include "base/per_run.h"
#include "engine/internal/frame_steps.h"

namespace dicehaven {

struct Tween::State {
  std::optional<Handle> target;
  std::string property;
  float seconds = 0;
  std::function<TweenWriter()> begin;
  bool swings = false;

  QEasingCurve ease = QEasingCurve::OutQuad;
  float delay = 0;
  bool loops = false;
  std::vector<std::function<void()>> on_complete;

  // Counts from the frame after the one that made the tween.
  std::optional<double> age;
  // Null before `begin` has run and again once a rival has displaced the tween, which then only
  // counts down to its completion.
  TweenWriter write;
  bool over = false;

  bool IsRunning() const { return !over && (!target || *target); }
};

namespace {

// In the order of `Ease`.
constexpr QEasingCurve::Type kCurves[] = {QEasingCurve::Linear,     QEasingCurve::InSine,   QEasingCurve::OutSine,
                                          QEasingCurve::InOutSine,  QEasingCurve::InQuad,   QEasingCurve::OutQuad,
                                          QEasingCurve::InOutQuad,  QEasingCurve::InCubic,  QEasingCurve::OutCubic,
                                          QEasingCurve::InOutCubic, QEasingCurve::InExpo,   QEasingCurve::OutExpo,
                                          QEasingCurve::InBack,     QEasingCurve::OutBack,  QEasingCurve::InOutBack,
                                          QEasingCurve::OutElastic, QEasingCurve::OutBounce};

using Tweens = std::vector<std::shared_ptr<Tween::State>>;

Tween Launch(Tween::State state) {
  return Tween(PerRun<Tweens>().emplace_back(std::make_shared<Tween::State>(std::move(state))));
}

// Must run before the new tween has its writer: a null `write` is what keeps it from displacing
// itself. A swing is first set to its share 1, ahead of `begin` reading the starting value. A
// looping rival ends here, as it would never complete.
void DisplaceRivals(const Tween::State& tween) {
  if (!tween.target) return;
  for (const auto& rival : PerRun<Tweens>()) {
    if (!rival->write || rival->over || rival->property != tween.property || rival->target != tween.target) continue;
    if (rival->swings) rival->write(1);
    rival->write = nullptr;
    rival->over = rival->loops;
  }
}

void Advance(Tween::State& tween, float seconds) {
  // The first step sets the age to 0 whatever the frame's length, so a long frame skips nothing.
  tween.age = tween.age ? *tween.age + seconds : 0;
  const double elapsed = *tween.age - tween.delay;
  if (elapsed < -kTimeSlack) return;
  if (tween.begin) {
    DisplaceRivals(tween);
    tween.write = std::exchange(tween.begin, nullptr)();
  }

  const bool ends = !tween.loops && elapsed >= tween.seconds - kTimeSlack;
  const double laps = ends ? 1 : elapsed / std::max<double>(tween.seconds, kTimeSlack);
  // Folds the laps into forth and back: with 2 seconds a lap, 3 seconds are 1.5 laps and give 0.5
  // on the way back, and 4 seconds give 0.
  const double share = 1 - std::abs(1 - std::fmod(laps, 2));
  if (tween.write) tween.write(ends ? 1 : static_cast<float>(tween.ease.valueForProgress(share)));
  // The writer may have killed its own tween; `over` is then already true and the completions are
  // left out.
  if (!ends || std::exchange(tween.over, true)) return;
  for (const auto& action : tween.on_complete) action();
}

}  // namespace

void AdvanceTweens(float seconds) {
  Tweens& tweens = PerRun<Tweens>();
  // By index: a completion may add tweens, which start in this same frame.
  for (size_t i = 0; i < tweens.size(); ++i) {
    Tween::State& tween = *tweens[i];
    if (!tween.IsRunning()) continue;
    // Stays true when `Advance` throws, so a failing tween is dropped instead of failing again in
    // the next frame.
    bool failed = true;
    Guarded("a tween", [&] {
      Advance(tween, seconds);
      failed = false;
    });
    tween.over |= failed;
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

Tween TweenProperty(const Handle& target, std::string property, float seconds, std::function<TweenWriter()> begin) {
  return Launch({target, std::move(property), seconds, std::move(begin)});
}

Tween SwingProperty(const Handle& target, std::string property, float seconds, std::function<TweenWriter()> begin) {
  return Launch({target, std::move(property), seconds, std::move(begin), true, QEasingCurve::Linear});
}

// Only marks them, which makes it usable from a writer or completion while `AdvanceTweens` walks
// the list. Tweens without a target never match.
void Handle::KillTweens() const {
  for (const auto& tween : PerRun<Tweens>()) tween->over |= tween->target == *this;
}

Tween Tween::Between(float from, float to, float seconds, std::function<void(float)> apply) {
  const TweenWriter write = [=, apply = std::move(apply)](float share) { apply(std::lerp(from, to, share)); };
  return Launch({.seconds = seconds, .write = write});
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = state_.lock()) state->ease = kCurves[static_cast<int>(ease)];
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto state = state_.lock()) state->delay = seconds;
  return *this;
}

Tween Tween::LoopYoyo() const {
  if (const auto state = state_.lock()) state->loops = true;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
  if (const auto state = state_.lock()) state->on_complete.push_back(std::move(action));
  return *this;
}

bool Tween::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsRunning();
}

void Tween::Kill() const {
  if (const auto state = state_.lock()) state->over = true;
}

// Appending 0.4 and then 0.3 seconds starts the second at 0.4 and ends at 0.7; joining 0.5 seconds
// to that also starts at 0.4 and moves the end to 0.9.
Sequence& Sequence::Append(const Tween& tween) {
  last_start_ = end_;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  if (const auto state = tween.state_.lock()) {
    // Adds to the tween's own delay, so a `SetDelay` has to come before this; a later one would
    // overwrite its place in the sequence. A looping tween counts with one lap.
    state->delay += last_start_;
    end_ = std::max(end_, state->delay + state->seconds);
    tweens_.push_back(tween);
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // A `Join` after this starts with the interval, not after it.
  last_start_ = std::exchange(end_, end_ + seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
  // A tween of zero seconds that writes nothing completes as soon as its delay is over, and `Kill`
  // cancels it like the others.
  return Append(Launch({}).OnComplete(std::move(action)));
}

void Sequence::Kill() const {
  for (const Tween& tween : tweens_) tween.Kill();
}

}  // namespace dicehaven
