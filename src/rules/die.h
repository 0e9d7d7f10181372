#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/random.h"

namespace dicehaven {

inline constexpr int kDieFaces = 6;
// Dice 1 and 2 are rolled; 3 and 4 are the two extra moves of a double.
inline constexpr int kDiceCount = 4;

inline int ThrowDie(RandomSource& random) { return random.Range(1, kDieFaces + 1); }

// One die as the room holds it: "4_True_False".
struct Die {
  int number = 0;  // 0 before the roll
  bool available = false;
  bool rolling = false;

  // Nothing for a number outside 0 to 6, or an available die without a number.
  static std::optional<Die> Parse(std::string_view text);
  std::string ToString() const;

  friend bool operator==(const Die&, const Die&) = default;
};

// The four dice of a turn, by their ids 1 to 4. The default is the state between turns.
class Roll {
 public:
  Roll() = default;
  // Just thrown, so still rolling.
  Roll(int first, int second);

  Die& operator[](int id) { return dice_[id - 1]; }
  const Die& operator[](int id) const { return dice_[id - 1]; }

  bool IsMade() const { return dice_[0].number != 0; }
  bool IsDouble() const { return IsMade() && dice_[0].number == dice_[1].number; }
  // Dice 3 and 4 count only on a double.
  bool CanPlay(int id) const { return (*this)[id].available && (id <= 2 || IsDouble()); }
  // Made, and no die of it is left.
  bool IsPlayedOut() const;

 private:
  std::array<Die, kDiceCount> dice_;
};

}  // namespace dicehaven
