#include "engine/internal/particle_flight.h"

#include <QRandomGenerator>
#include <algorithm>
#include <numbers>

namespace dicehaven {
namespace {

std::array<qreal, 5> Draws() {
  std::array<qreal, 5> draws;
  for (qreal& draw : draws) draw = QRandomGenerator::global()->generateDouble();
  return draws;
}

}  // namespace

void ParticleFlight::take(int index, QQuickItem* particle) {
  if (index < 0) return;
  if (static_cast<size_t>(index) >= particles_.size()) particles_.resize(index + 1);
  particles_[index] = {.item = particle, .luck = Draws()};
  Place(index);
}

void ParticleFlight::release(int index) {
  if (index >= 0 && static_cast<size_t>(index) < particles_.size()) particles_[index].item = nullptr;
}

void ParticleFlight::throwAnew() {
  for (Particle& particle : particles_) particle.luck = Draws();
  for (int index = 0; index < static_cast<int>(particles_.size()); ++index) Place(index);
}

void ParticleFlight::SetTime(qreal time) {
  if (time == time_) return;
  time_ = time;
  for (int index = 0; index < static_cast<int>(particles_.size()); ++index) Place(index);
}

void ParticleFlight::Place(int index) const {
  const Particle& particle = particles_[index];
  QQuickItem* item = particle.item;
  if (!item) return;
  const auto& [aim, strength, twist, from_x, from_y] = particle.luck;
  const qreal angle = (direction_ + (aim - 0.5) * spread_) * std::numbers::pi / 180;
  const qreal reach = distance_ * (0.35 + 0.65 * strength);
  const qreal age = (time_ - emission_ * index / static_cast<qreal>(particles_.size())) / life_;
  const qreal travel = reach * age * (2 - age);
  const qreal width = area_ ? area_->width() : 0, height = area_ ? area_->height() : 0;
  item->setPosition({from_x * width + std::cos(angle) * travel - item->width() / 2,
                     from_y * height + std::sin(angle) * travel + fall_ * age * age - item->height() / 2});
  item->setRotation(spin_ * (2 * twist - 1) * age);
  item->setScale(1 + (end_scale_ - 1) * age);
  item->setOpacity(age < 0 || age > 1 ? 0 : std::min<qreal>(1, 2.5 * (1 - age)));
}

}  // namespace dicehaven
