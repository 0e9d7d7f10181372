#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/tween.h"

// What the engine's parts ask of each other.
namespace dicehaven {

// Frames can add up to a little less than the whole they are meant to make.
inline constexpr double kTimeSlack = 1e-4;

void AdvanceClock(double seconds);
// From now on the device's calendar moves with game time.
void DetachCalendar(std::chrono::system_clock::time_point start);

void ResumeRoutines();

void AdvanceTweens(float seconds);
// Writes the state at a share of the way, which an ease may take beyond 0 and 1.
using TweenWriter = std::function<void(float share)>;
// `begin` is called when the tween's delay is over, to read the starting value.
Tween TweenProperty(const Handle& target, std::string property, float seconds, std::function<TweenWriter()> begin);
// A tween that ends where it began. One that is displaced goes back at once, so that the next starts from rest.
Tween SwingProperty(const Handle& target, std::string property, float seconds, std::function<TweenWriter()> begin);

// Through the module beside the programs, or the one at `module_path`. Without it the game goes on silent.
void OpenSoundDevice(const std::string& module_path = {});

}  // namespace dicehaven
