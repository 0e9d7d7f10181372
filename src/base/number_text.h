#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/localized_text.h"

// How each language writes the game's numbers. The game writes a count one way, its thousands grouped by commas
// ("12,450") and a percent as the number and '%' ("50%", "53.4%"), and each language's way is put in where it is shown
// (`LocalDigits`), so that a count, the words about it and a figure of the same screen read alike:
//
//   English  12,450  1,000  50%  53.4%        Spanish  12.450  1000   50%  53,4%
//   Turkish  12.450  1.000  %50  %53,4        Russian  12 450  1000   50 %  53,4 %   (no-break spaces)
//   Persian  ۱۲٬۴۵۰  ۱۰۰۰   ۵۰٪  ۵۳٫۴٪        Arabic   ١٢٬٤٥٠  ١٠٠٠   ٥٠٪  ٥٣٫٤٪
//
// A number that is not a count, a year or an id, is written without commas and no language groups it. Persian and
// Arabic write every decimal fraction with their own mark ("8.3" is "۸٫۳"); the other languages only a percent's, as a
// point elsewhere may be a price's of the store's own writing.
namespace dicehaven {

// "12,450", "-1,000", "999".
std::string Grouped(int64_t value);
// "50%".
std::string Percent(int64_t value);
// Rounded to `most_decimals`, without the zeros that end its decimals: "50%", "53.4%", "57.23%".
std::string Percent(double value, int most_decimals);

// A text of the game's numbers, grouped and percent as above, the way `language` writes them, its digits still Latin.
// Digits that are not grouped by commas keep their run, and anything else stays as it is.
std::string NumbersIn(std::string_view text, GameLanguage language);

// The count for words that hold one, each language its own way: `kCoinsWon.With(GroupedWords(coins))`.
LocalizedText GroupedWords(int64_t value);
// A figure of the game's with a decimal fraction, "8.30", its decimal marked each language's way, as a percent's is:
// "8,30" in Spanish, Turkish and Russian, "8٫30" in Persian and Arabic.
LocalizedText DecimalWords(std::string_view decimal);

}  // namespace dicehaven
