#pragma once

#include "rules/board.h"

namespace dicehaven {

// Positions a developer can start a match from, to reach the late game quickly.
enum class TestGameMode { NormalMode, BearOffMode, OpponentDeadAndHomeOccupied, OpponentDead, NearWin, Custom };

Board StartingBoard(TestGameMode mode);

}  // namespace dicehaven
