/*
 * Cuts, joins and trims strings, and converts between UTF-8 and code points. Replacement is a
 * split followed by a join. Decoding, validation and counting share one step that takes a code
 * point off the front of a view, so they agree on where each one ends; they call it until the view
 * is empty.
 */
#include "base/text.h"

#include <bit>
#include <optional>

namespace dicehaven {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Takes one code point off the front of `text`, or a single byte when no valid sequence starts there.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The lead byte goes before any check, so a failure below consumes exactly one byte and the
  // caller's loop still advances. The text must not be empty.
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The leading one bits give the length of the sequence: 0xC2 has two, so one byte trails. A
  // stray trailing byte has one, which gives 0 and fails.
  const size_t trailing = std::countl_one(lead) - 1;
  if (trailing < 1 || trailing > 3 || text.size() < trailing) return std::nullopt;
  char32_t value = lead & (0x3F >> trailing);
  for (const char byte : text.substr(0, trailing)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    value = value << 6 | (byte & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, such as C0 80, which would give 0 where two bytes must reach 0x80, and
  // surrogates.
  if (value < kSmallest[trailing] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  text.remove_prefix(trailing);
  return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return shifted;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  // An empty separator would be found at 0 and remove nothing, for ever; the text stays one field
  // instead.
  for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    fields.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  fields.emplace_back(text);
  return fields;
}

std::vector<std::string> SplitSkippingEmpty(std::string_view text, std::string_view separator) {
  auto fields = Split(text, separator);
  std::erase(fields, "");
  return fields;
}

std::string Join(const std::vector<std::string>& fields, std::string_view separator) {
  std::string text;
  for (const std::string& field : fields) {
    // Compares addresses, so a later field equal to the first still gets its separator.
    if (&field != &fields.front()) text += separator;
    text += field;
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpaces);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Matches are taken from the left without overlap: "aa" to "b" turns "aaa" into "ba".
  return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string code_points;
  while (!text.empty()) code_points += TakeCodePoint(text).value_or(kReplacementCharacter);
  return code_points;
}

std::string EncodeUtf8(std::u32string_view code_points) {
  std::string text;
  for (const char32_t c : code_points) {
    // U+00B5 has one trailing byte: 0xC0 | 2, then 0x80 | 0x35, gives C2 B5.
    const int trailing = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeadMarks[trailing] | c >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
  }
  return text;
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    if (!TakeCodePoint(text)) return false;
  }
  return true;
}

size_t CodePointCount(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) TakeCodePoint(text);
  return count;
}

}  // namespace dicehaven
