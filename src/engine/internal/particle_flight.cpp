/*
 * Scatters a burst of pictures over an area and moves each along a path that depends only on the
 * burst's clock and the particle's own random draws. Setters for sprites, colours, count and size
 * rebuild the pictures, but not before the component is complete. Playing redraws the luck and
 * rewinds the clock; from then on each stage tick advances it and places every particle afresh, so
 * no position accumulates from frame to frame.
 */
#include "engine/internal/particle_flight.h"

#include <QColor>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/internal/picture.h"
#include "engine/internal/stage.h"

namespace dicehaven {
namespace {

std::array<qreal, 5> Draws() {
  std::array<qreal, 5> draws;
  for (qreal& draw : draws) draw = QRandomGenerator::global()->generateDouble();
  return draws;
}

// A colour of the scene's, or its name.
QColor ColorOf(const QVariant& value) {
  return value.metaType() == QMetaType::fromType<QColor>() ? value.value<QColor>() : QColor(value.toString());
}

}  // namespace

void ParticleFlight::componentComplete() {
  complete_ = true;
  Remake();
}

void ParticleFlight::Remake() {
  if (!complete_) return;
  // The area owns the pictures as well, so one may already be gone; its QPointer is then null, and
  // deleting null does nothing.
  for (const Particle& particle : particles_) delete particle.item.data();
  particles_.clear();
  if (!area_ || sprites_.empty()) return;
  for (int index = 0; index < count_; ++index) {
    auto* picture = new Picture;
    picture->setVisible(playing_);
    picture->setProperty("sprite", sprites_[index % sprites_.size()].toString());
    if (!colors_.empty()) picture->setProperty("color", ColorOf(colors_[index % colors_.size()]));
    picture->setSize({size_, size_});
    picture->setParent(area_);
    picture->setParentItem(area_);
    particles_.push_back({.item = picture, .luck = Draws()});
    Place(index);
  }
}

void ParticleFlight::play() {
  time_ = 0;
  for (Particle& particle : particles_) particle.luck = Draws();
  // Placed before they are made visible, so that none shows where the last burst left it.
  for (int index = 0; index < static_cast<int>(particles_.size()); ++index) Place(index);
  SetPlaying(true);
}

void ParticleFlight::stop() { SetPlaying(false); }

void ParticleFlight::SetPlaying(bool playing) {
  // Playing again in mid-burst stops here, which keeps a second connection from advancing the
  // clock twice a tick.
  if (playing == playing_) return;
  playing_ = playing;
  for (const Particle& particle : particles_) {
    if (particle.item) particle.item->setVisible(playing);
  }
  // Heard only while it plays: a scene holds dozens of bursts.
  if (playing) {
    ticks_ = connect(&Stage::Get(), &Stage::ticked, this, &ParticleFlight::Advance);
  } else {
    disconnect(ticks_);
  }
  emit playingChanged();
}

// A looping burst starts again from its beginning, each particle on the path it had.
void ParticleFlight::Advance(double seconds) {
  const qreal length = emission_ + life_;
  time_ += seconds;
  if (time_ >= length && !looping_) {
    time_ = length;
    SetPlaying(false);
  } else if (time_ >= length) {
    // The overshoot is carried into the next round: with a length of 2, a clock at 2.05 goes on
    // from 0.05.
    time_ = length > 0 ? std::fmod(time_, length) : 0;
  }
  for (int index = 0; index < static_cast<int>(particles_.size()); ++index) Place(index);
}

void ParticleFlight::SetSprites(const QVariantList& sprites) {
  sprites_ = sprites;
  Remake();
}

void ParticleFlight::SetColors(const QVariantList& colors) {
  colors_ = colors;
  Remake();
}

void ParticleFlight::SetCount(int count) {
  if (count == count_) return;
  count_ = std::max(0, count);
  Remake();
}

void ParticleFlight::SetSize(qreal size) {
  if (size == size_) return;
  size_ = size;
  Remake();
}

void ParticleFlight::Place(int index) const {
  const Particle& particle = particles_[index];
  QQuickItem* item = particle.item;
  if (!item) return;
  const auto& [aim, strength, twist, from_x, from_y] = particle.luck;
  // In degrees, clockwise from the right as y grows downwards: direction 90 with spread 60 aims
  // between 60 and 120.
  const qreal angle = (direction_ + (aim - 0.5) * spread_) * std::numbers::pi / 180;
  const qreal reach = distance_ * (0.35 + 0.65 * strength);
  // Starts are staggered by index: with 4 particles and an emission of 2, the third starts at 1.
  // Age is negative before the start and passes 1 after the life ends; the opacity hides both.
  const qreal age = (time_ - emission_ * index / static_cast<qreal>(particles_.size())) / life_;
  // Slows to a halt at full reach: three quarters of the way is covered by age 0.5.
  const qreal travel = reach * age * (2 - age);
  const qreal width = area_ ? area_->width() : 0, height = area_ ? area_->height() : 0;
  item->setPosition({from_x * width + std::cos(angle) * travel - item->width() / 2,
                     from_y * height + std::sin(angle) * travel + fall_ * age * age - item->height() / 2});
  item->setRotation(spin_ * (2 * twist - 1) * age);
  item->setScale(1 + (end_scale_ - 1) * age);
  // Opaque until age 0.6, then fading evenly, through 0.5 at age 0.8.
  item->setOpacity(age < 0 || age > 1 ? 0 : std::min<qreal>(1, 2.5 * (1 - age)));
}

}  // namespace dicehaven
