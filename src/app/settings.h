#pragma once

#include <array>
#include <string>

#include "engine/engine.h"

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

  std::string playfab_title_id;
  std::string playfab_url;

  std::array<std::string, 4> country_look_ups;
  std::string flags_address;

  std::string privacy_policy;

  // From the command line only.
  std::string profile;
  bool debug = false;
  bool skip_intro = false;

  // Those of this run.
  static Settings& Current();
  static Settings Defaults();
  // Takes what the file sets. Throws, naming file and line, at anything unknown or unfit.
  void Read(const std::string& path);
  // An address that begins with "/" is a path on the backend; any other stays as it is.
  std::string UrlOf(const std::string& address) const;
};

}  // namespace dicehaven
