#pragma once

#include "brain/cells.h"

// What is measured of the position that a candidate move leaves. A made point is one the mover holds with two or more.
namespace dicehaven::bot {

// The opponent's pip count.
int OpponentNeededMoveToEnd(CellsView cells);

int NumberofBlot(CellsView cells);
inline int OpponentCheckerInBar(CellsView cells) { return cells[kOpponentBar]; }
inline int MyselfCheckerInBar(CellsView cells) { return -cells[kMoverBar]; }
inline int MyselfBearOff(CellsView cells) { return -cells[kMoverTray]; }
inline int OpponentBearOff(CellsView cells) { return cells[kOpponentTray]; }

// Made points by zone, and their sum with the nearer zones worth more.
int PairHome(CellsView cells);
int PairOuterNearHome(CellsView cells);
int PairOuter(CellsView cells);
int PairInOpponentHome(CellsView cells);
float PairPoint(CellsView cells);

// Points outside both homes that have a checker to spare.
float TrioPoint(CellsView cells);
// Opponents on the bar, worth more the more of the home is closed to them.
int KillPointsWhenHomeIsFull(CellsView cells);
// Checkers piled up at home, worst on the last points.
float StackOnHomePointerPoint(CellsView cells);
// Each blot's chance of being hit, by how much way it would lose.
float LoneCheckersPoint(CellsView cells);

// In a race. These five are weighted already. The two sums over the home take its cells as they are, so that a checker
// of the other side still there takes 0.5 from the first and stands as a stack in the second: the same for every way
// to play a roll, as a race has no hits.
float CheckersOnEndNum(CellsView cells);
float CheckersOnHomeNum(CellsView cells);
float CheckersSpreadsOnHome(CellsView cells);
float FurthestPlayer(CellsView cells);
float StackOnPointer(CellsView cells);

}  // namespace dicehaven::bot
