#include "main/launch.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

namespace dicehaven {
namespace {

std::string DefaultProfile() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (data && *data) return std::string(data) + "/dicehaven/profile";
  if (home && *home) return std::string(home) + "/.local/share/dicehaven/profile";
  throw std::runtime_error("there is no home folder; name a profile with --profile DIR");
}

// Nothing when only help was asked for.
std::optional<Launch> ReadCommandLine(Program program, int argc, char** argv) {
  Launch launch{.settings = Settings::Defaults()};
  Settings& settings = launch.settings;
  const CLI::Range port(1, 65535);

  CLI::App app(program == Program::Game ? "Dicehaven, a game of backgammon" : "Plays Dicehaven by commands, headless");
  // Options are applied in this order, so the later ones win over the file.
  app.add_option_function<std::string>(
         "--config", [&](const std::string& path) { settings.Read(path); }, "Settings that replace the defaults")
      ->type_name("FILE");
  app.add_option("--profile", settings.profile, "The folder that stands for this device")->type_name("DIR");
  app.add_option("--server", settings.server_host, "Where the server runs")->type_name("HOST");
  app.add_option("--backend-port", settings.backend_port, "The backend's port")->check(port);
  app.add_option("--room-port", settings.room_port, "The port of rooms and chat")->check(port);
  app.add_flag("--debug", settings.debug, "A developer's run, with the log on");
  if (program == Program::Driver) {
    app.add_option("--seed", launch.seed, "Makes chance repeatable");
    app.add_flag("--skip-intro", settings.skip_intro, "Starts at the main menu, the first-time steps done");
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return std::nullopt;
  }
  if (settings.profile.empty()) settings.profile = DefaultProfile();
  return launch;
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<void(const Launch&)>& run) {
  try {
    if (const auto launch = ReadCommandLine(program, argc, argv)) run(*launch);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "dicehaven: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}

EngineOptions EngineOptionsFor(const Settings& settings) {
  return {.profile = settings.profile,
          .first_scene = "LoadingScene",
          .window_size = {static_cast<float>(settings.window_width), static_cast<float>(settings.window_height)},
          .renderer = settings.renderer};
}

}  // namespace dicehaven
