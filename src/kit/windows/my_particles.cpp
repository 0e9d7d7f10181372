/*
 * Plays the win's bursts of particles one after another, with the same pause before each, the
 * first included.
 */
#include "kit/windows/my_particles.h"

namespace dicehaven {
namespace {

// The list is taken by value because the routine runs on after its caller returns.
Routine PlayInTurn(std::vector<Particles> bursts, float pause) {
  for (const Particles& burst : bursts) {
    co_await Seconds(pause);
    burst.Play();
  }
}

}  // namespace

REGISTER_VIEW(MyParticles);

void MyParticles::ShowWinParticles() { StartRoutine(PlayInTurn(win_particles_, win_particles_time_between_)); }

}  // namespace dicehaven
