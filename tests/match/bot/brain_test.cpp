/*
 * Exercises the computer player from its board format up to the clicks that carry out a turn.
 * Positions are signed counts per cell seen from the side to move: its checkers are negative, the
 * rival's positive, and it travels towards higher cells. The searches turn such cells and two dice
 * into whole sequences, which the heuristics score and the plan and clicks then play. Hand-made
 * positions pin down single rules, while self-played games pass each turn to a check that compares
 * the search with the board's own rules or the clicks with the plan.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "bench/self_play.h"
#include "brain/greedy_ai.h"
#include "brain/heuristics.h"
#include "brain/monte_carlo_ai.h"
#include "brain/scoring.h"
#include "rules/moves.h"
#include "support/log_lines.h"

namespace dicehaven::bot {
namespace brain_test {

using GreedyAI::getPlay;
using testing::ElementsAre;
using testing::IsEmpty;

// Counts by cell; the checkers that are not named are borne off.
Cells With(const std::map<int, int>& counts) {
  Cells cells{};
  // Both trays start full, and each named checker is taken out of its side's tray, so a side
  // totals 15 however few are named. One mover checker on cell 0 turns the mover's tray from -15
  // into -15 - (-1) = -14.
  cells[kMoverTray] = -kCheckersPerSeat;
  cells[kOpponentTray] = kCheckersPerSeat;
  for (const auto& [cell, count] : counts) {
    cells[cell] = count;
    cells[count < 0 ? kMoverTray : kOpponentTray] -= count;
  }
  return cells;
}

// Keeps the moves alone, in the order of the search, so a test can compare whole sequences without
// spelling out the boards they lead to.
std::vector<Moves> Sequences(const Cells& cells, int die1, int die2) {
  std::vector<Moves> sequences;
  for (const MyNode& node : getPlay(cells, die1, die2)) sequences.push_back(node.moves);
  return sequences;
}

TEST(BotCells, AreSeenFromTheMoversSide) {
  const Board board = Board::WithCheckers({0, 3, 3}, {25, 25, 20});
  // Seat 1's place p is cell p - 1 and seat 2's is cell 24 - p, so place 20 is cell 19 for one and
  // cell 4 for the other. Bars and trays have cells of their own, outside this formula.
  EXPECT_EQ(CellsOf(board, Seat::One), With({{kMoverBar, -1}, {2, -2}, {kOpponentBar, 2}, {19, 1}}));
  EXPECT_EQ(CellsOf(board, Seat::Two), With({{kMoverBar, -2}, {4, -1}, {kOpponentBar, 1}, {21, 2}}));
  EXPECT_EQ(TurnedAround(CellsOf(board, Seat::One)), CellsOf(board, Seat::Two));
  for (const Seat seat : kSeats) EXPECT_EQ(CellsOf(BoardOf(CellsOf(board, seat), seat), seat), CellsOf(board, seat));

  const Moves moves = {{kMoverBar, 2}, {20, kMoverTray}};
  // Converted moves are in board places, where the trays differ by seat: 26 for seat 1, who moves
  // up, and -1 for seat 2, who moves down.
  EXPECT_EQ(ConvertMoves(moves, Seat::One), (Moves{{0, 3}, {21, 26}}));
  EXPECT_EQ(ConvertMoves(moves, Seat::Two), (Moves{{25, 22}, {4, -1}}));
}

TEST(BotSearch, CountsTheSequencesOfTheOpening) {
  const Cells opening = CellsOf(Board::Opening(), Seat::Two);
  // Sequences are counted here, not distinct positions: two orders of play that end on the same
  // board count twice.
  EXPECT_EQ(getPlay(opening, 3, 1).size(), 31);
  EXPECT_EQ(getPlay(opening, 6, 5).size(), 14);
  EXPECT_EQ(getPlay(opening, 1, 1).size(), 245);
}

TEST(BotSearch, FindsNothingForARollThatCannotBePlayedWhole) {
  // The 1 alone could be played, from 0 to 1, but the 6 is blocked from both cells: 0 + 6 = 6 and
  // 1 + 6 = 7 hold two rivals each. A partly playable roll gives an empty list, not a shorter
  // sequence.
  EXPECT_THAT(Sequences(With({{0, -1}, {6, 2}, {7, 2}}), 6, 1), IsEmpty()) << "one die is blocked";
  EXPECT_THAT(Sequences(With({{0, -1}, {8, 2}}), 2, 2), IsEmpty()) << "three of four";
  EXPECT_THAT(Sequences(With({{kMoverBar, -2}, {10, -1}, {5, 2}}), 6, 1), IsEmpty()) << "one stays on the bar";
  // The last checker leaves with the first die, so the second has nothing to move and the roll
  // does not count as played whole.
  EXPECT_THAT(Sequences(With({{23, -1}}), 2, 1), IsEmpty()) << "the game ends first";
}

// A sequence cut short is logged as it is given up; a board of the wrong size is refused with a line.
TEST(BotSearch, SaysWhereItFindsNoMoveAndRefusesABoardOfAnotherSize) {
  // Must exist before the search runs, since the lines are read back from it afterwards.
  const LogLines log;
  EXPECT_THAT(Sequences(With({{0, -1}, {6, 2}, {7, 2}}), 6, 1), IsEmpty());
  EXPECT_THAT(log(), testing::Contains(InfoLine("Return from No Move")));

  RandomSource random(1);
  MonteCarloAI::WinRatios ratios;
  const Cells cells = CellsOf(Board::Opening(), Seat::Two);
  // A view of 27 cells is turned down before any search: the answer is the no-move value and the
  // ratios stay empty.
  EXPECT_EQ(MonteCarloAI(random).getPlay(CellsView(cells).first(27), 3, 1, 0.02f, ratios), MonteCarloAI::kNoMove);
  EXPECT_THAT(ratios, IsEmpty());
  EXPECT_THAT(log(), testing::Contains(InfoLine("Incorrect sized array passed in.")));
}

TEST(BotSearch, EntersHitsAndBearsOff) {
  // A checker enters on cell die - 1, so the 3 lands on cell 2 and hits, while the 5 would land on
  // cell 4, held by two rivals. The 5 must therefore follow from cell 2 to 7, which leaves one
  // sequence.
  const auto hit = getPlay(With({{kMoverBar, -1}, {2, 1}, {4, 2}}), 3, 5);
  ASSERT_EQ(hit.size(), 1);
  EXPECT_EQ(hit[0].moves, (Moves{{kMoverBar, 2}, {2, 7}}));
  EXPECT_EQ(hit[0].board, With({{7, -1}, {kOpponentBar, 1}, {4, 2}}));

  // The tray is 24 steps from cell 0, so cell 20 needs a 4 and cell 22 a 2. A larger die bears off
  // only the hindmost checker, hence 20 goes before 22.
  EXPECT_THAT(Sequences(With({{20, -1}, {22, -2}}), 6, 5), ElementsAre(Moves{{20, kMoverTray}, {22, kMoverTray}}));
  // The 5 takes cell 18 to 23, which is blocked, and cell 21 needs just a 3; the larger die may
  // not take it off while 18 stands behind.
  EXPECT_THAT(Sequences(With({{18, -1}, {21, -2}, {23, 2}}), 5, 5), IsEmpty()) << "a blocked checker stands behind";
}

TEST(BotSearch, KeepsTheCheckerThatHitsWithTheSmallerDie) {
  // Only the checker that hits with the smaller die can go on with the larger.
  const struct {
    Cells before;
    int die1, die2;
    Moves hit_and_go_on;
  } cases[] = {
      {With({{kMoverBar, -1}, {0, 1}}), 1, 6, {{kMoverBar, 0}, {0, 6}}},
      {With({{3, -1}, {5, 1}}), 2, 6, {{3, 5}, {5, 11}}},
  };
  // The larger die first can end on the same cell without a hit: from the bar a 6 then a 1 also
  // reaches cell 6, but leaves the rival on cell 0. Whole boards are compared, so losing the
  // hitting line shows up.
  for (const auto& [before, die1, die2, hit_and_go_on] : cases) {
    std::set<Cells> positions;
    for (const MyNode& node : GreedyAI::Candidates(before, die1, die2)) positions.insert(node.board);
    Cells after = before;
    for (const Move& move : hit_and_go_on) after = updateBoard(after, move);
    EXPECT_THAT(positions, testing::Contains(after)) << die1 << "-" << die2 << " from " << hit_and_go_on[0].first;
  }
}

TEST(BotSearch, GoesOnAfterTheOnlyFirstMoveBearsOff) {
  // The 3 is blocked until the 5 has borne off the back checker; then it bears off the last one.
  EXPECT_THAT(Sequences(With({{19, -1}, {22, 2}, {23, -1}}), 5, 3),
              ElementsAre(Moves{{19, kMoverTray}, {23, kMoverTray}}));
}

// Every step is held against the rules, and the thinned list against the whole one.
TEST(BotSearch, AgreesWithTheRulesThroughWholeGames) {
  const auto check = [](const Board& board, Seat seat, const Roll& roll) {
    const Cells cells = CellsOf(board, seat);
    std::vector<Moves> first_to_each_position;
    std::set<Cells> positions;
    for (const MyNode& node : getPlay(cells, roll[1].number, roll[2].number)) {
      // The insertion has to run for every roll, but repeats are dropped for doubles only. That is
      // the thinning expected of the candidates: a double keeps the first sequence to each
      // position, other rolls keep all of them.
      if (!positions.insert(node.board).second && roll.IsDouble()) continue;
      first_to_each_position.push_back(node.moves);
      Board played = board;
      for (const auto& [from, to] : ConvertMoves(node.moves, seat)) {
        // Either number may account for a step, since a sequence may start with either die. The
        // step is checked against the board as it stands after the earlier ones, so the move below
        // must come after this check.
        ASSERT_TRUE(Landing(played, seat, from, roll[1].number) == to ||
                    Landing(played, seat, from, roll[2].number) == to)
            << from << " to " << to << " on " << played.ToString();
        played.Move(from, to);
      }
      ASSERT_EQ(CellsOf(played, seat), node.board);
    }
    std::vector<Moves> candidates;
    for (const MyNode& node : GreedyAI::Candidates(cells, roll[1].number, roll[2].number))
      candidates.push_back(node.moves);
    // Compares order as well as content, so the thinned list must keep the search's order.
    ASSERT_EQ(candidates, first_to_each_position);
  };
  for (int seed = 0; seed < 10; ++seed) PlayGame(Weights{}, std::nullopt, seed, check);
}

// Every position that the rules let the seat reach by playing all the dice of the roll, in any order.
// `seen` holds each position reached with the dice that were still left.
void PlayWhole(const Board& board, Seat seat, const Roll& roll, std::set<std::pair<Cells, int>>& seen,
               std::set<Cells>& ends) {
  // Only a fully used roll records an end. A branch that gets stuck with dice left adds nothing,
  // which matches a search that returns nothing for such a roll.
  if (roll.IsPlayedOut()) {
    ends.insert(CellsOf(board, seat));
    return;
  }
  for (int id = 1; id <= kDiceCount; ++id) {
    // The dice of a double are alike: the first one left stands for all.
    if (!roll.CanPlay(id) || (roll.IsDouble() && id > 1 && roll.CanPlay(id - 1))) continue;
    // Each branch spends its die on a copy, so the next die in the loop still starts from the full
    // remaining roll.
    Roll left = roll;
    left[id].available = false;
    for (Place from = kFirstPlace; from <= kLastPlace; ++from) {
      const auto to = Landing(board, seat, from, roll[id].number);
      if (!to) continue;
      Board next = board;
      next.Move(from, *to);
      // One bit for each die still playable. The board alone would not do as a key: a checker
      // borne off by a 6 or by a 5 leaves the same board but a different die to play.
      int dice_left = 0;
      for (int other = 1; other <= kDiceCount; ++other) dice_left |= left.CanPlay(other) << other;
      if (seen.emplace(CellsOf(next, seat), dice_left).second) PlayWhole(next, seat, left, seen, ends);
    }
  }
}

TEST(BotSearch, FindsEveryPositionThatTheRulesReachWithTheWholeRoll) {
  int positions = 0, rolls = 0, missed = 0, entering_hits = 0;
  const auto check = [&](const Board& board, Seat seat, const Roll&) {
    // Every third position is enough, as each one is tried with all 36 ordered rolls. More than
    // 20000 rolls thus means at least 556 positions checked, out of 1668 or more met in the games.
    if (++positions % 3 != 0) return;
    const Cells cells = CellsOf(board, seat);
    for (int die1 = 1; die1 <= kDieFaces; ++die1) {
      for (int die2 = 1; die2 <= kDieFaces; ++die2) {
        std::set<std::pair<Cells, int>> seen;
        std::set<Cells> by_rules, by_search;
        PlayWhole(board, seat, Roll(die1, die2), seen, by_rules);
        for (const MyNode& node : GreedyAI::Candidates(cells, die1, die2)) {
          by_search.insert(node.board);
          // Counts candidates that enter from the bar onto a lone rival, so that the final
          // expectation proves the games really covered this case.
          entering_hits += node.moves[0].first == kMoverBar && cells[node.moves[0].second] == 1;
        }
        ++rolls;
        // Every mismatch is counted, but only the first three are printed in full.
        if (by_search != by_rules && ++missed <= 3) {
          ADD_FAILURE() << die1 << "-" << die2 << " on " << board.ToString() << " for " << SeatId(seat) << ": "
                        << testing::PrintToString(by_search) << " but the rules reach "
                        << testing::PrintToString(by_rules);
        }
      }
    }
  };
  for (int seed = 0; seed < 40; ++seed) PlayGame(ReadWeights("Normal"), std::nullopt, seed, check);
  EXPECT_EQ(missed, 0) << "of " << rolls << " rolls";
  EXPECT_GT(rolls, 20000);
  EXPECT_GT(entering_hits, 100);
}

TEST(BotHeuristics, FearABlotByItsDistanceFromAHitter) {
  // Three steps of a double are overlooked, and four small ones.
  const int rolls_by_distance[] = {11, 12, 13, 14, 15, 16, 6, 5, 4, 3, 2, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int distance = 1; const int rolls : rolls_by_distance) {
    // Out of 36 rolls, 11 contain a given number. Distance 2 adds 1-1 for 12, and distance 24 is
    // hit by 6-6 alone, which gives 1.
    EXPECT_FLOAT_EQ(LoneCheckersPoint(With({{0, -1}, {distance, 1}})), 0.1f / 3 * rolls / 18) << distance;
    ++distance;
  }
  // The hitter is 4 away with the three cells between held by pairs, so combined steps are blocked
  // and just the 11 rolls with a 4 remain. The weight grows with the cell: 0.1 on cell 0, 0.4 on
  // cell 3, 2.1 on cell 20.
  EXPECT_FLOAT_EQ(LoneCheckersPoint(With({{3, -1}, {4, -2}, {5, -2}, {6, -2}, {7, 1}})), 0.4f / 3 * 11 / 18);
  EXPECT_FLOAT_EQ(LoneCheckersPoint(With({{20, -1}, {kOpponentBar, 1}})), 2.1f * 14 / 18);
  // The rival moves towards lower cells, so one on cell 19 has already passed a blot on cell 20.
  EXPECT_EQ(LoneCheckersPoint(With({{20, -1}, {19, 1}})), 0);
}

TEST(BotHeuristics, AreWeighedIntoAScore) {
  const Cells before = With({{21, 1}});
  const Cells after = With({{6, -3}, {16, -2}, {18, -2}, {19, -2}, {22, -1}, {23, -4}, {kOpponentBar, 1}});
  const Terms terms = Weigh(Measure(before, after), {2, 3, 5, 7, 11, 13, 17});
  EXPECT_FLOAT_EQ(terms.pairs, 2 * (3 + 0.8f + 0.3f + 0.1f) / 2);
  EXPECT_FLOAT_EQ(terms.kill, 3 * 1);
  // The rival hit on cell 21 goes back to its bar, cell 24, and so loses 3 steps.
  EXPECT_FLOAT_EQ(terms.moved_back, 5 * 3 / 10.f);
  EXPECT_FLOAT_EQ(terms.borne_off, 7 / 24.f);
  // The blot on cell 22 is 2 away from the rival on the bar. 1-1 is stopped by the mover's own
  // stack on 23, which leaves 11 rolls instead of 12.
  EXPECT_FLOAT_EQ(terms.blots, -11 * 2.3f * 11 / 18);
  EXPECT_FLOAT_EQ(terms.stacks, -13 * 24 / 1000.f);
  EXPECT_FLOAT_EQ(terms.trios, 17 / 10.f);
}

TEST(BotHeuristics, MeasureARace) {
  const RaceTerms terms = MeasureRace(With({{0, -1}, {17, -2}, {18, -1}, {20, -3}}));
  // Seven checkers are on the board, so eight are off, at 10 each.
  EXPECT_FLOAT_EQ(terms.borne_off, 80);
  EXPECT_FLOAT_EQ(terms.at_home, 2);
  EXPECT_FLOAT_EQ(terms.spread, 2);
  // Squared distance to cell 19, once per checker: 19 * 19 = 361 from cell 0, 2 * 4 = 8 from cell
  // 17 and 1 from cell 18.
  EXPECT_FLOAT_EQ(terms.stragglers, -(361 + 8 + 1) / 200.f);
  // In the home cells, 18 and up, the cell number times the square of its count: 18 * 1 and 20 *
  // 9. The pair on 17 stays out.
  EXPECT_FLOAT_EQ(terms.stacks, -(18 + 20 * 9) / 10000.f);
}

TEST(BotShortlist, KeepsTheFirstOfTheBest) {
  const auto nodes = getPlay(CellsOf(Board::Opening(), Seat::Two), 1, 1);
  // The first of equal maxima is returned, so the comparison below also requires the shortlist to
  // break ties by the search's order.
  const auto best = std::ranges::max_element(nodes, {}, [](const MyNode& node) { return PairPoint(node.board); });
  const auto shortlist = Shortlist(nodes, 3, PairPoint);
  ASSERT_EQ(shortlist.size(), 3);
  EXPECT_EQ(shortlist.front().moves, best->moves);
}

TEST(BotWeights, EverySetMakesTheFivePointWithThreeOneAndBeatsRandomClicks) {
  const Cells opening = CellsOf(Board::Opening(), Seat::Two);
  for (const char* set : kWeightSets) {
    const Weights weights = ReadWeights(set);
    const auto nodes = getPlay(opening, 1, 3);
    const auto best = std::ranges::max_element(nodes, {}, [&](const MyNode& node) {
      return RankInContact(Score(opening, node.board, false, weights), ConvertMoves(node.moves, Seat::Two));
    });
    EXPECT_EQ(ConvertMoves(best->moves, Seat::Two), (Moves{{8, 5}, {6, 5}})) << set;
    EXPECT_GE(ShareWon(weights, std::nullopt, 0, 200, 1), 0.97) << set;
  }
}

// Where the clicks of a turn lead, and where the plan said they would.
struct Outcome {
  Cells planned, reached;
};

Outcome Play(Board board, Seat seat, const Roll& roll, const Weights& weights, uint64_t seed) {
  // The plan is applied to a copy before the clicks change the local board, so both outcomes start
  // from the same position.
  const Moves plan = Plan(board, seat, roll, weights);
  Board planned = board;
  for (const auto& [from, to] : plan) planned.Move(from, to);
  RandomSource clicks(seed);
  PlayTurn(board, seat, roll, plan, clicks);
  return {CellsOf(planned, seat), CellsOf(board, seat)};
}

TEST(BotClicks, ReachThePlannedPositionInEveryTurn) {
  int turns = 0, doubles = 0, astray = 0;
  const auto check = [&](const Board& board, Seat seat, const Roll& roll) {
    if (Plan(board, seat, roll, ReadWeights("Normal")).empty()) return;
    // The running turn number seeds the clicks, so they vary from turn to turn and a failing run
    // can be repeated.
    const auto [planned, reached] = Play(board, seat, roll, ReadWeights("Normal"), turns);
    ++turns;
    doubles += roll.IsDouble();
    astray += planned != reached;
  };
  for (int seed = 0; seed < 400; ++seed) PlayGame(ReadWeights("Normal"), ReadWeights("Aggressive"), seed, check);
  // Guards the sample: fair dice give about one double in six, so 800 turns should hold some 133,
  // and more than 100 are asked for.
  EXPECT_GT(doubles, turns / 8);
  EXPECT_EQ(astray, 0) << "of " << turns << " turns";
}

TEST(BotClicks, ReachThePlannedPositionOfTheWidestDoubles) {
  // Lone checkers with blots between them, and the opening: the first needs the shortlist of a double.
  const Board boards[] = {
      Board::WithCheckers({1, 2, 4, 5, 7, 8, 10, 11, 13, 15, 16, 18, 19, 21, 22}, {3, 6, 9, 12, 14, 17, 20, 23, 24}),
      Board::Opening(),
  };
  for (const Board& board : boards) {
    for (int number = 1; number <= kDieFaces; ++number) {
      const auto [planned, reached] = Play(board, Seat::One, Roll(number, number), ReadWeights("Normal"), number);
      EXPECT_EQ(planned, reached) << number << "-" << number << " on " << board.ToString();
    }
  }
  // Confirms that the first board really is a wide case; with few candidates the loop above would
  // prove little.
  EXPECT_GT(GreedyAI::Candidates(CellsOf(boards[0], Seat::One), 1, 1).size(), 256);
}

class BotTreeSearch : public testing::Test {
 protected:
  Move Play(const Cells& cells, int roll1, int roll2) { return search.getPlay(cells, roll1, roll2, 1 / 60.f, ratios); }

  // Declared before the search, which is built from it; members are initialised in the order of
  // declaration.
  RandomSource random{1};
  MonteCarloAI search{random};
  MonteCarloAI::WinRatios ratios;
};

TEST_F(BotTreeSearch, DoesNotSearchWithoutAChoice) {
  // Both entries are blocked: the 3 by the pair on cell 2 and the 5 by the pair on cell 4.
  EXPECT_EQ(Play(With({{kMoverBar, -1}, {2, 2}, {4, 2}}), 3, 5), MonteCarloAI::kNoMove);
  // Now the 5 can enter on cell 4 and the 3 goes on to 7. With one possible sequence its first
  // move is returned at once, and no ratios are filled in.
  EXPECT_EQ(Play(With({{kMoverBar, -1}, {2, 2}}), 3, 5), Move(kMoverBar, 4));
  EXPECT_THAT(ratios, IsEmpty());
}

TEST_F(BotTreeSearch, HitsTheCheckerThatIsAboutToWin) {
  // The rival's last checker is one step from its tray and leaves with any roll unless hit.
  // Entering with the 1 hits it; entering with the 6 on cell 5 passes it for good, hence a ratio
  // of exactly 0.
  const Cells cells = With({{kMoverBar, -1}, {17, -1}, {0, 1}});
  EXPECT_EQ(Play(cells, 6, 1), Move(kMoverBar, 0));
  ASSERT_EQ(ratios.size(), 2);
  EXPECT_GT(ratios.at({kMoverBar, 0}), 0.1);
  EXPECT_EQ(ratios.at({kMoverBar, 5}), 0);
  EXPECT_GT(search.maxDepth, 2);
}

}  // namespace brain_test
}  // namespace dicehaven::bot
