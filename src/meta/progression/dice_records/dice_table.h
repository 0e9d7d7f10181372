#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dicehaven {

// How often each ordered pair of faces has come up: cell [a][b] counts the rolls in which die 1 showed a and die 2
// showed b, so 3-5 and 5-3 are two cells, and a double is one roll. The cells are those of the components: rows and
// columns 1 to 6, behind a row and a column 0 of -1, so that a face is its own index.
//
// Its text, in the stored settings and the user data, holds the 36 counts row by row, joined by '-':
// "[1][1]-[1][2]-…-[1][6]-[2][1]-…-[6][6]".
class DiceTable {
 public:
  using Cells = std::vector<std::vector<int>>;
  static constexpr int kFaces = 6;

  // Every count at 0.
  DiceTable();
  explicit DiceTable(Cells cells) : cells_(std::move(cells)) {}
  // Nothing unless the text holds exactly 36 counts.
  static std::optional<DiceTable> Parse(std::string_view text);
  std::string ToString() const;

  const Cells& cells() const { return cells_; }
  int At(int first, int second) const { return cells_.at(first).at(second); }
  int Total() const;
  // The 36 counts in the order of the text.
  std::vector<int> Counts() const;

  // Adds a roll; false, and nothing counted, for a face that no die shows.
  bool Count(int first, int second);
  // The same rolls with the two dice changing places.
  DiceTable Transposed() const;

 private:
  Cells cells_;
};

}  // namespace dicehaven
