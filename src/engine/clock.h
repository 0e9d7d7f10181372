#pragma once

#include <chrono>
#include <cstdint>

// The one clock. In a window it follows real time; under the driver it moves only when a frame is run.
namespace dicehaven::Clock {

// Seconds of game time since the start.
double Now();
// Seconds since the previous frame.
float Delta();
int64_t FrameCount();

// What the device's own calendar says, and how far its time zone is ahead of UTC.
std::chrono::system_clock::time_point DeviceTime();
std::chrono::seconds DeviceUtcOffset();

}  // namespace dicehaven::Clock
