#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/ads/ad_settings.h"
#include "server/chat/chat_debug.h"

namespace dicehaven::server {

inline constexpr uint16_t kDefaultBackendPort = 7350;
inline constexpr uint16_t kDefaultRoomPort = 7777;

// What one address or player may take of the built-in backend. Past a limit a call is refused with 429.
struct Limits {
  int accounts_per_address = 30;  // In a minute.
  int objects_per_player = 256;
  int64_t bytes_per_player = 2 << 20;
  int64_t bytes_per_object = 64 << 10;
};

// What the games may send to /analytics, and how long it is kept. Events past a bound are skipped and counted.
struct AnalyticsBounds {
  // In the data folder, unless the path is absolute.
  std::string database = "analytics.sqlite";
  int events_per_batch = 500;
  int64_t bytes_per_batch = 1 << 20;
  int name_length = 64;
  int parameters_per_event = 25;
  int parameter_name_length = 64;
  int parameter_value_length = 256;
  int events_per_install_and_day = 5000;
  // An install id costs nothing, so an address is bounded too; many players may share one.
  int events_per_address_and_day = 20'000;
  int days_kept = 90;
  // Past this the oldest events go first.
  int megabytes_kept = 256;
  // Below this much free space on its disk analytics keeps nothing, so that it never takes the players' room.
  int megabytes_left_free = 64;
};

// What the command line and the settings file say. `dicehaven-server --help` describes each.
struct Settings {
  std::string data_folder;
  std::string listen = "127.0.0.1";
  std::string public_host;
  std::optional<uint16_t> backend_port;
  uint16_t room_port = kDefaultRoomPort;
  std::string backend_url;
  std::string playfab_url;
  std::string server_key;
  std::string country;
  std::vector<std::string> may_pause;
  std::chrono::seconds token_life{60};
  std::chrono::seconds refresh_token_life{3600};
  std::chrono::seconds patience{10};
  std::chrono::seconds empty_room_life{60};
  std::chrono::seconds rejoin_window{60};
  bool test_moves = false;
  int connections_per_address = 64;
  Limits limits;
  AdSettings ads;
  AnalyticsBounds analytics;
  // Where the backend's clock starts, "yyyy-MM-dd HH:mm:ss" in UTC; it runs on from there. Empty: the machine's time.
  std::string clock;
  int64_t clock_offset = 0;
  // Set only when given, as the server starts.
  std::optional<QnDebugLevel> chat_debug_level;
};

}  // namespace dicehaven::server
