#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The stored settings of this device. The changes of a frame are handed over, all or none, at the frame's end, and
// written on a thread of their own into a file that a kill cannot undo; another waits until the disk has them. What
// the frame acknowledges, to a server, a peer or whoever drives the game, waits until their file is written. Reading
// a key that is absent, or holds another type, gives the fallback.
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
// Hands what has changed to be written: the number of that write, which grows, or 0 when nothing changed. A write that
// failed since the last call is reported here.
int64_t Save();
// The number of the newest write that is over, whether it failed or not; every one before it is over too.
int64_t Written();
// `told` hears the number of each write that is over, on the writing thread. One at a time: another replaces it.
void WhenWritten(std::function<void(int64_t)> told);
void WaitUntilWritten();
// Saves, and waits until the disk itself has it all. Throws std::system_error when a write failed.
void Flush();

}  // namespace dicehaven::Prefs
