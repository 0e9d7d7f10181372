/*
 * Reads whole files into memory, and replaces files by writing a draft and renaming it over the
 * target, so that the path leads to either the old content or the new. Both writers go through
 * WriteThrough and differ in the draft's name and in whether the disk is waited for.
 */
#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace dicehaven {
namespace {

bool WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(file, content.data(), content.size());
    // An interrupted write is tried again. A short one drops only what was taken: of 10 bytes with
    // 4 written, the next call sends the last 6.
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

void WriteThrough(const std::string& draft, const std::string& path, std::string_view content, Durability durability) {
  const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // The rename comes last, so a failed write or sync leaves the target untouched.
  const bool replaced = file >= 0 && WriteAll(file, content) &&
                        (durability == Durability::Later || ::fdatasync(file) == 0) &&
                        ::rename(draft.c_str(), path.c_str()) == 0;
  // Saved first, as close may overwrite errno.
  const int error = errno;
  if (file >= 0) ::close(file);
  if (!replaced) throw std::system_error(error, std::generic_category(), "cannot write " + path);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code unknown;
  std::ifstream file(path, std::ios::binary);
  if (!file || std::filesystem::is_directory(path, unknown)) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

void WritePrivateFile(const std::string& path, std::string_view content, Durability durability) {
  WriteThrough(path + ".new", path, content, durability);
}

void WriteNewPrivateFile(const std::string& path, const std::string& draft, std::string_view content) {
  WriteThrough(draft, path, content, Durability::Later);
}

bool SyncFile(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const bool synced = file >= 0 && ::fdatasync(file) == 0;
  if (file >= 0) ::close(file);
  return synced;
}

std::string DataPath(std::string_view name) {
  // Found once, from the program's own location, so the working directory plays no part.
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
  return folder / name;
}

}  // namespace dicehaven
