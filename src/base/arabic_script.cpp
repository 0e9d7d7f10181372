#include "base/arabic_script.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/number_text.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// A letter and its presentation forms. One that never joins the next letter has no initial and no medial form.
struct Letter {
  char32_t typed;
  char32_t isolated;
  char32_t final = 0;
  char32_t initial = 0;
  char32_t medial = 0;

  char32_t Form(bool joined_before, bool joined_after) const {
    if (joined_before) return joined_after ? medial : final;
    return joined_after ? initial : isolated;
  }
};

constexpr Letter JoinsBack(char32_t typed, char32_t first) { return {typed, first, first + 1}; }
constexpr Letter JoinsBoth(char32_t typed, char32_t first) { return {typed, first, first + 1, first + 2, first + 3}; }

// clang-format off
constexpr std::array kAlphabet{
    Letter{0x621, 0xFE80},  // The hamza joins nothing.
    JoinsBack(0x622, 0xFE81), JoinsBack(0x623, 0xFE83), JoinsBack(0x624, 0xFE85), JoinsBack(0x625, 0xFE87),
    JoinsBoth(0x626, 0xFE89), JoinsBack(0x627, 0xFE8D), JoinsBoth(0x628, 0xFE8F), JoinsBack(0x629, 0xFE93),
    JoinsBoth(0x62A, 0xFE95), JoinsBoth(0x62B, 0xFE99), JoinsBoth(0x62C, 0xFE9D), JoinsBoth(0x62D, 0xFEA1),
    JoinsBoth(0x62E, 0xFEA5), JoinsBack(0x62F, 0xFEA9), JoinsBack(0x630, 0xFEAB), JoinsBack(0x631, 0xFEAD),
    JoinsBack(0x632, 0xFEAF), JoinsBoth(0x633, 0xFEB1), JoinsBoth(0x634, 0xFEB5), JoinsBoth(0x635, 0xFEB9),
    JoinsBoth(0x636, 0xFEBD), JoinsBoth(0x637, 0xFEC1), JoinsBoth(0x638, 0xFEC5), JoinsBoth(0x639, 0xFEC9),
    JoinsBoth(0x63A, 0xFECD),
    Letter{0x640, 0x640, 0x640, 0x640, 0x640},  // The tatweel only stretches a join.
    JoinsBoth(0x641, 0xFED1), JoinsBoth(0x642, 0xFED5), JoinsBoth(0x643, 0xFED9), JoinsBoth(0x644, 0xFEDD),
    JoinsBoth(0x645, 0xFEE1), JoinsBoth(0x646, 0xFEE5), JoinsBoth(0x647, 0xFEE9), JoinsBack(0x648, 0xFEED),
    JoinsBack(0x649, 0xFEEF), JoinsBoth(0x64A, 0xFEF1), JoinsBack(0x671, 0xFB50), JoinsBoth(0x67E, 0xFB56),
    JoinsBoth(0x686, 0xFB7A), JoinsBack(0x698, 0xFB8A), JoinsBoth(0x6A4, 0xFB6A), JoinsBoth(0x6A9, 0xFB8E),
    JoinsBoth(0x6AF, 0xFB92), JoinsBoth(0x6BE, 0xFBAA), JoinsBack(0x6C0, 0xFBA4),
    Letter{0x6CC, 0x6CC, 0xFEF0, 0xFEF3, 0xFEF4},  // The Persian yeh has its dots only before another letter.
};
// What a lam becomes together with the alef that follows it.
constexpr std::array kLamAlef{
    JoinsBack(0x622, 0xFEF5), JoinsBack(0x623, 0xFEF7), JoinsBack(0x625, 0xFEF9), JoinsBack(0x627, 0xFEFB),
};
// clang-format on
constexpr char32_t kLam = 0x644;
// The isolate that `AsTyped` puts round a player's text, and its end.
constexpr char32_t kTypedStart = 0x2068;
constexpr char32_t kTypedEnd = 0x2069;
constexpr char32_t kArabicZero = 0x660;
constexpr char32_t kPersianZero = 0x6F0;

const Letter* Find(const auto& letters, char32_t typed) {
  const auto found = std::ranges::lower_bound(letters, typed, {}, &Letter::typed);
  return found != letters.end() && found->typed == typed ? &*found : nullptr;
}

constexpr bool Within(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }
bool IsDiacritic(char32_t c) { return Within(c, 0x64B, 0x65F) || c == 0x670; }
// Of any of the three kinds.
std::optional<int> DigitValue(char32_t c) {
  for (const char32_t zero : {char32_t{'0'}, kArabicZero, kPersianZero}) {
    if (Within(c, zero, zero + 9)) return static_cast<int>(c - zero);
  }
  return std::nullopt;
}
bool IsDigit(char32_t c) { return DigitValue(c).has_value(); }
bool IsNumberSeparator(char32_t c) { return std::u32string_view(U".,:/-\u066B\u066C").find(c) != std::u32string::npos; }

