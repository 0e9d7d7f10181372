#pragma once

#include "engine/view.h"

namespace dicehaven {

// The celebrations that several screens share, drawn over all of them. Move one to its place, then play it.
class MyParticles final : public Service<MyParticles> {
 public:
  // Fireworks across the screen, one after another.
  void ShowWinParticles();

  const Particles XpPop = Field("xpPop");
  const Particles LvlUp = Field("lvlUp");
  const Particles Happy = Field("happy");

 private:
  std::vector<Particles> win_particles_ = Field("winParticles");
  float win_particles_time_between_ = Field("winParticlesTimeBetween");
};

}  // namespace dicehaven
