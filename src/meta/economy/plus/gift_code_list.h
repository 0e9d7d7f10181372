#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dicehaven {

// One gift code as the operators publish it, "Tea_C_500": the code the player types, the kind of reward and its
// amount or item id.
struct GiftCode {
  std::string code;
  std::string kind;
  // None when the operator wrote no decimal number: such a code grants nothing.
  std::optional<int> amount;
  // As the title data writes it, which is how the player's record keeps it.
  std::string entry;
};

// The codes of the title data, or those a player has used: entries joined by '-', each three fields joined by '_'.
class GiftCodeList {
 public:
  static GiftCodeList Parse(std::string_view text);

  // The first entry for the typed code, whatever the letter case of either.
  const GiftCode* Find(std::string_view typed) const;
  bool Contains(std::string_view typed) const { return Find(typed) != nullptr; }

  // A record that goes on with `code`: the earlier one is kept as it stands, whatever it holds.
  static std::string Appended(std::string_view record, const GiftCode& code);

 private:
  std::vector<GiftCode> codes_;
};

}  // namespace dicehaven
