#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dicehaven {

std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file in one step, so that a kill at any moment leaves the old or the new one whole. Only its owner may
// read it. Throws std::system_error.
void WritePrivateFile(const std::string& path, std::string_view content);

// A file of the staged data (scenes, art, sound, catalogues, default settings), which lies beside the program.
std::string DataPath(std::string_view name);

}  // namespace dicehaven
