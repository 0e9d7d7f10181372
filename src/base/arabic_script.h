#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/localized_text.h"

// Persian and Arabic, made ready for a renderer that draws one character after another. Shaped text is for the screen
// only: what is stored, typed or sent stays as it was typed.
namespace dicehaven {

// Whether the text holds a Persian or Arabic letter.
bool IsPersianWord(std::string_view text);

// Each line with its letters joined, in the order it is seen from left to right; Latin words and numbers keep their
// reading order. All its digits, whichever were typed, become one kind: Persian's own for Persian, Arabic-Indic for
// Arabic, and Latin in a text that is all Latin words, such as an English one, which reads as it was written.
std::string Fix(std::string_view unfixed, GameLanguage language);

// A player's text, a name, to be put inside words of the game's: `Fix` keeps its digits the kind the player typed
// while the rest take the language's. The marks round it are dropped as the text is shaped.
std::string AsTyped(std::string_view text);

// A text without letters, a count, a price, a time or a date, written the way the language writes numbers
// (`NumbersIn`), with its digits in the kind the language reads: Persian's own for Persian, Arabic-Indic for Arabic,
// Latin in the others. Any text with letters as it is.
std::string LocalDigits(std::string_view text, GameLanguage language);

// A text of digits alone, of any of the three kinds, in Latin digits; nothing for a text that holds anything else.
std::optional<std::string> LatinNumber(std::string_view text);

// Each line backwards and closed by a line feed. A right-to-left element takes `Fix`ed text this way round, so that it
// wraps at the end of the sentence and not at its start.
std::string ReverseText(std::string_view source);

// A player's own words, a name or a chat line, for a right-to-left element: trimmed, without diacritics, shaped and
// reversed. Its digits stay the kind the player typed: they are the player's text, not the game's numbers.
std::string ConvertToPersian(std::string_view text);

// Whether the first letter of a text reads from the right: a renderer that is not told a text's direction lays it out
// so. The letters inside the isolates round a player's words (`AsTyped`) are passed over, as the renderer passes them;
// nothing for a text without letters outside them.
std::optional<bool> FirstLetterReadsFromTheRight(std::u32string_view text);

// A text as a search compares it, whichever keyboard typed it: the Persian and Arabic forms of yeh are one, and of kaf,
// and so are the Persian, Arabic and Latin digits. What it returns is for comparing only.
std::string FoldedForSearch(std::string_view text);

// ')' for '(' and so on; any other character as it is.
char32_t MirroredBracket(char32_t character);

}  // namespace dicehaven
