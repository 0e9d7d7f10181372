#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a rival's game tells of its player and its cube, read without the engine.
namespace dicehaven {

// The words of the op of bets: an offer of the double and the two answers to it.
enum class CubeWord { Offer, Take, Drop };
std::string_view CubeWordText(CubeWord word);
// Nothing for a text that is none of the words.
std::optional<CubeWord> ReadCubeWord(std::string_view text);

// A card's "GoldenData": whether its avatar, title and checker set are golden, three flags joined by '-', "1-0-0". A
// flag that is absent or other than "1" is not golden, so any text reads.
struct GoldenMarks {
  bool avatar = false;
  bool title = false;
  bool checker_set = false;

  static GoldenMarks Read(std::string_view text);
  std::string ToText() const;
  bool operator==(const GoldenMarks&) const = default;
};

}  // namespace dicehaven
