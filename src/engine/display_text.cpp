#include "engine/display_text.h"

#include <algorithm>

#include "base/arabic_script.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// A mark, which gives the paragraph its direction, and an override, which gives it to every character.
constexpr std::string_view kForceRightToLeft = "\u200F\u202E";
constexpr std::string_view kForceLeftToRight = "\u200E\u202D";
constexpr std::string_view kEndOverride = "\u202C";
constexpr char32_t kLeftToRightMark = 0x200E, kRightToLeftMark = 0x200F;
// The isolate round a player's words inside the game's (`AsTyped`), and its end.
constexpr char32_t kFirstStrongIsolate = 0x2068, kPopIsolate = 0x2069;

bool IsDirectionControl(char32_t c) {
  return c == 0x61C || c == kLeftToRightMark || c == kRightToLeftMark || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

// The isolates that a player's words inside the game's keep, so that a name reads whole, its own way; any other control
// a player typed is dropped.
bool IsStrayDirectionControl(char32_t c) {
  return IsDirectionControl(c) && c != kFirstStrongIsolate && c != kPopIsolate;
}

bool IsPresentationForm(char32_t c) { return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC); }

// A yeh proves nothing: shaping leaves a lone one as it is.
bool IsUnshapedLetter(char32_t c) { return (c >= 0x621 && c <= 0x648) || (c >= 0x671 && c <= 0x6D3 && c != 0x6CC); }

bool IsArabicIndicDigit(char32_t c) { return c >= 0x660 && c <= 0x669; }

// What a count, a time or a price is made of: digits of any kind, their signs and separators, and spaces.
bool IsPartOfNumber(char32_t c) {
  const bool ascii_letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  return (c < 0x80 && !ascii_letter) || (c >= 0x660 && c <= 0x66C) || (c >= 0x6F0 && c <= 0x6F9) || c == 0xD7;
}

}  // namespace

std::string ForDisplay(std::string_view text, bool right_to_left) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, IsStrayDirectionControl);

  // Qt takes Arabic-Indic digits for numbers inside right-to-left words, and would read a count such as "١ / ٣" from
  // the right, while "١/٣" and the same count in Persian's digits read from the left: numbers alone keep their order.
  const bool arabic_numbers = !right_to_left && std::ranges::any_of(characters, IsArabicIndicDigit) &&
                              std::ranges::all_of(characters, IsPartOfNumber);
  const bool in_final_order = std::ranges::any_of(characters, IsPresentationForm) ||
                              (right_to_left && std::ranges::none_of(characters, IsUnshapedLetter)) || arabic_numbers;
  if (characters.empty()) return {};
  if (!in_final_order) {
    // Qt lays a line out from the side of its first letter; a sentence of English that begins with a Persian name
    // still reads from the left, and one of Persian that begins with a Latin name from the right.
    if (FirstLetterReadsFromTheRight(characters).value_or(right_to_left) != right_to_left)
      characters.insert(characters.begin(), right_to_left ? kRightToLeftMark : kLeftToRightMark);
    return EncodeUtf8(characters);
  }
  std::erase_if(characters, IsDirectionControl);

  // Qt mirrors the brackets of right-to-left text, and these already face the right way.
  if (right_to_left) std::ranges::transform(characters, characters.begin(), MirroredBracket);
  auto lines = Split(EncodeUtf8(characters), "\n");
  for (std::string& line : lines) line.insert(0, right_to_left ? kForceRightToLeft : kForceLeftToRight) += kEndOverride;
  return Join(lines, "\n");
}

}  // namespace dicehaven
