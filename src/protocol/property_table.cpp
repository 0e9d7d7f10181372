/*
 * Stores key-value texts in a vector and finds them by linear search. Additions all go through
 * Set, which keeps keys unique; Find and the header's equality count on that.
 */
#include "protocol/property_table.h"

#include <algorithm>

#include "base/numbers.h"

namespace dicehaven {

PropertyTable::PropertyTable(std::initializer_list<std::pair<std::string_view, std::string>> entries) {
  for (const auto& [key, value] : entries) Set(key, value);
}

const std::string* PropertyTable::Find(std::string_view key) const {
  const auto entry = std::ranges::find(entries_, key, &Entry::first);
  return entry == entries_.end() ? nullptr : &entry->second;
}

const std::string& PropertyTable::Get(std::string_view key) const {
  // Static, so the returned reference outlives the call when the key is absent.
  static const std::string kAbsent;
  const std::string* value = Find(key);
  return value ? *value : kAbsent;
}

std::optional<int> PropertyTable::GetInt(std::string_view key) const { return ParseInt(Get(key)); }

void PropertyTable::Set(std::string_view key, std::string value) {
  const auto entry = std::ranges::find(entries_, key, &Entry::first);
  if (entry == entries_.end()) {
    entries_.emplace_back(key, std::move(value));
  } else {
    // Overwriting in place keeps the position: setting a, b and then a again leaves the order a,
    // b.
    entry->second = std::move(value);
  }
}

// Keys that `changes` lacks stay as they are, so a merge cannot delete an entry.
void PropertyTable::Merge(const PropertyTable& changes) {
  for (const auto& [key, value] : changes) Set(key, value);
}

void PropertyTable::Remove(std::string_view key) {
  std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; });
}

// Because keys are unique, this one-way check plus equal sizes proves equality.
bool PropertyTable::Includes(const PropertyTable& other) const {
  return std::ranges::all_of(other, [this](const Entry& entry) {
    const std::string* value = Find(entry.first);
    return value && *value == entry.second;
  });
}

}  // namespace dicehaven
