#include "engine/internal/clip_player.h"

#include <private/qquickanimation_p.h>

#include "engine/internal/stage.h"

namespace dicehaven {

ClipPlayer::ClipPlayer() { connect(this, &ClipPlayer::speedChanged, this, &ClipPlayer::ApplySpeed); }

QString ClipPlayer::currentClip() const { return current_ ? current_->property("name").toString() : QString(); }

void ClipPlayer::componentComplete() {
  auto* item = qobject_cast<QQuickItem*>(parent());
  if (!item || initial_clip_.isEmpty()) return;
  const auto follow_sight = [this, item] { item->isVisible() ? void(play(initial_clip_)) : stop(); };
  connect(item, &QQuickItem::visibleChanged, this, follow_sight);
  // The clips may not be complete yet.
  Stage::Get().Post(this, "an initial clip", [this, follow_sight] {
    if (!current_) follow_sight();
  });
}

bool ClipPlayer::PlayWhere(const char* property, const QString& value) {
  const auto found =
      std::ranges::find(clips_, value, [&](QObject* clip) { return clip->property(property).toString(); });
  if (found == clips_.end()) return false;
  stop();
  current_ = qobject_cast<QQuickAbstractAnimation*>(*found);
  connect(current_, &QQuickAbstractAnimation::finished, this, &ClipPlayer::OnClipFinished);
  emit currentClipChanged();
  current_->start();
  ApplySpeed();
  return true;
}

void ClipPlayer::stop() {
  if (!current_) return;
  disconnect(winding_);
  current_->disconnect(this);
  std::exchange(current_, nullptr)->stop();
  emit currentClipChanged();
}

void ClipPlayer::OnClipFinished() {
  const QString next = current_->property("next").toString();
  stop();
  if (next.isEmpty()) return;
  // Qt is still inside the animation that has ended, and that may be the one to start.
  Stage::Get().Post(this, "a next clip", [this, next] {
    if (!current_) play(next);
  });
}

// Qt's animations know one speed only; at any other the clip is paused and wound on by hand.
void ClipPlayer::ApplySpeed() {
  disconnect(winding_);
  if (!current_ || !current_->isRunning()) return;
  current_->setPaused(speed_ != 1);
  if (speed_ == 1) return;
  winding_ = connect(&Stage::Get(), &Stage::ticked, this,
                     [this, time = static_cast<double>(current_->currentTime())](double seconds) mutable {
                       time += seconds * 1000 * speed_;
                       current_->setCurrentTime(qRound(time));
                     });
}

}  // namespace dicehaven
