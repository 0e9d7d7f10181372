/*
 * Spreads one `progress` value over the thrown item, its lift, its shadow and its pose. The
 * setters store their value and call `Place`, which works everything out anew from the stored
 * fields, so they may be set in any order. A target that is null or already destroyed is skipped.
 */
#include "engine/internal/toss.h"

#include <cmath>
#include <numbers>

namespace dicehaven {

void Toss::SetProgress(qreal progress) {
  if (progress == progress_) return;
  const bool was_moving = moving();
  progress_ = progress;
  Place();
  emit progressChanged();
  if (moving() != was_moving) emit movingChanged();
}

void Toss::SetItem(QQuickItem* item) {
  item_ = item;
  Place();
}

void Toss::SetRest(QPointF rest) {
  if (rest == rest_) return;
  rest_ = rest;
  Place();
}

void Toss::SetFrom(QPointF from) {
  if (from == from_) return;
  from_ = from;
  Place();
}

void Toss::SetHops(qreal hops) {
  hops_ = hops;
  Place();
}

void Toss::SetLifted(QQuickItem* lifted) {
  lifted_ = lifted;
  Place();
}

void Toss::SetLiftBy(qreal lift_by) {
  lift_by_ = lift_by;
  Place();
}

void Toss::SetShadow(QQuickItem* shadow) {
  // Otherwise the old shadow's size changes would still call `Place`, and setting the same shadow
  // again would connect it twice.
  if (shadow_) disconnect(shadow_, nullptr, this, nullptr);
  shadow_ = shadow;
  // Its centre is placed, so its size counts.
  if (shadow_) {
    connect(shadow_, &QQuickItem::widthChanged, this, &Toss::Place);
    connect(shadow_, &QQuickItem::heightChanged, this, &Toss::Place);
  }
  Place();
}

void Toss::SetShadowAt(QPointF at) {
  shadow_at_ = at;
  Place();
}

void Toss::SetShadowBy(QPointF by) {
  shadow_by_ = by;
  Place();
}

void Toss::SetPose(SolidPose* pose) {
  pose_ = pose;
  Place();
}

void Toss::Place() {
  // With 2 hops, progress 0.5625 gives |sin(1.5π)| × 0.5625 = 0.5625, 0.25 touches down at 0, and
  // 0.0625 gives only 0.0625. Progress must not be negative, or the root is not a number.
  const qreal hop = std::abs(std::sin(hops_ * std::numbers::pi * std::sqrt(progress_))) * progress_;
  if (item_) item_->setPosition({rest_.x() + progress_ * from_.x(), rest_.y() + progress_ * from_.y()});
  if (lifted_) lifted_->setScale(1 + lift_by_ * hop);
  if (shadow_) {
    shadow_->setPosition({shadow_at_.x() + shadow_by_.x() * hop - shadow_->width() / 2,
                          shadow_at_.y() + shadow_by_.y() * hop - shadow_->height() / 2});
  }
  if (pose_) pose_->SetProgress(progress_);
}

}  // namespace dicehaven
