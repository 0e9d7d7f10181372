// The computer's choice in a race: what its systems put on each candidate, and which candidate gets `BestMove`.

#include <gmock/gmock.h>

#include <map>

#include "base/guard.h"
#include "base/per_run.h"
#include "brain/cells.h"
#include "match/bot/decision.h"
#include "rules/board.h"

namespace dicehaven {
namespace race_test {

using testing::IsEmpty;

// The computer's checkers by cell, as counts; those that are not named are borne off. The other side's stay off the
// board unless named, with a positive count.
bot::Cells With(const std::map<int, int>& counts) {
  // Both trays start full, and each named count is then taken out of its own side's tray, so a
  // side keeps fifteen checkers in all. With {23, -1} the mover's tray goes from -15 to -14, which
  // is fourteen borne off.
  bot::Cells cells{};
  cells[bot::kMoverTray] = -kCheckersPerSeat;
  cells[bot::kOpponentTray] = kCheckersPerSeat;
  for (const auto& [cell, count] : counts) {
    cells[cell] = count;
    cells[count < 0 ? bot::kMoverTray : bot::kOpponentTray] -= count;
  }
  return cells;
}

// The five parts of a race score, in the order in which the component is unpacked; the tests use
// it for absolute values and for changes alike.
struct Details {
  float at_home, spread, borne_off, stragglers, stacks;
};

// The feature alone on the run's contexts, in a race.
class BotRace : public testing::Test {
 protected:
  BotRace() {
    root->Add<BotRaceFeature>(contexts);
    root->Initialize();
    game.isRace(true);
  }
  ~BotRace() override {
    // A fault recorded during any test fails it here, even if its own expectations held. Members
    // are destroyed only after this body, so the feature tree is reset by hand to be gone before
    // the run ends.
    EXPECT_THAT(Faults(), IsEmpty());
    root.reset();
    EndRun();
  }

  // A way to play the roll, as the search makes it: its cells first, its steps after.
  GameEntity& Candidate(const bot::Cells& cells) {
    GameEntity& candidate = game.CreateEntity();
    candidate.AddNextMoveState({cells.begin(), cells.end()});
    // The step is the same whatever the cells are, so candidates differ in their cells alone.
    candidate.AddConvertBackToOurMoveOption({{6, 1}});
    return candidate;
  }
  void Frame() {
    root->RunFrame();
    root->Cleanup();
  }
  static Details DetailsOf(const GameEntity& candidate) {
    const auto [at_home, spread, borne_off, stragglers, stacks] = candidate.raceStateScoreDetails();
    return {at_home, spread, borne_off, stragglers, stacks};
  }
  int Chosen() const { return game.GetGroup(GameMatcher::BestMove).Count(); }

