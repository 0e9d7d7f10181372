#pragma once

#include <QMatrix4x4>
#include <QQuickItem>

namespace dicehaven {

// QML's `FlatTurn`: turns its item in three dimensions and lays it flat on the screen, with no perspective. For the
// faces of a solid: `pose` is the solid's, shared by its faces, and `turn` the face's own, which comes first.
class FlatTurn : public QQuickTransform {
  Q_OBJECT
  Q_PROPERTY(QMatrix4x4 pose READ pose WRITE SetPose NOTIFY turned)
  Q_PROPERTY(QMatrix4x4 turn READ turn WRITE SetTurn NOTIFY turned)
  // How squarely the item faces the viewer: 1 head on, 0 edgewise, below 0 from behind.
  Q_PROPERTY(qreal facing READ facing NOTIFY turned)

 public:
  QMatrix4x4 pose() const { return pose_; }
  QMatrix4x4 turn() const { return turn_; }
  qreal facing() const { return whole_(2, 2); }

  void applyTo(QMatrix4x4* matrix) const override;

 signals:
  void turned();

 private:
  void SetPose(const QMatrix4x4& pose);
  void SetTurn(const QMatrix4x4& turn);
  void Compose();

  QMatrix4x4 pose_, turn_, whole_;
};

}  // namespace dicehaven
