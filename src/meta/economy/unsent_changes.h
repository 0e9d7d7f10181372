#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wire/playfab_records.h"

namespace dicehaven {

// A count or record of the player's that the backend has not yet confirmed. From the change until the backend answers
// the write, a mark in the stored settings says so; while it stands, a read from the backend does not overwrite the
// device's value, and whoever owns the value sends it again (at the next read, or the next start). A later write
// supersedes an earlier one that is still on its way: only the answer to the latest takes the mark away.
//
//   const UnsentChange boxes{"Lootbox"};
//   boxes.SendStatistics({{"Lootbox", normal}, {"Lootbox_Legendary", legendary}});
//   …
//   if (!boxes.IsMarked()) core.ReplaceNumberOfOwnedLootBoxes(from_backend, …);
class UnsentChange {
 public:
  // `name` is the statistic's or the record's, and names the mark.
  explicit UnsentChange(std::string_view name);

  bool IsMarked() const;
  // Sets the mark without sending, for a change that must wait until the backend can be reached.
  void Mark() const;

  // Marks the change and writes it. The mark goes when the backend answers this write, and no later one was made.
  void SendStatistics(std::vector<StatisticUpdate> statistics) const;
  // `answered` hears whether the backend took it.
  void SendUserData(TextMap data, UserDataPermission permission = UserDataPermission::Private,
                    OnResult<bool> answered = {}) const;

  // For a value that is only marked, and carried by another's write as it stands: what `Latest` gives as that write
  // is made, handed to `ClearIfLatest` once the backend has taken it, leaves the mark only on a change made since.
  int Latest() const;
  void ClearIfLatest(int sequence) const;

 private:
  int MarkNext() const;

  std::string key_;
};

}  // namespace dicehaven
