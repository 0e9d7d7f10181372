/*
 * Reads the digest that names a form of the QML, then opens the folder of that name and prunes its
 * siblings, those used longest ago first.
 */
#include "engine/qml_cache.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "base/files.h"
#include "base/text.h"

namespace dicehaven {

namespace fs = std::filesystem;

std::optional<std::string> QmlDigest(const fs::path& digest_file) {
  const auto text = ReadFile(digest_file);
  if (!text) return std::nullopt;
  const std::string digest(Trim(*text));
  // The digest becomes a folder name under the cache root, so a separator or dot, as in `../x`,
  // yields nothing, and so does a blank file.
  const bool plain =
      !digest.empty() && std::ranges::all_of(digest, [](unsigned char c) { return std::isalnum(c) != 0; });
  return plain ? std::optional(digest) : std::nullopt;
}

fs::path OpenQmlCache(const fs::path& root, const std::string& digest, size_t kept) {
  const fs::path folder = root / digest;
  std::error_code error;
  fs::create_directories(folder, error);
  // A folder's time is that of its last use.
  fs::last_write_time(folder, fs::file_time_type::clock::now(), error);

  std::vector<std::pair<fs::file_time_type, fs::path>> others;
  for (const fs::directory_entry& entry : fs::directory_iterator(root, error)) {
    if (entry.path() == folder) continue;
    if (!entry.is_directory(error)) {
      fs::remove(entry.path(), error);
      continue;
    }
    others.emplace_back(entry.last_write_time(error), entry.path());
  }
  std::ranges::sort(others, std::greater{});
  // The opened folder counts towards `kept`: with 8 kept and 10 others, indexes 7 to 9 go. Zero is
  // handled apart because `kept - 1` would wrap round.
  for (size_t i = kept == 0 ? 0 : kept - 1; i < others.size(); ++i) fs::remove_all(others[i].second, error);
  return folder;
}

}  // namespace dicehaven
