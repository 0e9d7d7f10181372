/*
 * Turns the DICEHAVEN_SOAK environment variable into the number of rounds and the seeds of the
 * tests driven by chance, and gathers the driver's answers to five questions into the message of a
 * failure.
 */
#include "soak/soak.h"

#include <cstdlib>
#include <numeric>

#include "base/numbers.h"
#include "driver/commands.h"

namespace dicehaven {
namespace soak {

std::optional<int> FirstSeedOfSoak() {
  const char* text = std::getenv("DICEHAVEN_SOAK");
  return text ? ParseInt(text) : std::nullopt;
}

}  // namespace soak

std::vector<int> SoakTest::Seeds(int count_in_a_soak) {
  std::vector<int> seeds(Rounds(1, count_in_a_soak));
  // With DICEHAVEN_SOAK=100 and a count of 15 the seeds are 100 to 114; without it, the single
  // seed 1.
  std::iota(seeds.begin(), seeds.end(), soak::FirstSeedOfSoak().value_or(1));
  return seeds;
}

int SoakTest::Rounds(int ordinarily, int in_a_soak) { return soak::FirstSeedOfSoak() ? in_a_soak : ordinarily; }

std::string SoakTest::Sight() {
  std::string sight;
  for (const char* question : {"controls", "texts", "room", "seat", "errors"}) {
    sight += fmt::format("\n{}: {}", question, RunCommand(game(), question));
  }
  return sight;
}

}  // namespace dicehaven
