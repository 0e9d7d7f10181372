/*
 * Turns a line of text into a call on the driver and the outcome into one line of JSON. RunCommand
 * trims the line, and Run splits off the first word, finds it in kCommands and hands the rest to
 * the entry as its arguments. Entries that only act are wrapped by Action and answer null, while
 * the others build a value from the driver, the room client, the preferences or a probe. Failures
 * travel as exceptions, from the parsing helpers or the driver, up to RunCommand, which turns them
 * into an error answer.
 */
#include "driver/commands.h"

#include <map>
#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "base/text.h"
#include "driver/match_probe.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "net/client/room_client.h"

namespace dicehaven {
namespace {

using Json = nlohmann::ordered_json;
// Gets all of the line that follows the command's name.
using Command = std::function<Json(Driver&, const std::string& arguments)>;

template <class T>
T Required(std::optional<T> value, const char* usage) {
  if (!value) throw std::runtime_error(std::string("usage: ") + usage);
  return *value;
}

// Empty pieces are dropped, so extra spaces between the words do no harm, but a control whose name
// holds a space cannot be given here.
std::pair<std::string, std::string> TwoWords(const std::string& arguments, const char* usage) {
  const auto words = SplitSkippingEmpty(arguments, " ");
  if (words.size() != 2) throw std::runtime_error(std::string("usage: ") + usage);
  return {words[0], words[1]};
}

// A command whose answer has no value.
Command Action(std::function<void(Driver&, const std::string&)> act) {
  return [act = std::move(act)](Driver& driver, const std::string& arguments) {
    act(driver, arguments);
    return Json();
  };
}

void Wait(Driver& driver, const std::string& seconds) { driver.Wait(Required(ParseFloat(seconds), "wait SECONDS")); }

// For a peer, whose words come in the wall clock's time: the game runs at that pace until the control is in reach.
void Await(Driver& driver, const std::string& control) {
  constexpr double kPatienceSeconds = 20;
  // Nothing is tapped on success. After the timeout the control is still out of reach, so Tap is
  // called for its exception, which lists what is in reach.
  if (!driver.WaitUntilInRealTime([&] { return driver.CanTap(control); }, kPatienceSeconds)) driver.Tap(control);
}

void Drag(Driver& driver, const std::string& arguments) {
  const auto [from, to] = TwoWords(arguments, "drag NAME NAME");
  driver.Drag(from, to);
}

// What it answers is on the disk.
Json Stored(Driver&, const std::string& key) {
  Prefs::Flush();
  const auto value = Prefs::Describe(key);
  return value ? Json(*value) : Json();
}

// Null outside a room, like the seat.
Json Room(Driver&, const std::string&) {
  // A default Json is null and becomes an object with the first key written, so having no
  // properties to copy answers null and not {}.
  Json properties;
  for (const auto& [key, value] : DizozezaMirror::RoomProperties()) properties[key] = value;
  return properties;
}

Json OwnSeatNumber(Driver&, const std::string&) {
  const auto seat = DizozezaMirror::LocalPlayer().CustomProperties().GetInt(PlayerKeys::kSeat);
  return seat && DizozezaMirror::InRoom() ? Json(*seat) : Json();
}

Json Lit(Driver&, const std::string&) {
  return {{"checkers", MatchProbe::LitCheckers()}, {"points", MatchProbe::LitPoints()}};
}

Json Held(Driver&, const std::string&) {
  const MatchProbe::Held held = MatchProbe::HeldPosition();
  return {{"board", held.board}, {"dice", held.dice}, {"turn", held.seat_on_turn}, {"waits", held.waits}};
}

void ForceDice(Driver&, const std::string& arguments) {
  const auto [first, second] = TwoWords(arguments, "dice A B");
  // Words that are no integers give the usage here; the range is checked by MatchProbe::ForceDice.
  // "dice 6 0" fixes the first die and leaves the second to chance.
  MatchProbe::ForceDice(Required(ParseInt(first), "dice A B"), Required(ParseInt(second), "dice A B"));
}

const std::map<std::string, Command, std::less<>> kCommands = {
    {"wait", Action(Wait)},
    {"await", Action(Await)},
    {"controls", [](Driver& driver, auto&) { return driver.Controls(); }},
    {"tap", Action(&Driver::Tap)},
    {"drag", Action(Drag)},
    {"type", Action(&Driver::Type)},
    {"back", Action([](Driver& driver, auto&) { driver.Back(); })},
    {"pause", Action([](Driver& driver, auto&) { driver.SetPaused(true); })},
    {"resume", Action([](Driver& driver, auto&) { driver.SetPaused(false); })},
    {"texts", [](Driver& driver, auto&) { return driver.Texts(); }},
    {"cut", [](Driver&, auto&) { return Probe::TextsCutShort(); }},
    {"room", Room},
    {"id", [](Driver&, auto&) { return Json(DizozezaMirror::MyUniqueId()); }},
    {"seat", OwnSeatNumber},
    {"lit", Lit},
    {"held", Held},
    {"dice", Action(ForceDice)},
    {"board", Action([](Driver&, const std::string& text) { MatchProbe::WriteBoard(text); })},
    {"stored", Stored},
    {"shot", Action(&Driver::Shot)},
    {"errors", [](Driver& driver, auto&) { return driver.Errors(); }},
};

Json Run(Driver& driver, std::string_view line) {
  const std::string_view name = line.substr(0, line.find(' '));
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw std::runtime_error("there is no command \"" + std::string(name) + '"');
  return command->second(driver, std::string(Trim(line.substr(name.size()))));
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  Json answer;
  try {
    const Json value = Run(driver, Trim(line));
    answer = {{"ok", true}, {"value", value}};
  } catch (const std::exception& failure) {
    answer = {{"ok", false}, {"error", failure.what()}};
  }
  // This stands outside the try, and a dump of invalid UTF-8 would throw by default; with
  // `replace` such bytes become U+FFFD and the answer still goes out. The indent of -1 keeps it on
  // one line.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace dicehaven
