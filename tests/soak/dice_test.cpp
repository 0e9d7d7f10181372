/*
 * Throws dice from seeded sources and checks that ordered pairs come out evenly, by a chi-square
 * test, and that launches without a set seed roll differently.
 */
#include <array>

#include "rules/die.h"
#include "soak/soak.h"

namespace dicehaven {
namespace dice_test {

using Dice = SoakTest;

TEST_P(Dice, EachOfThe36RollsIsAsLikelyAsTheOthers) {
  constexpr int kRolls = 600'000;
  // With 35 degrees of freedom, fair dice exceed this once in 100,000 runs.
  constexpr double kCriticalChiSquare = 82.6;

  RandomSource random(GetParam());
  std::array<int, kDieFaces * kDieFaces> counts{};
  for (int roll = 0; roll < kRolls; ++roll) {
    const int first = ThrowDie(random);
    // Ordered pairs map to 0 to 35: 3 then 5 counts at (3 - 1) * 6 + 5 - 1 = 16.
    ++counts.at((first - 1) * kDieFaces + ThrowDie(random) - 1);
  }

  const double expected = double{kRolls} / counts.size();
  double chi_square = 0;
  for (const int count : counts) chi_square += (count - expected) * (count - expected) / expected;
  EXPECT_LT(chi_square, kCriticalChiSquare);
}

TEST_P(Dice, TwoLaunchesDoNotRollAlike) {
  options.seed.reset();
  const auto first_rolls = [this] {
    Launch();
    std::array<int, 30> rolls;
    for (int& roll : rolls) roll = ThrowDie(Random());
    return rolls;
  };
  // Thirty fair throws would match by chance only once in 6^30 runs.
  EXPECT_NE(first_rolls(), first_rolls());
}

SOAK_WITH_SEEDS(Dice, 5);

}  // namespace dice_test
}  // namespace dicehaven
