#pragma once

#include <QPointer>
#include <QQuickItem>
#include <array>
#include <vector>

namespace dicehaven {

// QML's `ParticleFlight`: moves the particles of a `Particles` burst along their paths. Written in bindings, each
// particle's place was worked out again from the burst's clock in every frame of a burst, which for a few dozen
// particles cost a frame's whole budget.
class ParticleFlight : public QObject {
  Q_OBJECT
  // Seconds since the burst began.
  Q_PROPERTY(qreal time READ time WRITE SetTime)
  // The area that the particles come from, in which they move.
  Q_PROPERTY(QQuickItem* area MEMBER area_)
  Q_PROPERTY(qreal emission MEMBER emission_)
  Q_PROPERTY(qreal life MEMBER life_)
  Q_PROPERTY(qreal direction MEMBER direction_)
  Q_PROPERTY(qreal spread MEMBER spread_)
  Q_PROPERTY(qreal distance MEMBER distance_)
  Q_PROPERTY(qreal fall MEMBER fall_)
  Q_PROPERTY(qreal spin MEMBER spin_)
  Q_PROPERTY(qreal endScale MEMBER end_scale_)

 public:
  qreal time() const { return time_; }
  // The particle of that place in the burst.
  Q_INVOKABLE void take(int index, QQuickItem* particle);
  Q_INVOKABLE void release(int index);
  // Gives every particle a new path, and puts it where that path is at the time.
  Q_INVOKABLE void throwAnew();

 private:
  struct Particle {
    QPointer<QQuickItem> item;
    // Five draws between 0 and 1: its direction, reach, spin and the two coordinates of its origin.
    std::array<qreal, 5> luck{};
  };

  void SetTime(qreal time);
  void Place(int index) const;

  std::vector<Particle> particles_;
  QPointer<QQuickItem> area_;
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
