#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <array>
#include <vector>

namespace dicehaven {

// QML's `ParticleFlight`: makes the particles of a `Particles` burst and moves them along their paths. Written in
// bindings, each particle's place was worked out again from the burst's clock in every frame of a burst, which for a
// few dozen particles cost a frame's whole budget. Made by a repeater, each particle was a creation nested in its
// scene's, after each of which Qt's loader guards again every object that the scene has made so far: the main scene's
// thousand particles took a fifth of its making. It keeps the burst's clock on the frames' own: a number animation of
// the scene's, started at each play, cost a burst's first frame some 100,000 instructions before a particle moved.
class ParticleFlight : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  // While a burst plays: from its play until its last particle's life is over, or until it is stopped if it loops.
  Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
  Q_PROPERTY(bool looping MEMBER looping_)
  // The area that the particles come from, in which they move, and whose children they are.
  Q_PROPERTY(QQuickItem* area MEMBER area_)
  // Each particle takes one of the sprites and one of the colours, in turn.
  Q_PROPERTY(QVariantList sprites READ sprites WRITE SetSprites)
  Q_PROPERTY(QVariantList colors READ colors WRITE SetColors)
  Q_PROPERTY(int count READ count WRITE SetCount)
  Q_PROPERTY(qreal size READ size WRITE SetSize)
  Q_PROPERTY(qreal emission MEMBER emission_)
  Q_PROPERTY(qreal life MEMBER life_)
  Q_PROPERTY(qreal direction MEMBER direction_)
  Q_PROPERTY(qreal spread MEMBER spread_)
  Q_PROPERTY(qreal distance MEMBER distance_)
  Q_PROPERTY(qreal fall MEMBER fall_)
  Q_PROPERTY(qreal spin MEMBER spin_)
  Q_PROPERTY(qreal endScale MEMBER end_scale_)

 public:
  bool playing() const { return playing_; }
  QVariantList sprites() const { return sprites_; }
  QVariantList colors() const { return colors_; }
  int count() const { return count_; }
  qreal size() const { return size_; }
  // Throws every particle anew, on a new path, from the start of the burst; the particles are in sight only while it
  // plays.
  Q_INVOKABLE void play();
  Q_INVOKABLE void stop();

 signals:
  void playingChanged();

 private:
  struct Particle {
    QPointer<QQuickItem> item;
    // Five draws between 0 and 1: its direction, reach, spin and the two coordinates of its origin.
    std::array<qreal, 5> luck{};
  };

  void classBegin() override {}
  void componentComplete() override;
  void Advance(double seconds);
  void SetPlaying(bool playing);
  void SetSprites(const QVariantList& sprites);
  void SetColors(const QVariantList& colors);
  void SetCount(int count);
  void SetSize(qreal size);
  // Makes the particles anew, once the scene has set every property.
  void Remake();
  void Place(int index) const;

  std::vector<Particle> particles_;
  QPointer<QQuickItem> area_;
  QVariantList sprites_, colors_;
  int count_ = 0;
  qreal size_ = 0;
  bool playing_ = false;
  bool looping_ = false;
  QMetaObject::Connection ticks_;
  bool complete_ = false;
  qreal time_ = 0;
  qreal emission_ = 0;
  qreal life_ = 1;
  qreal direction_ = 0;
  qreal spread_ = 0;
  qreal distance_ = 0;
  qreal fall_ = 0;
  qreal spin_ = 0;
  qreal end_scale_ = 1;
};

}  // namespace dicehaven
