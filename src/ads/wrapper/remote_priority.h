#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dicehaven {

// One network and format.
enum class AdProviderType : int32_t {
  AdmobRewarded,
  AdmobRewardedInterstitial,
  AdmobInterstitial,
  AdmobAppOpen,
  AdiveryRewarded,
  TapsellRewarded,
  AdiveryInterstitial,
  TapsellInterstitial,
};

// Its name, or the number of a value that names no provider.
std::string ProviderName(AdProviderType provider);
std::string ProviderNames(std::span<const AdProviderType> order);

// The wanted providers first, each once, then every other in value order.
std::vector<AdProviderType> CompleteOrder(std::span<const AdProviderType> wanted);

// An order from names or numbers between ',' and ';'. A piece that is neither is passed over; a number is taken
// as it is, named or not. Throws std::out_of_range for a number that 32 bits cannot hold.
std::vector<AdProviderType> ParsePriority(std::string_view text);

}  // namespace dicehaven
