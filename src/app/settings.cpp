/*
 * Reads a TOML file into a Settings object and refuses whatever it does not know. KnownSettings
 * ties each dotted name to a field, with a function that checks and stores the value; ReadTable
 * walks the parsed tables and looks every entry up there. An unknown name or an unfit value throws
 * with the file and the line. Settings that the file leaves out keep the value they had, so one
 * file can be read over another.
 */
#include "app/settings.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <functional>
#include <map>

#include "base/enum_names.h"
#include "base/files.h"
#include "base/per_run.h"

namespace dicehaven {
namespace {

// One row of the table of known names: the words for the error message, and the function that
// writes straight into the field.
struct Setting {
  std::string expected;
  // False when the value does not fit.
  std::function<bool(const toml::node&)> take;
};

// Takes real integers alone: a quoted "800" or an 800.0 becomes least - 1, which the range check
// then turns down. The target is written even then, which is why a false result has to end the
// read.
Setting Number(int& target, int least, int most) {
  return {fmt::format("a whole number from {} to {}", least, most), [=, &target](const toml::node& node) {
            const int64_t number = node.value_exact<int64_t>().value_or(least - 1);
            target = static_cast<int>(number);
            // Checks the 64-bit number, not the narrowed target: 4294967376 would become 80 as an
            // int and pass for a port.
            return number >= least && number <= most;
          }};
}

Setting Port(int& target) { return Number(target, 1, 65535); }

// An empty text fits too, and has a meaning for some fields: UrlOf passes over an empty services.
Setting Words(std::string& target) {
  return {"a text in quotes", [&target](const toml::node& node) {
            target = node.value_or(std::string());
            return node.is_string();
          }};
}

// The message lists the enum's names as EnumValues gives them, so a new value shows up without a
// change here. A name that does not parse leaves the target as it was.
template <class Enum>
Setting Choice(Enum& target) {
  std::string expected = "one of";
  for (const Enum value : EnumValues<Enum>()) expected += fmt::format(" \"{}\"", EnumName(value));
  return {expected, [&target](const toml::node& node) {
            const auto choice = ParseEnum<Enum>(node.value_or(std::string()));
            target = choice.value_or(target);
            return choice.has_value();
          }};
}

// The rows hold references into the given settings, so the map must not outlive them. A new
// setting needs its row here, or a file that names it is refused.
std::map<std::string, Setting> KnownSettings(Settings& settings) {
  return {
      {"window.width", Number(settings.window_width, 640, 16384)},
      {"window.height", Number(settings.window_height, 360, 16384)},
      {"window.renderer", Choice(settings.renderer)},
      {"server.host", Words(settings.server_host)},
      {"server.backend_port", Port(settings.backend_port)},
      {"server.room_port", Port(settings.room_port)},
      {"server.backend_scheme", Words(settings.backend_scheme)},
      {"server.key", Words(settings.server_key)},
      {"server.services", Words(settings.services)},
      {"playfab.title_id", Words(settings.playfab_title_id)},
      {"playfab.url", Words(settings.playfab_url)},
      {"country.look_up_1", Words(settings.country_look_ups[0])},
      {"country.look_up_2", Words(settings.country_look_ups[1])},
      {"country.look_up_3", Words(settings.country_look_ups[2])},
      {"country.look_up_4", Words(settings.country_look_ups[3])},
      {"country.flags", Words(settings.flags_address)},
      {"links.poem_pictures", Words(settings.poem_pictures)},
      {"links.privacy_policy", Words(settings.privacy_policy)},
      {"links.player_page", Words(settings.player_page)},
      {"links.backend_console", Words(settings.backend_console)},
      {"links.store_page", Words(settings.store_page)},
      {"links.support_email", Words(settings.support_email)},
      {"links.messenger", Words(settings.messenger)},
      {"links.contact_page", Words(settings.contact_page)},
      {"links.report_player_page", Words(settings.report_player_page)},
      {"ads.server", Words(settings.ads.server)},
      {"ads.admob_app_id", Words(settings.ads.admob_app_id)},
      {"ads.admob_rewarded_unit", Words(settings.ads.admob_rewarded_unit)},
      {"ads.admob_rewarded_interstitial_unit", Words(settings.ads.admob_rewarded_interstitial_unit)},
      {"ads.admob_interstitial_unit", Words(settings.ads.admob_interstitial_unit)},
      {"ads.admob_app_open_unit", Words(settings.ads.admob_app_open_unit)},
      {"ads.admob_banner_sample_unit", Words(settings.ads.admob_banner_sample_unit)},
      {"ads.admob_banner_unit", Words(settings.ads.admob_banner_unit)},
      {"ads.tapsell_key", Words(settings.ads.tapsell_key)},
      {"ads.tapsell_rewarded_zone", Words(settings.ads.tapsell_rewarded_zone)},
      {"ads.tapsell_interstitial_zone", Words(settings.ads.tapsell_interstitial_zone)},
      {"ads.tapsell_older_rewarded_zone", Words(settings.ads.tapsell_older_rewarded_zone)},
      {"ads.tapsell_older_interstitial_zone", Words(settings.ads.tapsell_older_interstitial_zone)},
      {"ads.adivery_app_id", Words(settings.ads.adivery_app_id)},
      {"ads.adivery_rewarded_placement", Words(settings.ads.adivery_rewarded_placement)},
      {"ads.adivery_interstitial_placement", Words(settings.ads.adivery_interstitial_placement)},
      {"analytics.server", Words(settings.analytics_server)},
  };
}

// Writes the place as path:line: before the reason. The path is the one handed to toml::parse, so
// the parse has to be given one.
[[noreturn]] void Refuse(const toml::source_region& where, std::string_view reason) {
  throw std::runtime_error(fmt::format("{}:{}: {}", *where.path, where.begin.line, reason));
}

void ReadTable(const toml::table& table, const std::string& prefix, const std::map<std::string, Setting>& known) {
  for (const auto& [key, node] : table) {
    const std::string name = prefix + std::string(key.str());
    // Known names are tried before tables, so a table in the place of a plain value is refused.
    // For [window] with width, "window" is unknown but a table, and the call with the prefix
    // "window." then finds "window.width". An unknown table is refused at its first plain entry,
    // so an empty one passes.
    if (const auto setting = known.find(name); setting != known.end()) {
      if (!setting->second.take(node)) Refuse(node.source(), name + " must be " + setting->second.expected);
    } else if (node.is_table()) {
      ReadTable(*node.as_table(), name + '.', known);
    } else {
      Refuse(node.source(), "there is no setting " + name);
    }
  }
}

}  // namespace

Settings& Settings::Current() { return PerRun<Settings>(); }

Settings Settings::Defaults() {
  Settings settings;
  settings.Read(DataPath("config/dicehaven.toml"));
  return settings;
}

// An address without a leading slash counts as complete and comes back unchanged. Otherwise
// services goes in front as it stands, so "base" and "/a" give "base/a"; only when it is empty are
// scheme, host and port put together.
std::string Settings::UrlOf(const std::string& address) const {
  if (!address.starts_with('/')) return address;
  if (!services.empty()) return services + address;
  return fmt::format("{}://{}:{}{}", backend_scheme, server_host, backend_port, address);
}

void Settings::Read(const std::string& path) {
  const auto text = ReadFile(path);
  // A file that cannot be read is an error, while an empty one parses to an empty table and
  // changes nothing.
  if (!text) throw std::runtime_error("cannot read the settings file " + path);
  try {
    ReadTable(toml::parse(*text, path), "", KnownSettings(*this));
  } catch (const toml::parse_error& error) {
    // Gives syntax errors the same form as refused settings. Those thrown by ReadTable are no
    // parse_error and pass this handler by, and fields read before them keep their new values.
    Refuse(error.source(), error.description());
  }
}

}  // namespace dicehaven
