#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "values/economy_types.h"

namespace dicehaven {

// The box being opened, kept in the stored settings from the press until the reset, so that a game that ends halfway
// opens the same box at its next start: without asking the backend for a second box, and without paying a card twice.
//
//   Asked_0_2                          a normal box was asked for; the backend holds 2 once it has taken it
//   Accepted_1_0_0-3-4-0-0-1_1-1-7-1-0-0
//                                      a legendary box is open: card 0 holds 4 tickets and was tapped, card 1 avatar 7,
//                                      golden, not yet tapped
struct StoredOpening {
  enum class Stage { Asked, Accepted };

  // A card whose reward was drawn, and whatever the box paid for it then.
  struct Card {
    int id = 0;
    LootType type = LootType::Ticket;
    int index = 0;
    bool golden = false;
    // The coins paid for an item the player had already; 0 for none.
    int duplicate_coins = 0;
    // Tapped, and so paid what a card pays at its tap.
    bool opened = false;

    friend bool operator==(const Card&, const Card&) = default;
  };

  Stage stage = Stage::Asked;
  LootboxQualityType grade = LootboxQualityType::Normal;
  // The count of the grade that the backend holds once it has taken the opening.
  int count_after = 0;
  std::vector<Card> cards;

  const Card* CardOf(int id) const;

  // Nothing for a text that is not one.
  static std::optional<StoredOpening> Read(std::string_view text);
  std::string Write() const;

  friend bool operator==(const StoredOpening&, const StoredOpening&) = default;
};

}  // namespace dicehaven