bool IsLeftToRightLetter(char32_t c) {
  return Within(c, 'A', 'Z') || Within(c, 'a', 'z') || (Within(c, 0xC0, 0x58F) && c != U'×' && c != U'÷') ||
         Within(c, 0x900, 0x1FFF) || Within(c, 0x3040, 0xD7FF);
}

// The Arabic percent sign and the marks of a decimal fraction and of thousands belong to a number.
bool IsNumberMark(char32_t c) { return Within(c, 0x66A, 0x66C); }
bool IsPercentSign(char32_t c) { return c == '%' || c == 0x66A; }

bool IsRightToLeftLetter(char32_t c) {
  return (Within(c, 0x590, 0x8FF) && !IsDigit(c) && !IsNumberMark(c)) || Within(c, 0xFB1D, 0xFDFF) ||
         Within(c, 0xFE70, 0xFEFC);
}

// A label reads its numbers in one kind of digit: Latin in a text of Latin words alone. A lone letter, such as the x of
// "8 x", makes no word, and a player's words inside the game's (`AsTyped`) are none of the text's own.
char32_t ZeroFor(std::u32string_view typed, GameLanguage language) {
  std::u32string text;
  bool inside = false;
  for (const char32_t c : typed) {
    if (c == kTypedStart || c == kTypedEnd)
      inside = c == kTypedStart;
    else if (!inside)
      text += c;
  }
  const bool has_word = std::ranges::adjacent_find(text, [](char32_t a, char32_t b) {
                          return IsLeftToRightLetter(a) && IsLeftToRightLetter(b);
                        }) != text.end();
  if (has_word && std::ranges::none_of(text, IsRightToLeftLetter)) return '0';
  return language == GameLanguage::Farsi ? kPersianZero : kArabicZero;
}

// Letters join across diacritics, and across nothing else. Digits become those from `zero` on, or stay as they are
// where it is 0 and between the marks of a player's text, which are dropped.
std::u32string JoinLetters(std::u32string_view line, char32_t zero) {
  struct Glyph {
    const Letter* letter;
    std::u32string text;
  };
  std::vector<Glyph> glyphs;
  bool typed = false;
  for (const char32_t c : line) {
    if (c == kTypedStart || c == kTypedEnd) {
      typed = c == kTypedStart;
      continue;
    }
    const bool after_lam = !glyphs.empty() && glyphs.back().letter && glyphs.back().letter->typed == kLam;
    if (const Letter* ligature = after_lam ? Find(kLamAlef, c) : nullptr) {
      glyphs.back().letter = ligature;
    } else if (IsDiacritic(c) && !glyphs.empty()) {
      glyphs.back().text += c;
    } else {
      const auto digit = zero && !typed ? DigitValue(c) : std::optional<int>();
      glyphs.push_back({Find(kAlphabet, c), {digit ? zero + *digit : c}});
    }
  }

  std::u32string joined;
  bool joined_before = false;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    auto& [letter, text] = glyphs[i];
    const Letter* next = i + 1 < glyphs.size() ? glyphs[i + 1].letter : nullptr;
    const bool joined_after = letter && letter->initial && next && next->final;
    if (letter) text.front() = letter->Form(joined_before, joined_after);
    joined += text;
    joined_before = joined_after;
  }
  return joined;
}

// The length of the number or foreign phrase that opens `text`; 0 when there is none.
size_t LeftToRightRun(std::u32string_view text) {
  size_t length = 0;
  bool has_words = false;
  int open_brackets = 0;
  for (size_t i = 0; i < text.size() && !IsRightToLeftLetter(text[i]); ++i) {
    const char32_t c = text[i];
    if (i == 0 && (c == '+' || c == '-') && text.size() > 1 && IsDigit(text[1])) {
      // A sign is its number's, and reads on its left as it does on a figure alone: "+۱۰٪".
      continue;
    }
    if (IsLeftToRightLetter(c) || IsDigit(c)) {
      has_words |= !IsDigit(c);
      length = i + 1;
    } else if (!has_words && length == i && length > 0 && IsPercentSign(c)) {
      // A percent sign closes the number it follows, and reads on its right.
      return i + 1;
    } else if (!has_words) {
      const bool inside_number = i > 0 && IsNumberSeparator(c) && i + 1 < text.size() && IsDigit(text[i + 1]);
      if (!inside_number) break;
    } else if (c == '(') {
      ++open_brackets;
    } else if (c == ')' && open_brackets > 0) {
      --open_brackets;
      length = i + 1;
    }
  }
  return length;
}

std::u32string InDisplayOrder(std::u32string_view line) {
  std::u32string from_the_right;
  while (!line.empty()) {
    const std::u32string_view run = line.substr(0, LeftToRightRun(line));
    if (run.empty()) from_the_right += MirroredBracket(line.front());
    from_the_right.append(run.rbegin(), run.rend());
    line.remove_prefix(std::max<size_t>(run.size(), 1));
  }
  return {from_the_right.rbegin(), from_the_right.rend()};
}

