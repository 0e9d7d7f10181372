/*
 * Looks a clip up by its `name` or `trigger` property. A match stops the running clip before it
 * starts, while a miss leaves that one playing. A clip that finishes hands over to the one its
 * `next` names, in a posted step.
 */
#pragma once

#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>

class QQuickAbstractAnimation;

namespace dicehaven {

// QML's `ClipPlayer`: plays one of its `Clip`s at a time.
class ClipPlayer : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_CLASSINFO("DefaultProperty", "clips")
  Q_PROPERTY(QQmlListProperty<QObject> clips READ clips)
  Q_PROPERTY(QString initialClip MEMBER initial_clip_)
  Q_PROPERTY(QString currentClip READ currentClip NOTIFY currentClipChanged)
  Q_PROPERTY(qreal speed MEMBER speed_ NOTIFY speedChanged)

 public:
  ClipPlayer();

  QQmlListProperty<QObject> clips() { return {this, &clips_}; }
  QString currentClip() const;

  // False when there is no such clip.
  Q_INVOKABLE bool play(const QString& name) { return PlayWhere("name", name); }
  Q_INVOKABLE bool trigger(const QString& trigger) { return PlayWhere("trigger", trigger); }
  Q_INVOKABLE void stop();

 signals:
  void currentClipChanged();
  void speedChanged();

 private:
  void classBegin() override {}
  void componentComplete() override;
  bool PlayWhere(const char* property, const QString& value);
  void OnClipFinished();
  void ApplySpeed();

  QList<QObject*> clips_;
  QString initial_clip_;
  qreal speed_ = 1;
  QPointer<QQuickAbstractAnimation> current_;
  // Winds the clip on at speeds other than 1. Both stop and ApplySpeed cut it, or the old clip's
  // time would be written to the new one.
  QMetaObject::Connection winding_;
};

}  // namespace dicehaven
