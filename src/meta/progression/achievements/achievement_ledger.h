#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dicehaven {

// The items of a `separator`-joined list with the first one that equals `old` replaced by `replacement`, joined again;
// none when no item equals `old`.
std::optional<std::string> ReplaceFirstItem(std::string_view list, std::string_view old, std::string_view replacement,
                                            std::string_view separator = "-");

// The achievements' reward ledger, the backend's user data "AchRewards": each reward an achievement has earned, in the
// order of the grants, and whether it has been claimed, as in "3|True-12|False". It lives on the backend, so that a
// reward is paid once whichever device claims it.
//
// An entry that cannot be read is skipped with a log line, and kept in the text: what a later version of the game or
// the operator wrote there is not ours to drop.
class AchievementLedger {
 public:
  static constexpr char kKey[] = "AchRewards";

  struct Entry {
    int index = 0;
    bool claimed = false;
    bool operator==(const Entry&) const = default;
  };

  // No ledger reads as an empty one.
  static AchievementLedger Parse(std::string_view text);
  // As the ledger writes it: "12|False".
  static std::string EntryText(const Entry& entry);

  const std::string& text() const { return text_; }
  // The entries that could be read, in the ledger's order.
  const std::vector<Entry>& entries() const { return entries_; }
  bool Holds(int index) const;
  bool HasWaiting(int index) const { return Has({index, false}); }
  bool HasClaimed(int index) const { return Has({index, true}); }

  // At the end, whatever the ledger holds already.
  void Append(const Entry& entry);
  // The first waiting entry of `index` becomes claimed, in its place. False when none waits.
  bool MarkClaimed(int index);

 private:
  bool Has(const Entry& entry) const;

  std::string text_;
  std::vector<Entry> entries_;
};

}  // namespace dicehaven
