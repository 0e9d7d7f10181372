#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/ads/ad_kinds.h"
#include "server/json.h"
#include "server/net/http.h"

namespace dicehaven::server {

// What an ad is worth to the game's maker, as the paid event tells it.
struct AdValue {
  int64_t micros = 0;
  std::string currency;
  // "unknown", "estimated", "publisher_provided" or "precise".
  std::string precision;
};

// One of the game's own promotions. A clip is a few frames that the ad screen moves through in `seconds`; a card or a
// banner is one picture.
struct HouseAd {
  std::string name;
  AdFormat format = AdFormat::Interstitial;
  double seconds = 0;
  // Names of pictures beside the catalogue.
  std::vector<std::string> frames;
  // The line shown with it, by language: "fa", "en", "ar", "es", "tr", "ru".
  Json line;
  AdValue value;
};

// The house ads of a catalogue and their pictures, read once. An ad that lacks a field, or whose picture is missing,
// too large or not a PNG or JPEG, is left out with a line naming it.
class HouseAds {
 public:
  static constexpr size_t kMostPictureBytes = 4 << 20;

  // A catalogue that cannot be read leaves no house ads, and a line says why.
  explicit HouseAds(const std::string& catalogue_path);

  const std::vector<HouseAd>& All() const { return ads_; }
  // Each ad that fits the format in turn; null when none does. A rewarded interstitial is a rewarded clip.
  const HouseAd* Next(AdFormat format);
  // The picture of that name as an answer, or nothing.
  std::optional<HttpResponse> Picture(std::string_view name) const;

 private:
  std::vector<HouseAd> ads_;
  std::map<std::string, std::string, std::less<>> pictures_;
  std::map<AdFormat, size_t> turns_;
};

}  // namespace dicehaven::server
