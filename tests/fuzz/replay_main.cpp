// Runs a fuzz target without libFuzzer: on the files named, or else on its seeds and on a fixed series of their
// mutations, so that every test run meets the same inputs.

#include <memory>

#include "base/files.h"
#include "base/log.h"
#include "base/random.h"
#include "fuzz/fuzz.h"

namespace dicehaven::fuzz {
namespace {

constexpr int kMutants = 20'000;
constexpr int kMostMutations = 4;

void Run(std::string_view input) {
  // A block of the exact size lets the sanitizers see a read past its end.
  const auto block = std::make_unique<uint8_t[]>(input.size());
  std::copy(input.begin(), input.end(), block.get());
  LLVMFuzzerTestOneInput(block.get(), input.size());
}

void Mutate(std::string& input, const std::string& donor, RandomSource& random) {
  static constexpr const char* kAwkward[] = {"0", "-1", "2147483648", "99999999999999999999", "\xff\xff\xff\xff"};
  const auto place_in = [&random](const std::string& text) {
    return random.Range(0, static_cast<int>(text.size()) + 1);
  };
  const size_t place = place_in(input);
  const size_t length = random.Range(1, 16);
  switch (random.Range(0, 6)) {
    case 0: input.replace(place, 1, 1, static_cast<char>(random.Range(0, 256))); break;
    case 1: input.erase(place, length); break;
    case 2: input.resize(place); break;
    case 3: input.replace(place, 1, random.Pick(kAwkward)); break;
    case 4: input.insert(place, donor, place_in(donor), length); break;
    default: input.replace(place, input.npos, donor, place_in(donor));
  }
}

void RunMutants() {
  const std::vector<std::string> seeds = Seeds();
  for (const std::string& seed : seeds) Run(seed);
  RandomSource random(1);
  for (int i = 0; i < kMutants; ++i) {
    std::string input = random.Pick(seeds);
    for (int left = random.Range(0, kMostMutations); left >= 0; --left) Mutate(input, random.Pick(seeds), random);
    Run(input);
  }
}

}  // namespace
}  // namespace dicehaven::fuzz

int main(int argc, char** argv) {
  using namespace dicehaven;
  Log::SetEnabled(false);
  if (argc == 1) fuzz::RunMutants();
  for (int i = 1; i < argc; ++i) {
    const std::optional<std::string> input = ReadFile(argv[i]);
    fuzz::Require(input.has_value(), "the file named can be read");
    fuzz::Run(*input);
  }
}