  // The order of declaration matters: `game` is bound through `contexts`, and the constructor's
  // body uses both along with `root`.
  Contexts& contexts = Contexts::sharedInstance();
  GameContext& game = contexts.game;
  std::unique_ptr<Feature> root = std::make_unique<Feature>();
};

TEST_F(BotRace, EachMeasureIsPutOnEveryCandidateBesideTheOthers) {
  struct Case {
    const char* name;
    std::map<int, int> counts;
    Details details;
  };
  // The expected values follow from the counts: 0.5 for each checker on cells 18 to 23, 1 for each
  // of those points held, 10 for each checker borne off, minus (19 - cell) squared per checker up
  // to cell 18 over 200, minus cell times count squared at home over 10000. For {0, -1}, {17, -2},
  // {20, -3} that gives 1.5, 1, 90, -(361 + 2 * 4) / 200 and -20 * 9 / 10000.
  const Case cases[] = {
      {"one left on its last point", {{23, -1}}, {0.5f, 1, 140, 0, -23 / 10000.f}},
      {"the first home point is counted as a straggler too", {{18, -2}}, {1, 1, 130, -2 / 200.f, -72 / 10000.f}},
      {"the furthest back costs most", {{0, -1}, {17, -2}, {20, -3}}, {1.5f, 1, 90, -(361 + 8) / 200.f, -0.018f}},
      {"the other side's checkers outside the home count for nothing",
       {{3, 2}, {10, 1}, {19, -2}, {22, -1}},
       {1.5f, 2, 120, 0, -(19 * 4 + 22) / 10000.f}},
      {"one of the other side's left in the home counts against both sums over it",
       {{18, 1}, {20, -2}},
       {0.5f, 1, 130, 0, -(18 + 20 * 4) / 10000.f}},
      {"nobody borne off yet", {{17, -5}, {19, -5}, {21, -5}}, {5, 2, 0, -20 / 200.f, -(19 + 21) * 25 / 10000.f}},
  };
  std::vector<GameEntity*> candidates;
  // All candidates exist before the single frame, so a value leaking from one to another would
  // show up.
  for (const Case& one : cases) candidates.push_back(&Candidate(With(one.counts)));
  Frame();

  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const Details want = cases[i].details, got = DetailsOf(*candidates[i]);
    EXPECT_FLOAT_EQ(got.at_home, want.at_home);
    EXPECT_FLOAT_EQ(got.spread, want.spread);
    EXPECT_FLOAT_EQ(got.borne_off, want.borne_off);
    EXPECT_FLOAT_EQ(got.stragglers, want.stragglers);
    EXPECT_FLOAT_EQ(got.stacks, want.stacks);
    EXPECT_FLOAT_EQ(candidates[i]->stateScore().value,
                    want.at_home + want.spread + want.borne_off + want.stragglers + want.stacks);
  }
}

TEST_F(BotRace, BearingOffAndComingHomeChangeTheirMeasuresByWhatTheyMove) {
  struct Case {
    const char* name;
    std::map<int, int> before, after;
    Details change;
  };
  // Only the cells that a move touches should change a measure. Taking one of two checkers off 23
  // loses 0.5 at home, gains 10 borne off, and eases the stack penalty by 23 * (4 - 1) / 10000.
  const Case cases[] = {
      {"a checker borne off", {{19, -2}, {23, -2}}, {{19, -2}, {23, -1}}, {-0.5f, 0, 10, 0, 23 * 3 / 10000.f}},
      {"the last of a point borne off", {{19, -2}, {23, -1}}, {{19, -2}}, {-0.5f, -1, 10, 0, 23 / 10000.f}},
      {"17 to 20 onto an empty point",
       {{17, -1}, {22, -3}},
       {{20, -1}, {22, -3}},
       {0.5f, 1, 0, 4 / 200.f, -20 * 1 / 10000.f}},
      {"17 to 20 onto a stack of two",
       {{17, -1}, {20, -2}, {22, -3}},
       {{20, -3}, {22, -3}},
       {0.5f, 0, 0, 4 / 200.f, -20 * (9 - 4) / 10000.f}},
  };
  std::vector<std::pair<GameEntity*, GameEntity*>> pairs;
  for (const Case& one : cases) pairs.emplace_back(&Candidate(With(one.before)), &Candidate(With(one.after)));
  Frame();

  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const Details want = cases[i].change, before = DetailsOf(*pairs[i].first), after = DetailsOf(*pairs[i].second);
    EXPECT_FLOAT_EQ(after.at_home - before.at_home, want.at_home);
    EXPECT_FLOAT_EQ(after.spread - before.spread, want.spread);
    EXPECT_FLOAT_EQ(after.borne_off - before.borne_off, want.borne_off);
    // Subtracting two rounded floats leaves an error that is large relative to a small difference,
    // so these two get absolute bounds; the three above are multiples of 0.5, which floats hold
    // exactly.
    EXPECT_NEAR(after.stragglers - before.stragglers, want.stragglers, 1e-6);
    EXPECT_NEAR(after.stacks - before.stacks, want.stacks, 1e-7);
  }
}

TEST_F(BotRace, TheBestGetsTheChoiceAndOfEqualsTheFirstMade) {
  // The weaker candidate is made first, so being first is not enough to win: it scores 0.5 + 1 +
  // 130 - 0.02 - 0.002 = 131.478, against 1 + 1 + 130 - 0.008 = 131.992 for each of the equal
  // pair.
  const GameEntity& worse = Candidate(With({{17, -1}, {20, -1}}));
  const GameEntity& first_best = Candidate(With({{20, -2}}));
  const GameEntity& second_best = Candidate(With({{20, -2}}));
  Frame();
  EXPECT_FALSE(worse.hasBestMove());
  EXPECT_FALSE(second_best.hasBestMove());
  ASSERT_TRUE(first_best.hasBestMove());
  EXPECT_EQ(first_best.bestMove().value, 0);

  // A later computation that leaves the old candidates in place takes the choice from them.
  const GameEntity& later = Candidate(With({{19, -1}}));
  Frame();
  EXPECT_TRUE(later.hasBestMove());
  EXPECT_EQ(Chosen(), 1);
}

TEST_F(BotRace, OutOfARaceItDoesNothing) {
  // Undoes what the fixture set. The cells are those that won the choice in a race, so only the
  // flag can account for the missing details, score and choice.
  game.isRace(false);
  const GameEntity& candidate = Candidate(With({{20, -2}}));
  Frame();
  EXPECT_FALSE(candidate.hasRaceStateScoreDetails());
  EXPECT_FALSE(candidate.hasStateScore());
  EXPECT_EQ(Chosen(), 0);
}

}  // namespace race_test
}  // namespace dicehaven
