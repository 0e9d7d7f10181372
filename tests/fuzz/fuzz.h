#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a fuzz target defines: where an input goes, and a few well-formed inputs to start from.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace dicehaven::fuzz {

std::vector<std::string> Seeds();

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// What must hold for every input.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "Does not hold: %s\n", what);
  std::abort();
}

// A folder of the target's own for the files it reads and writes, in memory where the machine has such a folder, since
// the server's files wait for the disk at every save. It goes when the run ends.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name) {
    const std::filesystem::path memory = "/dev/shm";
    const auto base = std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    path_ = base / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// What a reader gave, whether it may refuse a text or reads something out of any.
template <class Record>
const Record* Found(const std::optional<Record>& record) {
  return record ? &*record : nullptr;
}
template <class Record>
const Record* Found(const Record& record) {
  return &record;
}

// A record that was read writes a text that is read back into a record that writes the same text again. Returns what
// was read, if anything was; `what` names the record when that fails.
template <class Read, class Write>
auto ReadAndWriteBack(std::string_view text, Read read, Write write, const char* what) {
  auto record = read(text);
  if (const auto* found = Found(record)) {
    const std::string written = write(*found);
    const auto again = read(written);
    if (Found(again) && write(*Found(again)) == written) return record;
    std::fprintf(stderr, "%s reads back as another from \"%s\"\n", what, written.c_str());
    std::abort();
  }
  return record;
}

}  // namespace dicehaven::fuzz
