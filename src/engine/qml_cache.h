#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace dicehaven {

// Qt keeps the QML that it compiles in the user's cache and takes a file from there again while the file itself is
// unchanged, even when a type that the file builds on has gained a property since: after an upgrade a scene would then
// fail to load. So every form of the game's QML compiles into a folder of its own, named by the digest that the build
// writes beside the QML, and the folders of the forms used longest ago are removed.

// How many forms keep their compiled QML, the one in use among them.
inline constexpr size_t kKeptQmlCaches = 8;

// The digest of the QML beside the program; nothing when the build wrote none.
std::optional<std::string> QmlDigest(const std::filesystem::path& digest_file);

// Makes `root`/`digest` the newest folder of compiled QML and returns it. Removes what else lies in `root` but the
// `kept` - 1 folders used last before it: loose files are what Qt wrote there before the folders. Failing to tidy stops
// nothing.
std::filesystem::path OpenQmlCache(const std::filesystem::path& root, const std::string& digest,
                                   size_t kept = kKeptQmlCaches);

}  // namespace dicehaven
