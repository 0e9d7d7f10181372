#pragma once

#include <cstdint>
#include <functional>

// What a frame sends, its HTTP requests and the bytes of its connections, waits until the frame's stored settings are
// in their file: a game ended in between has told no server or peer what it does not itself keep. The file is written
// on a thread of its own, so a frame that changed the settings ends before its sends leave; what is sent after it,
// in a later frame or between frames, keeps its place behind them.
namespace dicehaven::net_internal {

// Sends now, or once the frame that runs, and those before it, have their settings written.
void SendAfterTheFrame(std::function<void()> send);

// At a frame's start.
void HoldSends();
// At its end: what the frame holds leaves in its order once the gate is open up to `gate`, and at once for 0.
void ReleaseSends(int64_t gate = 0);
// Opens the gate up to `gate`: the sends held behind it, and behind any before it, leave.
void OpenGate(int64_t gate);

}  // namespace dicehaven::net_internal
