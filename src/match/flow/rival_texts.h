#pragma once

#include <optional>
#include <string_view>

// What a rival's game tells of its cube, read without the engine.
namespace dicehaven {

// The words of the op of bets: an offer of the double and the two answers to it.
enum class CubeWord { Offer, Take, Drop };
std::string_view CubeWordText(CubeWord word);
// Nothing for a text that is none of the words.
std::optional<CubeWord> ReadCubeWord(std::string_view text);

}  // namespace dicehaven
