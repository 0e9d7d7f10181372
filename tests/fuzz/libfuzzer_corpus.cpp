// Gives libFuzzer, when it is run with nothing but flags, a corpus beside the program that holds the target's seeds.

#include <algorithm>
#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "fuzz/fuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using namespace dicehaven;
  Log::SetEnabled(false);
  static std::vector<char*> arguments(*argv, *argv + *argc);
  if (!std::all_of(arguments.begin() + 1, arguments.end(), [](const char* word) { return *word == '-'; })) return 0;

  static std::string corpus = std::string(arguments[0]) + ".corpus";
  std::filesystem::create_directories(corpus);
  int number = 0;
  for (const std::string& seed : fuzz::Seeds()) WritePrivateFile(corpus + "/seed" + std::to_string(++number), seed);

  arguments.insert(arguments.end(), {corpus.data(), nullptr});
  ++*argc;
  *argv = arguments.data();
  return 0;
}
