#pragma once

#include <optional>
#include <string>
#include <string_view>

// The stored settings of this device. The changes of a frame are written, all or none, at the frame's end, which a kill
// cannot undo; a thread of their own waits until the disk has them. Reading a key that is absent, or holds another
// type, gives the fallback.
namespace dicehaven::Prefs {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
// The stored whole number; nothing when the key is absent or holds anything else.
std::optional<int> FindInt(std::string_view key);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
// The value as text, whatever its type.
std::optional<std::string> Describe(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Reads the file and keeps it up to date from now on; without this the settings live in memory. A damaged file is set
// aside. Until the disk holds a frame's changes, they are in a file beside it, `PATH.NUMBER`, which a start reads
// first.
void Open(const std::string& path);
// Whether there are stored settings at that path.
bool Exist(const std::string& path);
// Writes now, if anything has changed. Throws std::system_error.
void Save();
// Saves, and waits until the disk itself has it all.
void Flush();

}  // namespace dicehaven::Prefs
