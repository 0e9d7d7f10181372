/*
 * Turns a priority text into a full order of ad providers, and orders back into readable names.
 * ParsePriority splits the text, ParseProvider reads each piece as a number or a name, and
 * CompleteOrder drops repeats and appends the providers the text left out. Nothing is kept between
 * calls.
 */
#include "ads/wrapper/remote_priority.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "base/enum_names.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// One sign may lead. The second emptiness check is needed because all_of holds for an empty range:
// without it a lone "-" would count as a number.
bool IsDecimal(std::string_view piece) {
  if (!piece.empty() && (piece.front() == '-' || piece.front() == '+')) piece.remove_prefix(1);
  return !piece.empty() && std::ranges::all_of(piece, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<AdProviderType> ParseProvider(std::string_view piece) {
  if (IsDecimal(piece)) {
    const auto number = ParseInt(piece);
    // The exception leaves ParsePriority as well, so one such number costs the whole text and not
    // just its own piece.
    if (!number) throw std::out_of_range(fmt::format("\"{}\" is too large for a provider", piece));
    return static_cast<AdProviderType>(*number);
  }
  return ParseEnum<AdProviderType>(piece);
}

}  // namespace

std::string ProviderName(AdProviderType provider) {
  const std::string_view name = EnumName(provider);
  return name.empty() ? std::to_string(static_cast<int32_t>(provider)) : std::string(name);
}

std::string ProviderNames(std::span<const AdProviderType> order) {
  std::vector<std::string> names;
  for (const AdProviderType provider : order) names.push_back(ProviderName(provider));
  return Join(names, ", ");
}

std::vector<AdProviderType> CompleteOrder(std::span<const AdProviderType> wanted) {
  std::vector<AdProviderType> order;
  const auto add = [&](AdProviderType provider) {
    // The first mention wins: "AdmobInterstitial;0,2" is read as 2, 0, 2 and ends as 2, 0, 1, 3,
    // 4, 5, 6, 7.
    if (std::ranges::find(order, provider) == order.end()) order.push_back(provider);
  };
  std::ranges::for_each(wanted, add);
  std::ranges::for_each(EnumValues<AdProviderType>(), add);
  return order;
}

std::vector<AdProviderType> ParsePriority(std::string_view text) {
  std::string pieces(text);
  std::ranges::replace(pieces, ';', ',');
  std::vector<AdProviderType> wanted;
  for (const std::string& piece : SplitSkippingEmpty(pieces, ",")) {
    if (const auto provider = ParseProvider(Trim(piece))) wanted.push_back(*provider);
  }
  return CompleteOrder(wanted);
}

}  // namespace dicehaven
