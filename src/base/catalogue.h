#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/bounded_json.h"
#include "base/enum_names.h"
#include "base/files.h"
#include "base/guard.h"
#include "base/localized_text.h"

// Reading the JSON files of assets/catalogues. They ship with the game, so a mistake in one throws, and the start ends
// with a message that says where. This header is slow to compile: include it only in the .cpp that reads the file.
namespace dicehaven {

// Where a catalogue lies among the data, and how its mistakes name it: "catalogues/tables.json".
inline std::string CataloguePath(const std::string& name) { return "catalogues/" + name + ".json"; }

// Without the code that nlohmann's messages start with: "key 'fee' not found".
inline std::string_view Plainly(std::string_view mistake) {
  const size_t code_end = mistake.find("] ");
  if (mistake.starts_with("[json.exception.") && code_end != mistake.npos) mistake.remove_prefix(code_end + 2);
  return mistake;
}

// The text of a catalogue, read as the file `name` would be.
inline nlohmann::json ParseCatalogue(const std::string& name, std::string_view text) {
  if (!JsonNestsWithin(text)) {
    throw BrokenDataFile(CataloguePath(name) + ": nested deeper than " + std::to_string(kDeepestJson));
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& mistake) {
    throw BrokenDataFile(CataloguePath(name) + ": " + std::string(Plainly(mistake.what())));
  }
}

inline nlohmann::json ReadCatalogue(const std::string& name) {
  const auto text = ReadFile(DataPath(CataloguePath(name)));
  if (!text) throw BrokenDataFile("the catalogue " + CataloguePath(name) + " is missing");
  return ParseCatalogue(name, *text);
}

// Reads each entry of a catalogue that is a list. A mistake in one throws, naming the file, the entry and what is
// wrong with it: "catalogues/tables.json, entry 3 (id 1): key 'fee' not found".
template <class Read>
auto ReadEntries(const std::string& name, const nlohmann::json& entries, Read read) {
  if (!entries.is_array()) throw BrokenDataFile(CataloguePath(name) + " is not a list of entries");
  std::vector<std::invoke_result_t<Read&, const nlohmann::json&>> all;
  for (size_t index = 0; index < entries.size(); ++index) {
    const nlohmann::json& entry = entries[index];
    try {
      all.push_back(read(entry));
    } catch (const std::exception& mistake) {
      const std::string id = entry.is_object() && entry.contains("id") ? " (id " + entry["id"].dump() + ")" : "";
      throw BrokenDataFile(CataloguePath(name) + ", entry " + std::to_string(index + 1) + id + ": " +
                           std::string(Plainly(mistake.what())));
    }
  }
  return all;
}

// The enumerator that `record[key]` names; the first one when the key is absent.
template <class Enum>
Enum EnumField(const nlohmann::json& record, const char* key) {
  if (!record.contains(key)) return Enum{};
  const std::string name = record.at(key);
  if (const auto value = ParseEnum<Enum>(name)) return *value;
  throw BrokenDataFile("a catalogue names the unknown " + std::string(key) + " " + name);
}

inline void from_json(const nlohmann::json& text, LocalizedText& read) {
  read = {text.at("fa"), text.at("en"), text.at("es"), text.at("ru"), text.at("tr"), text.at("ar")};
}

}  // namespace dicehaven