// The game's numbers written the way `language` writes them, but for the players' texts that the marks of `AsTyped`
// hold, whose numbers are theirs.
std::string GameNumbersIn(std::string_view text, GameLanguage language) {
  constexpr std::string_view kStart = "\u2068", kEnd = "\u2069";
  std::string written;
  while (!text.empty()) {
    const size_t start = std::min(text.find(kStart), text.size());
    written += NumbersIn(text.substr(0, start), language);
    text.remove_prefix(start);
    const size_t end = std::min(text.find(kEnd), text.size());
    const size_t typed = std::min(end + kEnd.size(), text.size());
    written += text.substr(0, typed);
    text.remove_prefix(typed);
  }
  return written;
}

// Fix, or the same with the digits kept as they were typed.
std::string FixWith(std::string_view unfixed, GameLanguage language, bool keep_digits) {
  const char32_t zero = ZeroFor(DecodeUtf8(unfixed), language);
  // A text of Latin words alone reads as it was written, to its closing full stop.
  const bool latin = zero == '0';
  // The game's counts and percents in the language's own words take its marks, as a lone figure does.
  const std::string numbered = keep_digits || latin ? std::string(unfixed) : GameNumbersIn(unfixed, language);
  auto lines = Split(numbered, "\n");
  for (std::string& line : lines) {
    const std::u32string joined = JoinLetters(DecodeUtf8(line), keep_digits ? 0 : zero);
    line = EncodeUtf8(latin ? joined : InDisplayOrder(joined));
  }
  return Join(lines, "\n");
}

}  // namespace

bool IsPersianWord(std::string_view text) {
  return std::ranges::any_of(DecodeUtf8(text), [](char32_t c) { return Find(kAlphabet, c) != nullptr; });
}

std::string Fix(std::string_view unfixed, GameLanguage language) { return FixWith(unfixed, language, false); }

std::string LocalDigits(std::string_view text, GameLanguage language) {
  std::u32string characters = DecodeUtf8(text);
  const auto is_letter = [](char32_t c) { return IsLeftToRightLetter(c) || IsRightToLeftLetter(c); };
  if (std::ranges::any_of(characters, is_letter) || std::ranges::none_of(characters, IsDigit)) {
    return std::string(text);
  }
  if (language != GameLanguage::Farsi && language != GameLanguage::Arabic) return NumbersIn(text, language);
  characters = DecodeUtf8(NumbersIn(text, language));
  const char32_t zero = language == GameLanguage::Farsi ? kPersianZero : kArabicZero;
  for (char32_t& c : characters) {
    if (const auto digit = DigitValue(c)) c = zero + *digit;
  }
  return EncodeUtf8(characters);
}

std::optional<std::string> LatinNumber(std::string_view text) {
  std::string number;
  for (const char32_t c : DecodeUtf8(text)) {
    const auto digit = DigitValue(c);
    if (!digit) return std::nullopt;
    number += static_cast<char>('0' + *digit);
  }
  return number;
}

std::string AsTyped(std::string_view text) { return "\u2068" + std::string(text) + "\u2069"; }

std::string ReverseText(std::string_view source) {
  std::string reversed;
  for (const std::string& line : Split(source, "\n")) {
    std::u32string characters = DecodeUtf8(line);
    std::ranges::reverse(characters);
    reversed += EncodeUtf8(characters) + '\n';
  }
  return reversed;
}

std::string ConvertToPersian(std::string_view text) {
  std::u32string bare = DecodeUtf8(Trim(text));
  std::erase_if(bare, IsDiacritic);
  return ReverseText(FixWith(EncodeUtf8(bare), GameLanguage::Arabic, true));
}

std::optional<bool> FirstLetterReadsFromTheRight(std::u32string_view text) {
  int isolated = 0;
  for (const char32_t c : text) {
    if (c >= 0x2066 && c <= 0x2068) ++isolated;
    if (c == kTypedEnd && isolated > 0) --isolated;
    if (isolated > 0) continue;
    if (IsRightToLeftLetter(c)) return true;
    if (IsLeftToRightLetter(c)) return false;
  }
  return std::nullopt;
}

std::string FoldedForSearch(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  for (char32_t& c : characters) {
    if (c == 0x64A) c = 0x6CC;
    if (c == 0x643) c = 0x6A9;
    if (const auto digit = DigitValue(c)) c = U'0' + *digit;
  }
  return EncodeUtf8(characters);
}

char32_t MirroredBracket(char32_t character) {
  constexpr std::u32string_view kPairs = U"()[]{}<>«»‹›";
  const size_t place = kPairs.find(character);
  return place == kPairs.npos ? character : kPairs[place ^ 1];
}

}  // namespace dicehaven
