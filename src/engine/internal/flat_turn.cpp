/*
 * Turns solids and their flat faces with one matrix pass for each batch of writes. A setter of the
 * pose stores its number and queues the solid; PoseWaiting later rebuilds the matrix and emits
 * posed, on which each FlatTurn of that solid recomposes its own matrix, shade and visibility
 * flag. A change of shadeAtLeast skips the queue and reaches the faces at once.
 */
#include "engine/internal/flat_turn.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace dicehaven {
namespace {

// Less than this, and a face would show as a sliver along its edge.
constexpr qreal kLeastFacing = 0.02;

// The solids written since they were last posed.
std::vector<SolidPose*>& Waiting() {
  static std::vector<SolidPose*> waiting;
  return waiting;
}

}  // namespace

SolidPose::~SolidPose() {
  // The list holds bare pointers, so a solid that dies while queued must leave it.
  if (waiting_) std::erase(Waiting(), this);
}

void SolidPose::PoseWaiting() {
  std::vector<SolidPose*>& waiting = Waiting();
  // By index, and cleared after, so that the list keeps its room for the next frame.
  for (std::size_t i = 0; i < waiting.size(); ++i) waiting[i]->PoseNow();
  waiting.clear();
}

void SolidPose::SetProgress(qreal progress) {
  if (progress == progress_) return;
  progress_ = progress;
  Pose();
}

void SolidPose::SetSpin(qreal spin) {
  if (spin == spin_) return;
  spin_ = spin;
  Pose();
}

void SolidPose::SetSpinBy(qreal spin_by) {
  if (spin_by == spin_by_) return;
  spin_by_ = spin_by;
  Pose();
}

void SolidPose::SetTiltBy(qreal tilt_by) {
  if (tilt_by == tilt_by_) return;
  tilt_by_ = tilt_by;
  Pose();
}

void SolidPose::SetAxis(const QVector3D& axis) {
  if (axis == axis_) return;
  axis_ = axis;
  Pose();
}

void SolidPose::SetShadeAtLeast(qreal opacity) {
  if (opacity == shade_at_least_) return;
  shade_at_least_ = opacity;
  emit shaded();
}

void SolidPose::Pose() {
  // The flag keeps a solid in the list once, however many of its numbers change before the pose.
  if (std::exchange(waiting_, true)) return;
  Waiting().push_back(this);
}

void SolidPose::PoseNow() {
  // Cleared before posed is emitted, so that a write made in answer queues the solid again, and
  // PoseWaiting's loop still reaches it.
  waiting_ = false;
  matrix_.setToIdentity();
  // The rotation written last acts first, so the tilt comes before the spin. With spin 30, spinBy
  // 360 and progress 0.5, this one is 210 degrees.
  matrix_.rotate(static_cast<float>(spin_ + spin_by_ * progress_), 0, 0, 1);
  matrix_.rotate(static_cast<float>(tilt_by_ * progress_), axis_);
  emit posed();
}

void FlatTurn::applyTo(QMatrix4x4* matrix) const {
  // What the turn does to depth is dropped.
  const QMatrix4x4& m = whole_;
  *matrix *= QMatrix4x4(m(0, 0), m(0, 1), 0, m(0, 3), m(1, 0), m(1, 1), 0, m(1, 3), 0, 0, 1, 0, 0, 0, 0, 1);
}

void FlatTurn::SetSolid(SolidPose* solid) {
  if (solid == solid_) return;
  if (solid_) disconnect(solid_, nullptr, this, nullptr);
  solid_ = solid;
  if (solid_) {
    connect(solid_, &SolidPose::posed, this, &FlatTurn::Compose);
    connect(solid_, &SolidPose::shaded, this, &FlatTurn::Shade);
  }
  Compose();
}

void FlatTurn::SetTurn(const QMatrix4x4& turn) {
  if (turn == turn_) return;
  turn_ = turn;
  Compose();
}

void FlatTurn::SetShade(QQuickItem* shade) {
  if (shade == shade_) return;
  shade_ = shade;
  Shade();
  emit shadeChanged();
}

void FlatTurn::SetShadeEdgewise(qreal opacity) {
  if (opacity == shade_edgewise_) return;
  shade_edgewise_ = opacity;
  Shade();
  emit shadeChanged();
}

void FlatTurn::Shade() const {
  const qreal at_least = solid_ ? solid_->shadeAtLeast() : 0;
  // With shadeEdgewise 0.6 and facing 0.5 the shade is 0.3, unless shadeAtLeast is higher.
  if (shade_) shade_->setOpacity(std::max(at_least, shade_edgewise_ * (1 - facing())));
}

void FlatTurn::Compose() {
  whole_ = solid_ ? solid_->matrix() * turn_ : turn_;
  Shade();
  emit turned();
  if (const bool in_view = facing() > kLeastFacing; in_view != in_view_) {
    in_view_ = in_view;
    emit inViewChanged();
  }
  update();
}

}  // namespace dicehaven
