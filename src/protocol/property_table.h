#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dicehaven {

// The properties of a room or of a player: text keys to text values, in the order the keys were first set.
// A table holds a few dozen entries at most, which a flat list serves faster than any map.
class PropertyTable {
 public:
  using Entry = std::pair<std::string, std::string>;

  PropertyTable() = default;
  // A key that comes twice keeps its later value.
  PropertyTable(std::initializer_list<std::pair<std::string_view, std::string>> entries);

  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // Null when the key is absent. The pointer lasts until the table changes.
  const std::string* Find(std::string_view key) const;
  // The empty text when the key is absent.
  const std::string& Get(std::string_view key) const;
  // Nothing when the key is absent or its value is no integer.
  std::optional<int> GetInt(std::string_view key) const;

  void Set(std::string_view key, std::string value);
  void Merge(const PropertyTable& changes);
  void Remove(std::string_view key);

  // Whether every entry of `other` is here too, with the same value.
  bool Includes(const PropertyTable& other) const;

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // The order of the entries carries no meaning.
  friend bool operator==(const PropertyTable& a, const PropertyTable& b) {
    return a.size() == b.size() && a.Includes(b);
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace dicehaven
