/*
 * Wraps OpenSSL's random source, SHA-256, HMAC and constant-time comparison for byte strings, and
 * makes and reads UUID texts. A failing OpenSSL call throws, so that no caller goes on with a
 * half-made key or digest. NewUuid and ParseUuid share one shape, and what the first makes the
 * second accepts.
 */
#include "server/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <chrono>
#include <stdexcept>

#include "base/text.h"

namespace dicehaven::server {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kUuidShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("OpenSSL failed");
}

}  // namespace

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Check(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1);
  return bytes;
}

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  Check(SHA256(In(bytes), bytes.size(), Out(digest)) != nullptr);
  return digest;
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  Check(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), In(bytes), bytes.size(), Out(digest), nullptr));
  return digest;
}

bool SameSecret(std::string_view a, std::string_view b) {
  // The sizes come first because CRYPTO_memcmp reads the same number of bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  // The byte is unsigned so that the shift cannot give a negative index: 0xAF gives 10 and 15,
  // "af".
  for (const unsigned char byte : bytes) text += {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
  return text;
}

// Version 7: the first six bytes are the time in milliseconds, so that new ids follow the old ones in an index.
std::string NewUuid() {
  std::string bytes = RandomBytes(16);
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // Highest byte first, so that the texts sort by time: i = 0 takes bits 40 to 47, i = 5 bits 0 to
  // 7.
  for (int i = 0; i < 6; ++i) bytes[i] = static_cast<char>((milliseconds >> (8 * (5 - i))) & 0xFF);
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x70);  // Version 7,
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // variant 1.
  std::string text = ToHex(bytes);
  for (size_t i = 0; i < kUuidShape.size(); ++i) {
    // Going left to right, each dash lands at its final place: 8, 13, 18 and 23.
    if (kUuidShape[i] == '-') text.insert(i, 1, '-');
  }
  return text;
}

std::optional<std::string> ParseUuid(std::string_view text) {
  if (text.size() != kUuidShape.size()) return std::nullopt;
  std::string id = ToLower(text);
  for (size_t i = 0; i < id.size(); ++i) {
    // Only the shape counts; any version and variant passes.
    if (kUuidShape[i] == '-' ? id[i] != '-' : kHexDigits.find(id[i]) == kHexDigits.npos) return std::nullopt;
  }
  return id;
}

}  // namespace dicehaven::server
