#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "driver/game_test.h"

namespace dicehaven {

// A test that is driven by chance, once for each seed; the seed ends its name. An ordinary run is short and has the
// seed 1. With DICEHAVEN_SOAK=N in the environment, as `./test --soak` sets it, runs are long and seeds count from N.
class SoakTest : public GameTest, public testing::WithParamInterface<int> {
 public:
  static std::vector<int> Seeds(int count_in_a_soak);

 protected:
  SoakTest() { options.seed = GetParam(); }

  static int Rounds(int ordinarily, int in_a_soak);
  bool OneIn(int count) { return chance.Range(0, count) == 0; }
  // What a player would see now, for the message of a failure.
  std::string Sight();

  // The test's own, so that its draws leave the game's alone.
  RandomSource chance{~static_cast<uint64_t>(GetParam())};
};

#define SOAK_WITH_SEEDS(suite, count) \
  INSTANTIATE_TEST_SUITE_P(Soak, suite, testing::ValuesIn(SoakTest::Seeds(count)), testing::PrintToStringParamName())

}  // namespace dicehaven
