#include "brain/heuristics.h"

#include <algorithm>
#include <cstdint>

#include "rules/die.h"

namespace dicehaven::bot {
namespace {

constexpr int kLastPoint = kPoints - 1;

// The sum of `term(cell, the mover's checkers there)` from cell `first` to cell `last`.
template <class Term>
int SumOver(CellsView cells, int first, int last, Term term) {
  int sum = 0;
  for (int cell = first; cell <= last; ++cell) sum += term(cell, std::max(-cells[cell], 0));
  return sum;
}

int PointsHolding(int at_least, CellsView cells, int first, int last) {
  return SumOver(cells, first, last, [=](int, int checkers) { return checkers >= at_least; });
}

constexpr int Square(int n) { return n * n; }
constexpr int Cube(int n) { return n * n * n; }

// Bit c: cell c, up to the opponent's bar, passes the test.
template <class Test>
uint32_t CellsWhere(CellsView cells, Test test) {
  uint32_t bits = 0;
  for (int cell = 0; cell <= kOpponentBar; ++cell) bits |= uint32_t{test(cells[cell])} << cell;
  return bits;
}

// The rolls that the bot fears for a blot, given the opponent's checkers and the open cells, each as bits by their
// distance from it. It overlooks hits with three steps of a double and with four small ones, and that an opponent on
// the bar must enter first: a blind spot that keeps it beatable.
int FearedRolls(uint32_t hitters, uint32_t open) {
  const auto has = [](uint32_t bits, int distance) { return (bits >> distance & 1) != 0; };
  int rolls = 0;
  for (int high = 1; high <= kDieFaces; ++high) {
    for (int low = 1; low <= high; ++low) {
      const bool is_double = low == high;
      const bool hits_from_afar = has(hitters, low + high) || (is_double && high >= 4 && has(hitters, 4 * high));
      if (has(hitters, low) || has(hitters, high) || (hits_from_afar && (has(open, low) || has(open, high))))
        rolls += is_double ? 1 : 2;
    }
  }
  return rolls;
}

}  // namespace

int OpponentNeededMoveToEnd(CellsView cells) {
  int pips = 0;
  for (int cell = 0; cell <= kOpponentBar; ++cell) pips += (cell + 1) * std::max(cells[cell], 0);
  return pips;
}

int NumberofBlot(CellsView cells) { return static_cast<int>(std::ranges::count(cells.first(kPoints), -1)); }

int PairHome(CellsView cells) { return PointsHolding(2, cells, kHomeStart, kLastPoint); }
int PairOuterNearHome(CellsView cells) { return PointsHolding(2, cells, 15, 17); }
int PairOuter(CellsView cells) { return PointsHolding(2, cells, 6, 14); }
int PairInOpponentHome(CellsView cells) { return PointsHolding(2, cells, 0, 6); }

float PairPoint(CellsView cells) {
  return (PairHome(cells) + 0.8f * PairOuterNearHome(cells) + 0.3f * PairOuter(cells) +
          0.1f * PairInOpponentHome(cells)) *
         0.5f;
}

float TrioPoint(CellsView cells) { return PointsHolding(3, cells, 6, kHomeStart) / 10.f; }

int KillPointsWhenHomeIsFull(CellsView cells) { return Cube(PairHome(cells)) * OpponentCheckerInBar(cells) / 20; }

float StackOnHomePointerPoint(CellsView cells) {
  const auto waste = [](int cell, int checkers) {
    return Cube(std::max(checkers - 2, 0)) * (1 + (cell - kHomeStart) / 2);
  };
  return SumOver(cells, kHomeStart, kLastPoint, waste) / 1000.f;
}

float LoneCheckersPoint(CellsView cells) {
  // Worked out once for every blot.
  const uint32_t hitters = CellsWhere(cells, [](int count) { return count > 0; });
  const uint32_t open = CellsWhere(cells, [](int count) { return count >= -1; });
  float danger = 0;
  for (int cell = 0; cell < kPoints; ++cell) {
    if (cells[cell] != -1) continue;
    // Little is lost with a checker that has hardly left.
    const float stake = (cell / 10.f + 0.1f) / (cell <= 6 ? 3 : 1);
    danger += stake * FearedRolls(hitters >> cell, open >> cell) / 18;
  }
  return danger;
}

float CheckersOnEndNum(CellsView cells) { return MyselfBearOff(cells) * 10.f; }

float CheckersOnHomeNum(CellsView cells) {
  int sum = 0;
  for (int cell = kHomeStart; cell <= kLastPoint; ++cell) sum += cells[cell];
  return sum * -0.5f;
}

float CheckersSpreadsOnHome(CellsView cells) { return PointsHolding(1, cells, kHomeStart, kLastPoint); }

float FurthestPlayer(CellsView cells) {
  return SumOver(cells, 0, kHomeStart, [](int cell, int checkers) { return Square(19 - cell) * checkers; }) / -200.f;
}

float StackOnPointer(CellsView cells) {
  int sum = 0;
  for (int cell = kHomeStart; cell <= kLastPoint; ++cell) sum += cell * Square(cells[cell]);
  return sum / -10000.f;
}

}  // namespace dicehaven::bot
