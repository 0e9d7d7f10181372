/*
 * Turns bytes into base64 text and back, six bits to a letter. Both directions work from the URL
 * alphabet; the standard one is reached by swapping two letters and padding.
 */
#include "base/base64.h"

#include <algorithm>

namespace dicehaven {
namespace {

constexpr std::string_view kBase64Url = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

}  // namespace

std::string ToBase64(std::string_view bytes) {
  std::string text = ToBase64Url(bytes);
  std::ranges::replace(text, '-', '+');
  std::ranges::replace(text, '_', '/');
  text.resize((text.size() + 3) / 4 * 4, '=');
  return text;
}

std::string ToBase64Url(std::string_view bytes) {
  std::string text;
  unsigned pending = 0;
  int bits = 0;
  for (const unsigned char byte : bytes) {
    pending = pending << 8 | byte;
    for (bits += 8; bits >= 6; bits -= 6) text += kBase64Url[pending >> (bits - 6) & 0x3F];
  }
  // The bits left over are filled with zeros up to a full letter: the byte 0x4D writes 19 and then
  // 16, "TQ".
  if (bits > 0) text += kBase64Url[pending << (6 - bits) & 0x3F];
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  while (text.ends_with('=')) text.remove_suffix(1);
  std::string bytes;
  unsigned pending = 0;
  int bits = 0;
  for (const char letter : text) {
    const size_t value = kBase64Url.find(letter == '+' ? '-' : letter == '/' ? '_' : letter);
    if (value == kBase64Url.npos) return std::nullopt;
    pending = pending << 6 | static_cast<unsigned>(value);
    // Bits that do not fill a byte at the end are dropped.
    if ((bits += 6) >= 8) bytes += static_cast<char>(pending >> (bits -= 8));
  }
  return bytes;
}

}  // namespace dicehaven
