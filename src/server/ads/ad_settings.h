#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "server/ads/ad_kinds.h"

namespace dicehaven::server {

// What the ad server accepts and how it answers; config/server.toml's [ads] explains each.
struct AdSettings {
  // The catalogue of the house ads, with their pictures beside it; empty for the shipped one.
  std::string catalogue;
  // Whether the game must ask the player's consent before AdMob starts.
  bool consent = false;
  // How long a served ad may wait for its show.
  std::chrono::seconds life{3600};
  // By source: the application id or key that the game starts the network with.
  std::array<std::string, kAdSources.size()> credentials;
  // By source and format: the units, zones or placements that a load may name.
  std::array<std::array<std::vector<std::string>, kAdFormatCount>, kAdSources.size()> slots;
  // Each "SOURCE FORMAT fill=… latency=… failure=…", over fill 1, latency 0 and failure 0.
  std::vector<std::string> rates;

  const std::string& CredentialOf(AdSource source) const { return credentials[static_cast<size_t>(source)]; }
  const std::vector<std::string>& SlotsOf(AdSource source, AdFormat format) const {
    return slots[static_cast<size_t>(source)][static_cast<size_t>(format)];
  }
};

}  // namespace dicehaven::server
