#pragma once

#include <string>

namespace dicehaven {

// A small disk of its own, a tmpfs of so many bytes under the temporary folder, which only a process that may mount one
// can have. It goes, with what it holds, when this object does.
//
//   SmallDisk disk(2 << 20);
//   if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small disk here";
//   disk.Fill();  // what is written there now fails for want of room
class SmallDisk {
 public:
  explicit SmallDisk(size_t bytes);
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  bool mounted() const { return mounted_; }
  const std::string& path() const { return path_; }

  // The SQLite store at `path` is begun anew here, where a link at `path` leads, with its log and shared memory beside
  // it. Whoever has it open must close it first.
  void HoldStore(const std::string& path) const;
  // Takes every byte that is left, with a file of its own.
  void Fill();
  // Gives them back.
  void Free();

 private:
  std::string path_;
  bool mounted_ = false;
};

}  // namespace dicehaven
