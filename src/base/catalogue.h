#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "base/enum_names.h"
#include "base/files.h"
#include "base/localized_text.h"

// Reading the JSON files of assets/catalogues. They ship with the game, so a mistake in one throws. This header is
// slow to compile: include it only in the .cpp that reads the file.
namespace dicehaven {

inline nlohmann::json ReadCatalogue(const std::string& name) {
  const auto text = ReadFile(DataPath("catalogues/" + name + ".json"));
  if (!text) throw std::runtime_error("the catalogue " + name + " is missing");
  return nlohmann::json::parse(*text);
}

// The enumerator that `record[key]` names; the first one when the key is absent.
template <class Enum>
Enum EnumField(const nlohmann::json& record, const char* key) {
  if (!record.contains(key)) return Enum{};
  const std::string name = record.at(key);
  if (const auto value = ParseEnum<Enum>(name)) return *value;
  throw std::runtime_error("a catalogue names the unknown " + std::string(key) + " " + name);
}

inline void from_json(const nlohmann::json& text, LocalizedText& read) {
  read = {text.at("fa"), text.at("en"), text.at("es"), text.at("ru"), text.at("tr"), text.at("ar")};
}

}  // namespace dicehaven
