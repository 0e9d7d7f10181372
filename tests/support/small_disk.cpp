/*
 * Mounts a tmpfs of a given size on a new folder and takes it away in the destructor, so that a
 * store can really run out of room. `HoldStore` leads a store there through a symbolic link,
 * `Fill` writes until nothing more fits, and `Free` deletes the file that took the room.
 */
#include "support/small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace dicehaven {
namespace {

std::string FillerOf(const std::string& disk) { return disk + "/filler"; }

}  // namespace

SmallDisk::SmallDisk(size_t bytes) {
  // The process id keeps the folders of test programs that run side by side apart, the counter
  // those of one program.
  static std::atomic<int> disks = 0;
  path_ = std::filesystem::temp_directory_path() /
          ("small-disk-" + std::to_string(::getpid()) + "-" + std::to_string(++disks));
  std::filesystem::create_directory(path_);
  mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) == 0;
  if (!mounted_) std::filesystem::remove(path_);
}

SmallDisk::~SmallDisk() {
  if (!mounted_) return;
  // Lazily, since a server that has a file open there may end after this.
  ::umount2(path_.c_str(), MNT_DETACH);
  std::filesystem::remove(path_);
}

void SmallDisk::HoldStore(const std::string& path) const {
  // A link cannot be made where a file stands, so the old store goes first.
  for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(path + part);
  std::filesystem::create_symlink(path_ + "/" + std::filesystem::path(path).filename().string(), path);
}

void SmallDisk::Fill() {
  const int file = ::open(FillerOf(path_).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (file < 0) throw std::runtime_error("cannot make the file that fills " + path_);
  const std::vector<char> block(4096, 'x');
  while (::write(file, block.data(), block.size()) > 0) {
  }
  // The last pages, smaller than a block.
  while (::write(file, block.data(), 1) > 0) {
  }
  ::close(file);
}

void SmallDisk::Free() { std::filesystem::remove(FillerOf(path_)); }

}  // namespace dicehaven
