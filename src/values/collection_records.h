#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The texts in which the collection is stored on the device and at the backend, and shown to other players.
namespace dicehaven {

// Owned items or favourite stickers: "0-1-7". Parts that are not ids are ignored but kept, since a later version of
// the game may know them.
class IdList {
 public:
  IdList() = default;
  explicit IdList(std::string_view text);

  bool Contains(int id) const;
  // Unless it is there already.
  void Add(int id);
  std::string ToString() const;

 private:
  std::vector<std::string> parts_;
};

// The pieces collected towards each item of a kind, by id: "0.3|1.0|4.5".
struct ProgressRecord {
  // Skips what it cannot read. Of two records for one item the first counts.
  static ProgressRecord Parse(std::string_view text);
  std::string ToString() const;

  int AmountOf(int id) const;

  std::map<int, int> amounts;
};

// What a player shows to others, the user data "Defaults": "12-0-3-1".
struct ChosenItems {
  static constexpr const char* kKey = "Defaults";

  static std::optional<ChosenItems> Parse(std::string_view text);
  std::string ToString() const;

  int avatar = 0;
  int checker_set = 0;
  int title = 0;
  int dice_set = 0;
};

// A sticker sent in a match: "7-True-" and the sender's backend id.
struct StickerMessage {
  // Leaves the sender empty: the room tells who it was.
  static std::optional<StickerMessage> Parse(std::string_view text);
  std::string ToString() const;

  int id = 0;
  bool golden = false;
  std::string sender;
};

// One skin of one table.
struct TableSkin {
  int board_id = 0;
  int skin_id = 0;

  friend bool operator==(TableSkin, TableSkin) = default;
};

// The owned skins, in the order they were won: "1-0|2-0|2-3".
struct OwnedSkins {
  static constexpr const char* kKey = "BoardSkins";

  // Skips what it cannot read.
  static OwnedSkins Parse(std::string_view text);
  std::string ToString() const;

  // Unless it is there already.
  void Add(TableSkin skin);

  std::vector<TableSkin> skins;
};

}  // namespace dicehaven
