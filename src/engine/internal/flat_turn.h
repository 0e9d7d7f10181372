#pragma once

#include <QMatrix4x4>
#include <QPointer>
#include <QQuickItem>
#include <QVector3D>

namespace dicehaven {

// QML's `SolidPose`: the turn of a solid, which the `FlatTurn`s of its faces share. It turns `tiltBy` × `progress`
// degrees about `axis`, and then `spin` + `spinBy` × `progress` degrees about the line of sight, so that an animation
// moves one number and no binding works out a matrix. Its writes in a frame are posed once, at the frame's end: a
// throw sets a die's side, the lie of its rest and its tumble at once, and each pose turns all six faces. The shades of
// its faces are never lighter than `shadeAtLeast`, which one write darkens all of, where a binding on each face's
// turn was woken.
class SolidPose : public QObject {
  Q_OBJECT
  Q_PROPERTY(qreal progress MEMBER progress_ WRITE SetProgress NOTIFY posed)
  Q_PROPERTY(qreal spin MEMBER spin_ WRITE SetSpin NOTIFY posed)
  Q_PROPERTY(qreal spinBy MEMBER spin_by_ WRITE SetSpinBy NOTIFY posed)
  Q_PROPERTY(qreal tiltBy MEMBER tilt_by_ WRITE SetTiltBy NOTIFY posed)
  Q_PROPERTY(QVector3D axis MEMBER axis_ WRITE SetAxis NOTIFY posed)
  Q_PROPERTY(qreal shadeAtLeast MEMBER shade_at_least_ WRITE SetShadeAtLeast NOTIFY shaded)

 public:
  ~SolidPose() override;
  const QMatrix4x4& matrix() const { return matrix_; }
  qreal shadeAtLeast() const { return shade_at_least_; }

  // Poses every solid written since the last time.
  static void PoseWaiting();

 signals:
  void posed();
  void shaded();

 private:
  friend class Toss;

  void SetProgress(qreal progress);
  void SetSpin(qreal spin);
  void SetSpinBy(qreal spin_by);
  void SetTiltBy(qreal tilt_by);
  void SetAxis(const QVector3D& axis);
  void SetShadeAtLeast(qreal opacity);
  void Pose();
  void PoseNow();

  bool waiting_ = false;
  qreal progress_ = 0, spin_ = 0, spin_by_ = 0, tilt_by_ = 0, shade_at_least_ = 0;
  QVector3D axis_{0, 0, 1};
  QMatrix4x4 matrix_;
};

// QML's `FlatTurn`: turns its item in three dimensions and lays it flat on the screen, with no perspective. For the
// faces of a solid: `solid` is the solid's pose, and `turn` the face's own, which comes first. A `shade` over the face
// darkens it as it turns away, to an opacity of `shadeEdgewise` when it is seen edgewise, and never less than the
// solid's `shadeAtLeast`: the solid turns in every frame of a throw, and so many bindings of the shades would cost more
// than the rest of the frame.
class FlatTurn : public QQuickTransform {
  Q_OBJECT
  Q_PROPERTY(dicehaven::SolidPose* solid READ solid WRITE SetSolid NOTIFY turned)
  Q_PROPERTY(QMatrix4x4 turn READ turn WRITE SetTurn NOTIFY turned)
  Q_PROPERTY(QQuickItem* shade MEMBER shade_ WRITE SetShade NOTIFY shadeChanged)
  Q_PROPERTY(qreal shadeEdgewise MEMBER shade_edgewise_ WRITE SetShadeEdgewise NOTIFY shadeChanged)
  // How squarely the item faces the viewer: 1 head on, 0 edgewise, below 0 from behind.
  Q_PROPERTY(qreal facing READ facing NOTIFY turned)
  // Whether it faces the viewer by more than a sliver. It changes far less often than `facing`, so a binding of the
  // item's visibility to it is seldom woken.
  Q_PROPERTY(bool inView READ inView NOTIFY inViewChanged)

 public:
  SolidPose* solid() const { return solid_; }
  QMatrix4x4 turn() const { return turn_; }
  qreal facing() const { return whole_(2, 2); }
  bool inView() const { return in_view_; }

  void applyTo(QMatrix4x4* matrix) const override;

 signals:
  void turned();
  void inViewChanged();
  void shadeChanged();

 private:
  void SetSolid(SolidPose* solid);
  void SetTurn(const QMatrix4x4& turn);
  void SetShade(QQuickItem* shade);
  void SetShadeEdgewise(qreal opacity);
  void Compose();
  void Shade() const;

  QPointer<SolidPose> solid_;
  QMatrix4x4 turn_, whole_;
  bool in_view_ = true;
  QPointer<QQuickItem> shade_;
  qreal shade_edgewise_ = 0;
};

}  // namespace dicehaven
