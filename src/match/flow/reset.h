#pragma once

namespace dicehaven {

// Stored from the start of a match to its end, so it is still there after a match that was walked out of.
inline constexpr const char* kGameInProgressKey = "GameInProgress";

// Leaves the room and takes the seats apart, that many seconds from now.
void ResetGameAfter(float seconds);

}  // namespace dicehaven
