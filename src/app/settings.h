#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "engine/engine.h"
#include "values/battle_pass_type.h"

namespace dicehaven {

// What the settings files and the command line say. config/dicehaven.toml explains each and holds the defaults.
struct Settings {
  int window_width = 0;
  int window_height = 0;
  Renderer renderer = Renderer::Automatic;

  std::string server_host;
  int backend_port = 0;
  int room_port = 0;
  std::string backend_scheme;
  std::string server_key;
  // Where dicehaven-server gives what only it gives, when the backend is another server. Empty: on the backend.
  std::string services;

  std::string playfab_title_id;
  std::string playfab_url;

  std::array<std::string, 4> country_look_ups;
  std::string flags_address;

  // Where the pictures of the poem divination are, 1.jpg and on. Without one there is no such button.
  std::string poem_pictures;
  std::string privacy_policy;
  // The game's page in the store, which a rating of five stars opens.
  std::string store_page;
  // Where a moderator reads a player's account: this, the player's id and "/overview". Empty: no such button.
  std::string player_page;
  // The same page of the backend's console for a developer, who opens the own account from the test panel. Empty: no
  // such row.
  std::string backend_console;
  // The four ways to the makers under Settings → Contact; an empty one has no button.
  std::string support_email;
  std::string messenger;
  std::string contact_page;
  std::string report_player_page;

  // The three ad networks: where their server is, and this build's ids of each. The Tapsell Plus key and the Adivery
  // id stand for secrets and are never logged.
  struct Ads {
    std::string server;
    std::string admob_app_id;
    std::string admob_rewarded_unit;
    std::string admob_rewarded_interstitial_unit;
    std::string admob_interstitial_unit;
    std::string admob_app_open_unit;
    std::string admob_banner_sample_unit;
    std::string admob_banner_unit;
    std::string tapsell_key;
    std::string tapsell_rewarded_zone;
    std::string tapsell_interstitial_zone;
    std::string tapsell_older_rewarded_zone;
    std::string tapsell_older_interstitial_zone;
    std::string adivery_app_id;
    std::string adivery_rewarded_placement;
    std::string adivery_interstitial_placement;
  } ads;

  // Where the analytics events go.
  std::string analytics_server;

  // From the command line only.
  std::string profile;
  bool debug = false;
  bool skip_intro = false;
  // What a developer's run (`debug`) bends: the game clock's date, the month and day that the festivals' calendar
  // reads, and the battle pass's track.
  std::optional<QnDateTime> fake_date;
  std::optional<std::pair<int, int>> festival_day;
  std::optional<BattlePassType> fake_pass;

  // Those of this run.
  static Settings& Current();
  static Settings Defaults();
  // Takes what the file sets. Throws, naming file and line, at anything unknown or unfit.
  void Read(const std::string& path);
  // An address that begins with "/" is a path on dicehaven-server: at `services`, or on the backend without one. Any
  // other stays as it is.
  std::string UrlOf(const std::string& address) const;
};

}  // namespace dicehaven
