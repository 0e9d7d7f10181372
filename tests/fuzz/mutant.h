/*
 * Makes damaged variants of a text for tests that need malformed input close to well-formed input.
 * Mutant takes its own copy of the text and passes it through Mutate a few times, each time with a
 * donor picked anew. All choices come from the caller's random source, so the order of the draws
 * is part of the result.
 */
#pragma once

#include <string>
#include <vector>

#include "base/random.h"

namespace dicehaven::fuzz {

inline void Mutate(std::string& input, const std::string& donor, RandomSource& random) {
  // Numbers at the edges of parsing: 2147483648 is one more than a 32-bit int holds, and the
  // twenty nines exceed 64 bits. The byte 0xff occurs nowhere in valid UTF-8.
  static constexpr const char* kAwkward[] = {"0", "-1", "2147483648", "99999999999999999999", "\xff\xff\xff\xff"};
  const auto place_in = [&random](const std::string& text) {
    // The + 1 allows the place just after the last character, and place 0 in an empty text. A
    // place beyond that would make the string calls throw std::out_of_range.
    return random.Range(0, static_cast<int>(text.size()) + 1);
  };
  const size_t place = place_in(input);
  const size_t length = random.Range(1, 16);
  switch (random.Range(0, 6)) {
    case 0: input.replace(place, 1, 1, static_cast<char>(random.Range(0, 256))); break;
    case 1: input.erase(place, length); break;
    case 2: input.resize(place); break;
    case 3: input.replace(place, 1, random.Pick(kAwkward)); break;
    case 4: input.insert(place, donor, place_in(donor), length); break;
    default: input.replace(place, input.npos, donor, place_in(donor));
  }
}

// The text after a few random changes, some of which borrow from the donors.
inline std::string Mutant(std::string text, const std::vector<std::string>& donors, RandomSource& random) {
  constexpr int kMostMutations = 4;
  // The loop also runs at 0, so a draw of 0 makes one change and a draw of 3 makes four.
  for (int left = random.Range(0, kMostMutations); left >= 0; --left) Mutate(text, random.Pick(donors), random);
  return text;
}

}  // namespace dicehaven::fuzz
