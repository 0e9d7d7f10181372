#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include "engine/internal/flat_turn.h"

namespace dicehaven {

// QML's `Toss`: the way of something thrown onto the table, as `progress` falls from 1, as it leaves the hand, to 0
// at rest. It puts its `item` at `rest` + `progress` × `from` and makes it hop `hops` half-times, each hop lower than
// the last; the hop lifts the `lifted` item to a scale of 1 + `liftBy` × hop and moves the centre of its `shadow`
// from `shadowAt` by `shadowBy` × hop. It also turns the `pose` of the thrown solid by `progress`. Written as
// bindings, those were a dozen a die worked out in every frame of a throw.
class Toss : public QObject {
  Q_OBJECT
  Q_PROPERTY(qreal progress READ progress WRITE SetProgress NOTIFY progressChanged)
  // Whether it is on its way: `progress` above 0.
  Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)
  Q_PROPERTY(QQuickItem* item MEMBER item_ WRITE SetItem)
  Q_PROPERTY(QPointF rest READ rest WRITE SetRest)
  Q_PROPERTY(QPointF from READ from WRITE SetFrom)
  Q_PROPERTY(qreal hops MEMBER hops_ WRITE SetHops)
  Q_PROPERTY(QQuickItem* lifted MEMBER lifted_ WRITE SetLifted)
  Q_PROPERTY(qreal liftBy MEMBER lift_by_ WRITE SetLiftBy)
  Q_PROPERTY(QQuickItem* shadow MEMBER shadow_ WRITE SetShadow)
  Q_PROPERTY(QPointF shadowAt MEMBER shadow_at_ WRITE SetShadowAt)
  Q_PROPERTY(QPointF shadowBy MEMBER shadow_by_ WRITE SetShadowBy)
  Q_PROPERTY(dicehaven::SolidPose* pose MEMBER pose_ WRITE SetPose)

 public:
  qreal progress() const { return progress_; }
  bool moving() const { return progress_ > 0; }
  QPointF rest() const { return rest_; }
  QPointF from() const { return from_; }

 signals:
  void progressChanged();
  void movingChanged();

 private:
  void SetProgress(qreal progress);
  void SetItem(QQuickItem* item);
  void SetRest(QPointF rest);
  void SetFrom(QPointF from);
  void SetHops(qreal hops);
  void SetLifted(QQuickItem* lifted);
  void SetLiftBy(qreal lift_by);
  void SetShadow(QQuickItem* shadow);
  void SetShadowAt(QPointF at);
  void SetShadowBy(QPointF by);
  void SetPose(SolidPose* pose);
  void Place();

  qreal progress_ = 0, hops_ = 0, lift_by_ = 0;
  QPointF rest_, from_, shadow_at_, shadow_by_;
  QPointer<QQuickItem> item_, lifted_, shadow_;
  QPointer<SolidPose> pose_;
};

}  // namespace dicehaven
