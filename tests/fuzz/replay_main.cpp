// Runs a fuzz target without libFuzzer: on the files named, or else on its seeds and on a fixed series of their
// mutations, so that every test run meets the same inputs.

#include <memory>

#include "base/files.h"
#include "base/log.h"
#include "fuzz/fuzz.h"
#include "fuzz/mutant.h"

namespace dicehaven::fuzz {
namespace {

constexpr int kMutants = 20'000;

void Run(std::string_view input) {
  // A block of the exact size lets the sanitizers see a read past its end.
  const auto block = std::make_unique<uint8_t[]>(input.size());
  std::copy(input.begin(), input.end(), block.get());
  LLVMFuzzerTestOneInput(block.get(), input.size());
}

void RunMutants() {
  const std::vector<std::string> seeds = Seeds();
  for (const std::string& seed : seeds) Run(seed);
  RandomSource random(1);
  for (int i = 0; i < kMutants; ++i) Run(Mutant(random.Pick(seeds), seeds, random));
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
