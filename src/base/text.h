#pragma once

#include <string>
#include <string_view>
#include <vector>

// Strings are UTF-8 throughout. Separators are strings too, so "µ" or "Σ" work like ",".
namespace dicehaven {

// Keeps empty fields: "a,,b" has three and "" has one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> SplitSkippingEmpty(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& fields, std::string_view separator);

std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// Only ASCII letters change case, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Bytes that are not UTF-8 decode to U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view code_points);
bool IsValidUtf8(std::string_view text);
size_t CodePointCount(std::string_view text);

}  // namespace dicehaven
