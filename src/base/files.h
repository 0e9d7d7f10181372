#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dicehaven {

std::optional<std::string> ReadFile(const std::string& path);

// How soon the disk itself must hold a file that has been replaced. Either way the old or the new file stays whole if
// the program is killed at any moment; only a failure of the whole machine can find it otherwise before a sync.
enum class Durability {
  // Before the replacement: it waits for the disk.
  Now,
  // Whenever the system writes its cache back, or at a SyncFile.
  Later,
};

// Replaces the file in one step. Only its owner may read it. Throws std::system_error.
void WritePrivateFile(const std::string& path, std::string_view content, Durability durability = Durability::Now);
// Writes a file whole, first as `draft`, under a name that no file has: unlike a rename over a file, a rename onto a
// free name does not wait for the disk. Only its owner may read it. Throws std::system_error.
void WriteNewPrivateFile(const std::string& path, const std::string& draft, std::string_view content);
// Waits until the disk holds what has been written to the file. False when it could not be told.
bool SyncFile(const std::string& path);

// A file of the staged data (scenes, art, sound, catalogues, default settings), which lies beside the program.
std::string DataPath(std::string_view name);

}  // namespace dicehaven
