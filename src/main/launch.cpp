/*
 * Turns the command line into a Launch and hands it to the caller's run, for both the game and its
 * driver. One Settings object collects everything: it begins with the defaults, and each option
 * writes straight into it while CLI11 parses. The readers of dates and tracks answer nullopt for
 * bad text, which becomes a validation error. Errors travel as exceptions up to RunProgram, which
 * alone turns them into a message and an exit code.
 */
#include "main/launch.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "base/enum_names.h"
#include "base/numbers.h"
#include "engine/notifications.h"

namespace dicehaven {
namespace {

// An empty variable counts as unset. With only HOME=/home/me the profile is
// /home/me/.local/share/dicehaven/profile.
std::string DefaultProfile() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (data && *data) return std::string(data) + "/dicehaven/profile";
  if (home && *home) return std::string(home) + "/.local/share/dicehaven/profile";
  throw std::runtime_error("there is no home folder; name a profile with --profile DIR");
}

// "2026-03-20"
std::optional<QnDateTime> ReadDate(const std::string& text) {
  // Split at the last dash: "2026-03" is read as a pair and "20" as the day.
  const std::optional<std::pair<int, int>> year_month = ParseIntPair(text.substr(0, text.rfind('-')), '-');
  const std::optional<int> day = text.size() > 3 ? ParseInt(text.substr(text.rfind('-') + 1)) : std::nullopt;
  if (!year_month || !day) return std::nullopt;
  const QnDateTime date(year_month->first, year_month->second, *day);
  // Turns down a month that the constructor did not keep and a day past the month's end:
  // 2026-02-30 fails, as that February has 28 days.
  if (date.Month != year_month->second || *day > QnDateTime::DaysInMonth(date.Year, date.Month)) return std::nullopt;
  return date;
}

// "03-20"
std::optional<std::pair<int, int>> ReadMonthAndDay(const std::string& text) {
  const std::optional<std::pair<int, int>> month_day = ParseIntPair(text, '-');
  // The month is checked first, so DaysInMonth is asked only about 1 to 12. The year 2025 is no
  // leap year, so 02-29 is refused.
  if (!month_day || month_day->first < 1 || month_day->first > 12 || month_day->second < 1 ||
      month_day->second > QnDateTime::DaysInMonth(2025, month_day->first)) {
    return std::nullopt;
  }
  return month_day;
}

// A developer's bending of the calendar and of the battle pass, which only a run with --debug takes.
void AddDebugOptions(CLI::App& app, Settings& settings) {
  // Makes the callback of one option. It holds `target` by reference and runs only inside
  // app.parse, so the settings must outlive the parse.
  const auto read = [](auto parse, auto& target, const char* expected) {
    return [parse, &target, expected](const std::string& text) {
      target = parse(text);
      if (!target) throw CLI::ValidationError(text + " is not " + expected);
    };
  };
  app.add_option_function<std::string>("--fake-date", read(ReadDate, settings.fake_date, "a date YYYY-MM-DD"),
                                       "With --debug: the date of the game clock, whose time of day runs on")
      ->type_name("YYYY-MM-DD");
  app.add_option_function<std::string>("--festival-day",
                                       read(ReadMonthAndDay, settings.festival_day, "a month and day MM-DD"),
                                       "With --debug: the month and day that the festivals' calendar reads")
      ->type_name("MM-DD");
  app.add_option_function<std::string>(
         "--fake-pass",
         read(
             [](const std::string& text) {
               const std::optional<BattlePassType> track = ParseEnum<BattlePassType>(text);
               // "None" is a name of the enum but no track to play on, so it is refused like an
               // unknown word. An empty `track` is not equal to None and passes on as empty.
               return track == BattlePassType::None ? std::nullopt : track;
             },
             settings.fake_pass, "Free or Premium"),
         "With --debug: a battle pass on that track, in a title without \"BattlePassData\"")
      ->type_name("Free|Premium");
}

// Nothing when only help was asked for.
std::optional<Launch> ReadCommandLine(Program program, int argc, char** argv) {
  Launch launch{.settings = Settings::Defaults()};
  Settings& settings = launch.settings;
  // Checked during the parse: 0 and 65536 are both errors.
  const CLI::Range port(1, 65535);

  CLI::App app(program == Program::Game ? "Dicehaven, a game of backgammon" : "Plays Dicehaven by commands, headless");
  // Options are applied in this order, so the later ones win over the file.
  app.add_option_function<std::string>(
         "--config", [&](const std::string& path) { settings.Read(path); }, "Settings that replace the defaults")
      ->type_name("FILE");
  // An option that is not given leaves its field alone, so the default or the file's value stands.
  app.add_option("--profile", settings.profile, "The folder that stands for this device")->type_name("DIR");
  app.add_option("--server", settings.server_host, "Where the server runs")->type_name("HOST");
  app.add_option("--backend-port", settings.backend_port, "The backend's port")->check(port);
  app.add_option("--room-port", settings.room_port, "The port of rooms and chat")->check(port);
  app.add_flag("--debug", settings.debug, "A developer's run, with the log on");
  AddDebugOptions(app, settings);
  if (program == Program::Game) {
    // Takes exactly two values, so `notification` holds either none or both; RunProgram relies on
    // that.
    app.add_option("--notify", launch.notification,
                   "Shows this notification and ends, as a timer of the quit game does")
        ->expected(2)
        ->type_name("TITLE BODY");
  }
  if (program == Program::Driver) {
    app.add_option("--seed", launch.seed, "Makes chance repeatable");
    app.add_flag("--skip-intro", settings.skip_intro, "Starts at the main menu, the first-time steps done");
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CLI11 reports a request for help as an exception. It is caught here so that it ends in
    // success; other parse errors go on to RunProgram.
    std::cout << app.help();
    return std::nullopt;
  }
  // Comes after the parse, because DefaultProfile throws without a home folder: a run that names
  // its profile, or asks for help, must not fail on that.
  if (settings.profile.empty()) settings.profile = DefaultProfile();
  return launch;
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<void(const Launch&)>& run) {
  try {
    const std::optional<Launch> launch = ReadCommandLine(program, argc, argv);
    // A notification takes the place of the run, and its outcome becomes the exit code.
    if (launch && launch->notification.size() == 2) {
      return Notifications::ShowNow(launch->settings.profile, launch->notification[0], launch->notification[1])
                 ? EXIT_SUCCESS
                 : EXIT_FAILURE;
    }
    // Empty after help, which still counts as success.
    if (launch) run(*launch);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    // Also catches what `run` itself throws, as long as it derives from std::exception.
    std::cerr << "dicehaven: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}

// Designated initializers must follow the order in which EngineOptions declares its fields.
EngineOptions EngineOptionsFor(const Settings& settings) {
  return {.profile = settings.profile,
          .first_scene = "LoadingScene",
          // The card, the bar and its groove, and the buttons of the loading screen.
          .first_scene_frames = {"ui/box_night", "ui/capsule_well", "ui/capsule_brass"},
          // The loading screen's drawing on a day without a festival, and the logo.
          .first_scene_pictures = {"backgrounds/loading_default", "ui/logo"},
          .window_size = {static_cast<float>(settings.window_width), static_cast<float>(settings.window_height)},
          .renderer = settings.renderer,
          .logs_its_start = settings.debug};
}

}  // namespace dicehaven
