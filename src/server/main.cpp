/*
 * Fills one Settings from the command line and the settings file, then runs an operator's command
 * or the server. Each option is bound to a field, so parsing writes straight into Settings, and a
 * field keeps its own value when neither source names its option. The command line wins over the
 * file. Checks run during parsing, so the later steps may rely on them; StartClock does. A failure
 * after parsing ends as one line on the error stream and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <ctime>
#include <iostream>
#include <map>
#include <optional>

#include "base/date_time.h"
#include "base/files.h"
#include "base/text.h"
#include "server/net/url.h"
#include "server/server.h"

namespace dicehaven::server {
namespace {

// Reads a whole number and stores it as a duration; 0 and negative numbers are refused. The option
// writes through `setting` during parsing, so the field must still be alive then. The default has
// to be given as text, since an option made from a function has no field to read it from.
void AddSeconds(CLI::App& app, const std::string& name, std::chrono::seconds& setting, const std::string& meaning) {
  app.add_option_function<int>(
         name, [&setting](int seconds) { setting = std::chrono::seconds(seconds); }, meaning)
      ->check(CLI::PositiveNumber)
      ->default_str(std::to_string(setting.count()));
}

// The table [ads] of the settings file holds options whose names begin with its own: its `life` is --ads-life. It
// cannot be the section of a subcommand, as [analytics] is, since a subcommand `ads` would take the words of
// `admin ads`.
class SettingsFile final : public CLI::ConfigTOML {
 public:
  std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
    std::vector<CLI::ConfigItem> items;
    for (CLI::ConfigItem& item : CLI::ConfigTOML::from_config(input)) {
      // Items outside the table pass through unchanged, those of [analytics] among them.
      if (item.parents.empty() || item.parents.front() != kFlatTable) {
        // Within the table, `life` in [ads] becomes `ads-life`, and `y` in [ads.x] becomes
        // `ads-x-y`. With the parents cleared, the library looks the name up among the main
        // program's options. The items "++" and "--" mark where a section opens and closes; they
        // are dropped, since no subcommand stands behind this table.
        items.push_back(std::move(item));
      } else if (item.name != "++" && item.name != "--") {
        item.name = Join(item.parents, "-") + "-" + item.name;
        item.parents.clear();
        items.push_back(std::move(item));
      }
    }
    return items;
  }

 private:
  static constexpr char kFlatTable[] = "ads";
};

// The ids are those of the game's [ads], and the rates each "SOURCE FORMAT fill=… latency=… failure=…".
void AddAdOptions(CLI::App& app, AdSettings& ads) {
  // default_str changes only what the help prints; the field keeps its own value when the option
  // is absent.
  app.add_option("--ads-catalogue", ads.catalogue, "The house ads' catalogue, with their pictures beside it")
      ->default_str("config/ads/catalogue.json");
  app.add_option("--ads-consent", ads.consent, "Whether the game must ask a player's consent before AdMob starts");
  AddSeconds(app, "--ads-life", ads.life, "Seconds that a served ad may wait for its show");
  // Each use takes one value, so a second rate needs a second --ads-rates and the word after the
  // first is left alone.
  app.add_option("--ads-rates", ads.rates, "How the loads of a source and format go, over fill=1 latency=0 failure=0")
      ->allow_extra_args(false);
  // Options are made from the lists of sources and formats, so a new entry there brings its
  // options along. The enum values index the arrays and must stay within their sizes.
  for (const AdSource source : kAdSources) {
    const std::string prefix = fmt::format("--ads-{}-", NameOf(source));
    app.add_option(prefix + std::string(CredentialName(source)), ads.credentials[static_cast<size_t>(source)],
                   fmt::format("The {} that the game starts {} with",
                               CredentialName(source) == "key" ? "key" : "app id", NameOf(source)));
    for (const AdFormat format : FormatsOf(source)) {
      // Underscores become hyphens and the slot's name gets an "s": a format `a_b` whose slot is
      // called `unit` would give `a-b-units` after the prefix.
      const std::string name = ReplaceAll(NameOf(format), "_", "-") + "-" + std::string(SlotName(source)) + "s";
      app.add_option(prefix + name, ads.slots[static_cast<size_t>(source)][static_cast<size_t>(format)],
                     fmt::format("The {}s that a load of {} may name", SlotName(source), NameOf(format)))
          ->allow_extra_args(false);
    }
  }
}

// For the option parser an empty answer means that the value is good, and any other text is the
// error shown. An empty address passes, which leaves the option unset.
std::string CheckUrl(const std::string& text) {
  return text.empty() || Url::Parse(text) ? "" : "not an http or https address";
}

// Only the full form is taken, and only a time that the calendar has, so that a mistyped start is refused at once.
std::optional<int64_t> UnixSecondsOf(const std::string& text) {
  if (!QnDateTime::IsParsable(text)) return std::nullopt;
  const QnDateTime time = QnDateTime::Parse(text);
  // 2023-02-30 is refused because that February has 28 days, and a year before 1970 because the
  // result would be negative.
  const bool real = time.Day <= QnDateTime::DaysInMonth(time.Year, time.Month) && time.Hour < 24 && time.Minute < 60 &&
                    time.Second < 60 && time.Year >= 1970;
  // Writing the time back and comparing it with the text refuses every other spelling that the
  // parser would take.
  if (!real || time.ToNewString() != text) return std::nullopt;
  return time.ToUnixSeconds();
}

std::string CheckClock(const std::string& text) {
  return UnixSecondsOf(text) ? "" : "not a time of the form yyyy-MM-dd HH:mm:ss";
}

// The clock starts at the time set when the server starts, and runs on from there.
void StartClock(Settings& settings) {
  // The dereference relies on CheckClock having refused any text that UnixSecondsOf cannot read.
  // The difference is added to --clock-offset: a clock set one hour ahead with an offset of 10
  // gives 3610. A second call would add the difference again.
  if (!settings.clock.empty()) settings.clock_offset += *UnixSecondsOf(settings.clock) - std::time(nullptr);
}

void AddOptions(CLI::App& app, Settings& settings) {
  // Must come before the options, since these defaults reach only those added afterwards. It makes
  // the help show each field's value from before parsing.
  app.option_defaults()->always_capture_default();
  app.config_formatter(std::make_shared<SettingsFile>());
  app.set_config("--config", DataPath("config/server.toml"),
                 "A file with any of these options, in place of the shipped one");
  // A misspelt name in the settings file stops the start instead of being passed over.
  app.allow_config_extras(CLI::config_extras_mode::error);
  // Asked of `admin` commands too, as is --server-key, because both belong to the whole program;
  // the settings file can supply either.
  app.add_option("--data", settings.data_folder, "The folder for everything the server stores")->required();
  app.add_option("--listen", settings.listen, "The address to listen on; 0.0.0.0 for all");
  app.add_option("--public-host", settings.public_host, "The name or address by which games reach this machine");
  app.add_option("--backend-port", settings.backend_port, "The port of the backend, countries and flags; 0 for any")
      ->default_str(std::to_string(kDefaultBackendPort));
  app.add_option("--room-port", settings.room_port, "The port of rooms and chat; 0 for any");
  app.add_option("--backend", settings.backend_url, "The address of a Nakama to use in place of the built-in backend")
      ->check(CheckUrl);
  app.add_option("--playfab", settings.playfab_url, "The address of the PlayFab title whose players are admitted too")
      ->check(CheckUrl);
  app.add_option("--server-key", settings.server_key, "The key that the built-in backend asks of every login")
      ->required();
  app.add_option("--country", settings.country, "The two-letter country that games are told; else the locale's");
  app.add_option("--may-pause", settings.may_pause, "The id of a player whose request to pause the server is obeyed")
      ->allow_extra_args(false);
  AddSeconds(app, "--token-life", settings.token_life, "Seconds that a login token lasts");
  AddSeconds(app, "--refresh-token-life", settings.refresh_token_life, "Seconds that a refresh token lasts");
  AddSeconds(app, "--patience", settings.patience, "Seconds that a client may take over a request or its credential");
  AddSeconds(app, "--empty-room-life", settings.empty_room_life, "Seconds that a deserted match waits for a rejoin");
  AddSeconds(app, "--rejoin-window", settings.rejoin_window, "Seconds that a player cut off in a match may stay away");
  app.add_flag("--test-moves", settings.test_moves,
               "For tests only: keep the dice, boards and turns that games write, as a test chooses them");
  app.add_option("--connections-per-address", settings.connections_per_address,
                 "How many connections one address may hold on each port")
      ->check(CLI::PositiveNumber);
  Limits& limits = settings.limits;
  app.add_option("--accounts-per-address", limits.accounts_per_address, "New accounts from one address in a minute")
      ->check(CLI::PositiveNumber);
  app.add_option("--objects-per-player", limits.objects_per_player, "Storage objects that one player may keep")
      ->check(CLI::PositiveNumber);
  app.add_option("--bytes-per-player", limits.bytes_per_player, "Bytes of storage that one player may fill")
      ->check(CLI::PositiveNumber);
  app.add_option("--bytes-per-object", limits.bytes_per_object, "Bytes that one storage object may hold")
      ->check(CLI::PositiveNumber);
  // When --clock is given more than once, the last one counts; without take_last a repeated single
  // value is an error.
  app.add_option("--clock", settings.clock,
                 "The time, yyyy-MM-dd HH:mm:ss in UTC, at which the backend's clock starts and runs on; else the "
                 "machine's")
      ->check(CheckClock)
      ->take_last();
  app.add_option("--clock-offset", settings.clock_offset, "For tests only: seconds added to the backend's clock");
  // The transformer turns the word into its enum value before it is stored, in any mix of upper
  // and lower case, and refuses unknown words.
  app.add_option("--chat-debug-level", settings.chat_debug_level,
                 "How much the chat logs of its steps: all, important (the ban list's refusals) or none")
      ->transform(CLI::CheckedTransformer(
          std::map<std::string, QnDebugLevel>{
              {"all", QnDebugLevel::All}, {"important", QnDebugLevel::Important}, {"none", QnDebugLevel::None}},
          CLI::ignore_case))
      ->default_str("none");
  AddAdOptions(app, settings.ads);
}

// The section [analytics] of the settings file, which reads as a subcommand of its own.
void AddAnalyticsOptions(CLI::App& app, AnalyticsBounds& bounds) {
  // `configurable` lets the table in the settings file select this subcommand, so it can count as
  // parsed although nobody typed it.
  CLI::App& section =
      *app.add_subcommand("analytics", "What games may send to /analytics, and how long it is kept")->configurable();
  // The type of each field decides what numbers its option can hold. Zero is refused, so none of
  // these bounds can be switched off with 0.
  const auto positive = [&](const std::string& name, auto& setting, const std::string& meaning) {
    section.add_option(name, setting, meaning)->check(CLI::PositiveNumber);
  };
  section.add_option("--database", bounds.database, "The analytics' own database, in the data folder unless absolute");
  positive("--events-per-batch", bounds.events_per_batch, "Events in one batch; a larger batch is refused with 413");
  positive("--bytes-per-batch", bounds.bytes_per_batch, "Bytes of one batch; a larger batch is refused with 413");
  positive("--name-length", bounds.name_length, "Bytes of an event's name");
  positive("--parameters-per-event", bounds.parameters_per_event, "Parameters of one event");
  positive("--parameter-name-length", bounds.parameter_name_length, "Bytes of a parameter's name");
  positive("--parameter-value-length", bounds.parameter_value_length, "Bytes of a parameter's text");
  positive("--events-per-install-and-day", bounds.events_per_install_and_day, "Events kept of one install for one day");
  positive("--events-per-address-and-day", bounds.events_per_address_and_day,
           "Events kept from one address on one day of arrival");
  positive("--days-kept", bounds.days_kept, "Days that events are kept, today among them");
  positive("--megabytes-kept", bounds.megabytes_kept, "The most that the events take; past it the oldest go first");
  positive("--megabytes-left-free", bounds.megabytes_left_free,
           "The free space on the disk below which no event is kept, left to the players' data");
}

// Returns 0 after help, a finished command or a server that has stopped, 1 when running failed,
// and the parser's own code for a bad option.
int Main(int argc, char** argv) {
  CLI::App app("Dicehaven's backend, rooms and chat", "dicehaven-server");
  Settings settings;
  AddOptions(app, settings);
  AddAnalyticsOptions(app, settings.analytics);
  Words command;
  // `fallthrough` lets the main program's options follow the command, as in `admin help --data
  // FOLDER`.
  CLI::App* admin = app.add_subcommand("admin", "Run an operator's command; `admin help` lists them")->fallthrough();
  admin->add_option("command", command);
  try {
    // Help is thrown as an exception that derives from ParseError, so its handler must stay ahead
    // of the general one.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // The settings file's [analytics] selects its subcommand, whose help would stand in for the whole program's.
    std::cout << app.get_formatter()->make_help(&app, app.get_name(), CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::ParseError& failure) {
    return app.exit(failure);
  }

  // Runs after parsing has checked --clock and before either branch takes the settings, whose
  // offset it changes.
  StartClock(settings);
  try {
    // Asks about `admin` itself, not whether some subcommand was parsed, because [analytics] in
    // the settings file selects one on an ordinary start as well.
    if (admin->parsed()) {
      std::cout << Administer(settings, command);
    } else {
      Serve(settings);
    }
    return 0;
  } catch (const std::exception& failure) {
    // Failures go to the error stream, so the output of an `admin` command can be piped without
    // them.
    std::cerr << "dicehaven-server: " << failure.what() << '\n';
    return 1;
  }
}

}  // namespace
}  // namespace dicehaven::server

int main(int argc, char** argv) { return dicehaven::server::Main(argc, argv); }
