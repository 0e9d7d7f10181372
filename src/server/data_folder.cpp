/*
 * Creates the data folder, keeps a lock file open in it as long as the object lives, and makes the
 * signing secret on first use.
 */
#include "server/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "base/files.h"
#include "server/crypto.h"

namespace dicehaven::server {
namespace {

constexpr size_t kSecretBytes = 32;

}  // namespace

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  lock_file_ = ::open(Path("lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lock_file_ < 0) {
    // If the folder could not be created, that error is the cause, and the failed open only
    // follows from it.
    throw std::system_error(error ? error.value() : errno, std::generic_category(), "cannot write to " + path_);
  }
}

DataFolder::~DataFolder() { ::close(lock_file_); }

// The lock goes with the open descriptor, so closing it releases the folder though the file stays.
bool DataFolder::TryLock() { return ::flock(lock_file_, LOCK_EX | LOCK_NB) == 0; }

std::string DataFolder::Path(std::string_view name) const { return std::filesystem::path(path_) / name; }

std::string DataFolder::Secret() const {
  const std::string file = Path("secret");
  // The secret is used as its hex text, 64 characters for the 32 bytes.
  if (!std::filesystem::exists(file)) WritePrivateFile(file, ToHex(RandomBytes(kSecretBytes)));
  const std::string secret = ReadFile(file).value_or("");
  if (secret.size() < kSecretBytes) throw std::runtime_error(file + " is damaged; delete it to have a new one made");
  return secret;
}

}  // namespace dicehaven::server
