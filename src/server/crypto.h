#pragma once

#include <optional>
#include <string>
#include <string_view>

// Hashes, secrets and their text forms. Byte strings are std::string.
namespace dicehaven::server {

// From the system's secure source, unlike the game's `Random()`.
std::string RandomBytes(size_t count);

std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
// Takes as long wherever the two differ, so that a secret cannot be guessed byte by byte.
bool SameSecret(std::string_view a, std::string_view b);

std::string ToHex(std::string_view bytes);

// Random, and in the order of their making.
std::string NewUuid();
// The lower-case form of a UUID, or nothing for any other text.
std::optional<std::string> ParseUuid(std::string_view text);

}  // namespace dicehaven::server
