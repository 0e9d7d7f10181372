#pragma once

// What a frame sends, its HTTP requests and the bytes of its connections, waits for the frame's end, once the frame's
// stored settings have replaced the file: a game ended in between has told no server or peer what it does not itself
// keep. Outside a frame it leaves at once.
namespace dicehaven::net_internal {

// At a frame's start, and at its end once the stored settings are saved; the held sends leave in their order.
void HoldSends();
void ReleaseSends();

}  // namespace dicehaven::net_internal
